/*
 * Fills shake parameters and hands them to CameraShaker::shake_all, and moves a debug camera from
 * input. ScreenCameraShake goes from on_enable through StartEffect either straight to Shake or
 * into a delay that on_update counts. CameraShakeCurve sends a new shake from on_update at
 * intervals, with distance and speed read from its curves. Both shake components clear their
 * timers in on_enable, so switching one off and on again starts it from the beginning.
 */
#include "level/camera/camera_shakes.h"

#include "engine/input/input_system.h"
#include "engine/render/camera_shake.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Games {

namespace {

// The fly camera's speeds: metres and degrees per second.
constexpr float kFlySpeed = 10;
constexpr float kTurnSpeed = 10;

}  // namespace

void ScreenCameraShake::on_enable() {
    delayStared_ = false;
    delayTimer_ = 0;
    StartEffect();
}

void ScreenCameraShake::StartEffect() {
    // A further call during a running delay leaves delayTimer_ as it is, so the shake is not put
    // off.
    if (Delay) {
        delayStared_ = true;
        return;
    }
    Shake();
}

void ScreenCameraShake::on_update() {
    if (!delayStared_) return;
    delayTimer_ += time().delta_time();
    if (delayTimer_ >= DelayTime) {
        delayStared_ = false;
        delayTimer_ = 0;
        Shake();
    }
}

void ScreenCameraShake::Shake() {
    engine::ShakeParams p;
    p.count = numberOfShakes;
    p.position_amount = shakeAmount;
    p.rotation_amount = rotationAmount;
    p.distance = distance;
    p.speed = speed;
    p.decay = decay;
    p.screen_factor = 1;
    p.follow_time_scale = multiplyByTimeScale;
    engine::CameraShaker::shake_all(world(), p);
}

void ScreenCameraShake::describe(engine::TypeBuilder<ScreenCameraShake>& t) {
    t.field("Delay", &ScreenCameraShake::Delay)
        .field("DelayTime", &ScreenCameraShake::DelayTime)
        .field("numberOfShakes", &ScreenCameraShake::numberOfShakes)
        .field("shakeAmount", &ScreenCameraShake::shakeAmount)
        .field("rotationAmount", &ScreenCameraShake::rotationAmount)
        .field("distance", &ScreenCameraShake::distance)
        .field("speed", &ScreenCameraShake::speed)
        .field("decay", &ScreenCameraShake::decay)
        .field("multiplyByTimeScale", &ScreenCameraShake::multiplyByTimeScale);
}

void CameraShakeCurve::on_enable() {
    timer_ = 0;
    // Both values start equal and on_update adds dt before comparing them, so the first shake goes
    // out on the first frame that has a positive dt and lies within ShakeTime.
    nextUpdateTime_ = startTime_ = time().time();
}

void CameraShakeCurve::on_update() {
    const float dt = time().delta_time();
    timer_ += dt;
    // A ShakeTime of 0 returns here on the first frame, so no shake is sent.
    if (timer_ >= ShakeTime) return;
    startTime_ += dt;
    if (startTime_ <= nextUpdateTime_) return;
    // Stays below 1 because of the return above. With a ShakeTime of 2 and timer_ at 0.5 it is
    // 0.25, and both curves are read at that point.
    const float progress = ShakeTime > 0 ? timer_ / ShakeTime : 1.0f;
    engine::ShakeParams p;
    p.count = ShakeNumber;
    p.position_amount = Amount;
    p.rotation_amount = Rot;
    p.distance = ShakeDistanceCurve.evaluate(progress) * DistanceScale;
    p.speed = ShakeSpeedCurve.evaluate(progress) * SpeedScale;
    p.decay = 0;
    p.screen_factor = 0;
    p.follow_time_scale = false;
    engine::CameraShaker::shake_all(world(), p);
    // Interval is a minimum, since the check runs once a frame: at 0.04 s a frame, an Interval of
    // 0.1 gives a shake every third frame, 0.12 s apart. An Interval of 0 gives one each frame.
    nextUpdateTime_ = time().time() + Interval;
}

void CameraShakeCurve::describe(engine::TypeBuilder<CameraShakeCurve>& t) {
    t.field("ShakeNumber", &CameraShakeCurve::ShakeNumber)
        .field("Amount", &CameraShakeCurve::Amount)
        .field("Rot", &CameraShakeCurve::Rot)
        .field("ShakeSpeedCurve", &CameraShakeCurve::ShakeSpeedCurve)
        .field("SpeedScale", &CameraShakeCurve::SpeedScale)
        .field("ShakeDistanceCurve", &CameraShakeCurve::ShakeDistanceCurve)
        .field("DistanceScale", &CameraShakeCurve::DistanceScale)
        .field("Interval", &CameraShakeCurve::Interval)
        .field("ShakeTime", &CameraShakeCurve::ShakeTime);
}

void KreshCamera::on_update() {
    const engine::Input* input = engine::find_input(world());
    if (!input) return;
    const float dt = time().delta_time();
    engine::Transform& t = transform();
    using engine::Key;
    // An axis the input system does not have counts as 0, so the keys below still work without it.
    const float h = input->has_axis("Horizontal") ? input->axis("Horizontal") : 0.0f;
    const float v = input->has_axis("Vertical") ? input->axis("Vertical") : 0.0f;
    t.translate(engine::Vector3{h, 0, v} * (kFlySpeed * dt));
    if (input->key(Key::Keypad8)) t.rotate(engine::Vector3::left(), kTurnSpeed * dt);
    if (input->key(Key::Keypad5)) t.rotate(engine::Vector3::left(), -kTurnSpeed * dt);
    if (input->key(Key::Keypad4)) t.rotate(engine::Vector3::up(), -kTurnSpeed * dt);
    if (input->key(Key::Keypad6)) t.rotate(engine::Vector3::up(), kTurnSpeed * dt);
    if (input->key(Key::PageDown)) t.translate(engine::Vector3::down() * (kFlySpeed * dt));
    if (input->key(Key::PageUp)) t.translate(engine::Vector3::up() * (kFlySpeed * dt));
    // Clears yaw as well as pitch and roll; the position is kept.
    if (input->key_down(Key::R)) t.set_rotation(engine::Quaternion::identity());
}

}  // namespace Games
