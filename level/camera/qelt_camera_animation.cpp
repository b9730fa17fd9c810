// The camera's sibling animator and lens: creation, the story mode switch and
// canned camera animations.
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "level/camera/qelt_camera.h"

namespace Games {

namespace {

// Camera animation: a pause while the screen goes black, then a moment to let the state start.
constexpr float kAnimationLead = 0.5f;
constexpr float kAnimationFreeze = 0.01f;

const char* ModeName(CameraMode mode) { return mode == CameraMode::Game ? "Game" : "Story"; }

}  // namespace

void QeltCamera::on_create() {
    ins_ = this;
    Mode = CameraMode::Game;
    animator_ = get_component<engine::Animator>();
    myCamera_ = get_component<engine::Camera>();
    if (animator_) animator_->set_enabled(false);
    if (myCamera_) fov_ = myCamera_->field_of_view();
}

void QeltCamera::SetCameraMode(CameraMode mode) {
    if (mode == CameraMode::Game) {
        if (myCamera_) myCamera_->set_field_of_view(fov_);
        if (animator_) animator_->set_enabled(false);
    } else if (myCamera_) {
        fov_ = myCamera_->field_of_view();
    }
    engine::log::info(std::string("[Game] Set Camera mode ") + ModeName(mode));
    Mode = mode;
}

void QeltCamera::PlayAnimation(const std::string& name, float delay) { start_routine(PlayAnimationDelay(name, delay)); }

engine::Routine QeltCamera::PlayAnimationDelay(std::string name, float delay) {
    co_await engine::wait_seconds(kAnimationLead);
    if (!animator_) co_return;
    animator_->set_enabled(true);
    animator_->play(name);
    co_await engine::wait_seconds(kAnimationFreeze);
    animator_->set_speed(0);
    co_await engine::wait_seconds(delay);
    animator_->set_speed(1);
}

}  // namespace Games
