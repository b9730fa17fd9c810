/*
 * Connects the state machine to a scene object. Enabling puts the animator on the world's
 * animation list and disabling takes it off; in between, each step advances the state machine,
 * then samples its pose and writes it to the transforms. Clip events leave through the handler set
 * in the constructor.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_event_target.h"
#include "engine/animation/animation_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace engine {

Animator::Animator() {
    set_animator(this);
    set_event_handler([this](const AnimationEvent& e) { send_animation_event(object(), e, unreceived_); });
}

void Animator::describe(TypeBuilder<Animator>& t) {
    t.property<std::shared_ptr<const AnimatorController>>("controller", &Animator::set_controller)
        .property<std::shared_ptr<const OverrideController>>("override_controller", &Animator::set_override_controller)
        .property<float>("speed", &Animator::set_speed)
        .property("update_mode", &Animator::set_update_mode)
        .property("apply_pose", &Animator::set_apply_pose)
        .property("keep_state_on_disable", &Animator::set_keep_state_on_disable);
}

void Animator::on_create() {
    // State clips are named resources unless an override replaces them.
    set_clip_resolver([this](std::string_view name) { return world().resources().load<AnimationClip>(name); });
}

void Animator::on_enable() { AnimationSystem::of(world()).add(*this); }

void Animator::on_disable() {
    // find_service is used instead of AnimationSystem::of so that disabling does not install a
    // system where none exists.
    if (auto* system = world().find_service<AnimationSystem>()) system->remove(*this);
    if (!keep_state_on_disable_) rewind();
}

void Animator::step(float scaled_dt, float unscaled_dt) {
    update(update_mode_ == UpdateMode::ScaledTime ? scaled_dt : unscaled_dt);
    // States and events have already advanced at this point, so turning the pose off stops just
    // the writing of transforms.
    if (!apply_pose_) return;
    // The pose is a member reused between frames, so values from the last step must go before new
    // ones are sampled.
    pose_.clear();
    sample_pose(pose_);
    if (!pose_.values().empty()) binding_.apply(transform(), pose_);
}

}  // namespace engine
