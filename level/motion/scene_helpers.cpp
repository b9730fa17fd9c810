/*
 * Times and scripts simple scene behaviour. The delay helpers add up frame time and switch objects
 * or fire calls when a limit is reached. The character presentation splits its work: a routine
 * sets the target angle, speed and clips step by step, and on_update carries out the turning and
 * moving. The remaining code triggers menu idles, writes the wind to the renderer's global shader
 * values and adjusts the level camera from held keys.
 */
#include "level/motion/scene_helpers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/system/random.h"
#include "level/camera/qelt_camera.h"

namespace Games {

namespace {

// The presentation's fixed end: the spot and heading where the model stops.
constexpr engine::Vector3 kEndPosition{23.08f, -2.74f, 39.1f};
constexpr engine::Vector3 kEndAngle{0, 140, 0};
constexpr engine::Vector3 kRunAngle{0, 90, 0};
// Takes the place of turnSpeed when the run begins; on_update uses it as a blend rate, not as
// degrees per second.
constexpr float kRunTurnSpeed = 3;
// Debug camera keys: degrees, metres per second.
constexpr float kAngleRate = 5;
constexpr float kOffsetRate = 2;
constexpr float kDistanceRate = 5;

}  // namespace

// --- GODleay ---

void GODleay::SetAll(bool active) {
    for (const auto& handle : GoNeedDelay)
        if (engine::Object* o = handle.get()) o->set_active(active);
}

void GODleay::on_create() { SetAll(false); }

void GODleay::on_update() {
    // The switch comes in the update after the limit is reached: with time 1 and frames of 0.4 s,
    // the timer reads 1.2 after the third update and the fourth switches the objects on.
    if (time > timer_) {
        timer_ += engine::Component::time().delta_time();
    } else {
        SetAll(true);
    }
}

void GODleay::on_disable() {
    SetAll(false);
    timer_ = 0;
}

void GODleay::describe(engine::TypeBuilder<GODleay>& t) {
    t.field("GoNeedDelay", &GODleay::GoNeedDelay).field("time", &GODleay::time);
}

// --- ActiveDelay ---

void ActiveDelay::on_enable() {
    if (engine::Object* o = DelayGo.get()) o->set_active(false);
    timer_ = 0;
}

void ActiveDelay::on_update() {
    timer_ += time().delta_time();
    if (timer_ > DelayTime) {
        if (engine::Object* o = DelayGo.get()) o->set_active(true);
        // Starting again from zero makes this repeat, so an object that something else switched
        // off comes back after the next DelayTime. The overshoot is dropped.
        timer_ = 0;
    }
}

void ActiveDelay::describe(engine::TypeBuilder<ActiveDelay>& t) {
    t.field("DelayTime", &ActiveDelay::DelayTime).field("DelayGo", &ActiveDelay::DelayGo);
}

// --- AutoDisableAfter ---

void AutoDisableAfter::on_update() {
    timer_ += time().delta_time();
    // The comparison is strict, so a timer exactly equal to DelayTime waits for one more update.
    if (timer_ > DelayTime) object().set_active(false);
}

void AutoDisableAfter::describe(engine::TypeBuilder<AutoDisableAfter>& t) {
    t.field("DelayTime", &AutoDisableAfter::DelayTime);
}

// --- ObjectController ---

void GOContainer::describe(engine::TypeBuilder<GOContainer>& t) { t.field("time", &GOContainer::time); }

void ObjectController::on_enable() {
    // Clearing the marks lets every entry fire again on each activation.
    for (GOContainer& entry : GOS) entry.Actived = false;
    timer_ = 0;
}

void ObjectController::on_update() {
    timer_ += time().delta_time();
    // A long frame can bring several entries due at once: if the timer goes from 0.9 to 2.1, those
    // at 1 and 2 both fire now. The calls run while GOS and Event are being walked, so they must
    // not add or remove elements in either.
    for (GOContainer& entry : GOS)
        if (entry.time <= timer_ && !entry.Actived) {
            entry.Actived = true;
            for (const auto& call : entry.Event)
                if (call) call();
        }
}

void ObjectController::describe(engine::TypeBuilder<ObjectController>& t) { t.field("GOS", &ObjectController::GOS); }

// --- ActionController ---

void ActionController::on_create() { animator_ = get_component<engine::Animator>(); }

void ActionController::on_enable() { start_routine(Sequence()); }

void ActionController::on_update() {
    const float dt = time().delta_time();
    engine::Transform& t = transform();
    // Each frame covers a share of the angle still left, so the turn slows as it nears the target:
    // at turnSpeed 3 and 0.02 s, 6 percent, or 5.4 degrees of a remaining 90.
    t.set_euler_angles(engine::lerp(t.euler_angles(), TargetAngle, turnSpeed * dt));
    t.translate(moveDir_.normalized() * (dt * moveSpeed_));
}

// Sets the values that on_update reads, and waits between the steps. A missing animator skips the
// clips but keeps the timing and movement.
engine::Routine ActionController::Sequence() {
    co_await engine::next_frame();
    if (animator_) animator_->play("zhanli");
    co_await engine::wait_seconds(StandTime);
    if (animator_) animator_->cross_fade_in_fixed_time("huishou", 0.2f);
    co_await engine::wait_seconds(WaveHandTime);
    moveSpeed_ = 0;
    co_await engine::wait_seconds(1);
    // Turn rate, target, speed and direction change together with no wait between them, so the
    // next update already turns and moves while the run clip fades in.
    turnSpeed = kRunTurnSpeed;
    TargetAngle = kRunAngle;
    moveSpeed_ = RunSpeed;
    moveDir_ = engine::Vector3::forward();
    if (animator_) animator_->cross_fade_in_fixed_time("run2", 0.02f);
    co_await engine::wait_seconds(RunTime);
    // Only the movement stops here; on_update goes on turning towards the run angle during the
    // last clip.
    moveSpeed_ = 0;
    if (animator_) animator_->cross_fade_in_fixed_time("dao", 0.02f);
    co_await engine::wait_seconds(0.8f);
    TargetAngle = kEndAngle;
    // The position jumps at once, while the heading set above is still eased in by on_update.
    transform().set_position(kEndPosition);
}

void ActionController::describe(engine::TypeBuilder<ActionController>& t) {
    t.field("StandTime", &ActionController::StandTime)
        .field("WaveHandTime", &ActionController::WaveHandTime)
        .field("WalkTime", &ActionController::WalkTime)
        .field("RunTime", &ActionController::RunTime)
        .field("WalkSpeed", &ActionController::WalkSpeed)
        .field("RunSpeed", &ActionController::RunSpeed)
        .field("TargetAngle", &ActionController::TargetAngle)
        .field("turnSpeed", &ActionController::turnSpeed);
}

// --- MainUIDisplay ---

void MainUIDisplay::on_create() { animator_ = get_component<engine::Animator>(); }

void MainUIDisplay::on_update() {
    timer_ += time().delta_time();
    if (timer_ <= ChangeAnimationTime) return;
    // The timer restarts before the animator check, so a model without one just waits another
    // interval.
    timer_ = 0;
    if (!animator_) return;
    // The upper bound is excluded, so this gives 1 or 2. It is set before the trigger so that the
    // transition finds the new value.
    animator_->set_int("idle", engine::shared_random().range_int(1, 3));
    animator_->set_trigger("trigger");
}

void MainUIDisplay::describe(engine::TypeBuilder<MainUIDisplay>& t) {
    t.field("ChangeAnimationTime", &MainUIDisplay::ChangeAnimationTime);
}

// --- AtsMobileVegatation ---

void AtsMobileVegatation::on_start() {
    // Sets the full wind once, so the shaders have a value before the first update.
    if (auto* render = world().find_service<engine::RenderSystem>()) {
        render->globals().set_vector("_Wind", Wind);
        render->globals().set_vector("_GrassWind", Wind);
    }
}

void AtsMobileVegatation::on_update() {
    auto* render = world().find_service<engine::RenderSystem>();
    if (!render) return;
    const float t = time().unscaled_time();
    // Scales the direction and leaves w alone. The sine runs from -1 to 1, so the wind also
    // reverses; at the default frequencies a full swing takes about 8.4 s, and 4.2 s for grass.
    auto swing = [this](float s) { return engine::Vector4{Wind.x * s, Wind.y * s, Wind.z * s, Wind.w}; };
    render->globals().set_vector("_Wind", swing(std::sin(t * WindFrequency)));
    render->globals().set_vector("_GrassWind", swing(std::sin(t * GrassWindFrequency)));
}

void AtsMobileVegatation::describe(engine::TypeBuilder<AtsMobileVegatation>& t) {
    t.field("VertexLitTranslucencyColor", &AtsMobileVegatation::VertexLitTranslucencyColor)
        .field("ShadowStrength", &AtsMobileVegatation::ShadowStrength)
        .field("Wind", &AtsMobileVegatation::Wind)
        .field("WindFrequency", &AtsMobileVegatation::WindFrequency)
        .field("GrassWindFrequency", &AtsMobileVegatation::GrassWindFrequency);
}

// --- PlayerControl ---

void PlayerControl::AdjustCameraParamer() {
    QeltCamera* camera = QeltCamera::Ins();
    const engine::Input* input = engine::find_input(world());
    if (!camera || !input) return;
    const float dt = time().delta_time();
    using engine::Key;
    // The rates are per second of scaled time: holding W for two seconds adds 10 degrees.
    if (input->key(Key::W)) camera->TargetAngle.x += kAngleRate * dt;
    if (input->key(Key::S)) camera->TargetAngle.x -= kAngleRate * dt;
    if (input->key(Key::A)) camera->TargetAngle.y -= kAngleRate * dt;
    if (input->key(Key::D)) camera->TargetAngle.y += kAngleRate * dt;
    // Each offset key starts from the frame's offset: of several held, the last wins.
    const engine::Vector3 offset = camera->Offset;
    if (input->key(Key::I)) camera->Offset = offset + engine::Vector3{0, 0, kOffsetRate} * dt;
    if (input->key(Key::K)) camera->Offset = offset - engine::Vector3{0, 0, kOffsetRate} * dt;
    if (input->key(Key::J)) camera->Offset = offset - engine::Vector3{kOffsetRate, 0, 0} * dt;
    if (input->key(Key::L)) camera->Offset = offset + engine::Vector3{kOffsetRate, 0, 0} * dt;
    if (input->key(Key::PageDown)) camera->CameraDistance -= kDistanceRate * dt;
    if (input->key(Key::PageUp)) camera->CameraDistance += kDistanceRate * dt;
    // Unlike the held keys, this acts only on the press, and it comes last so the reset follows
    // the frame's other changes.
    if (input->key_down(Key::R)) camera->Reset();
}

}  // namespace Games
