/*
 * Follows a character from behind at a set distance and offset, tilts the view near camera borders
 * and plays the boss-death slow motion. The setters and SetTarget change fields that
 * on_late_update reads each frame, and the trigger callbacks write the same tilt state as its
 * border ray. Distance and slow motion are worked out before the parked check, so the slow motion
 * runs on while SetLookAtPos holds the camera still. While the camera drives the time scale,
 * drivingTimeScale_ is set so that EndSlowMotion knows to restore it.
 */
#include "level/camera/qelt_camera.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/character_base.h"
#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Games {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;
// The slow motion's length when no game manager gives one.
constexpr float kDefaultBossDeadTime = 2.0f;
// The pitch holds while the camera is this many probe lengths from the last border hit.
constexpr float kHoldRange = 1.5f;

}  // namespace

// Takes both angles from where the rotated forward axis points, with positive pitch looking down.
// For f = (0, -0.5, 0.866) pitch is asin(0.5) = 30 and yaw is atan2(0, 0.866) = 0. Roll is not
// reported.
void QeltCamera::PitchYaw(engine::Quaternion q, float& pitch, float& yaw) {
    const engine::Vector3 f = q * engine::Vector3::forward();
    // Rounding can push f.y just past 1 in size, where asin gives NaN; the clamp prevents that.
    pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f)) * kRadToDeg;
    const float flat = f.x * f.x + f.z * f.z;
    // Straight up or down the view has no yaw of its own: read it from the up axis.
    if (flat < 1e-10f) {
        // Looking straight down, the up axis points along the heading; looking straight up, it
        // points against it, hence the change of sign.
        const engine::Vector3 u = q * engine::Vector3::up();
        yaw = std::atan2(u.x * (f.y < 0 ? 1.0f : -1.0f), u.z * (f.y < 0 ? 1.0f : -1.0f)) * kRadToDeg;
    } else {
        yaw = std::atan2(f.x, f.z) * kRadToDeg;
    }
}

// Used to turn Offset with the heading alone, so its height stays vertical however far the camera
// tilts.
engine::Quaternion QeltCamera::YawOnly(engine::Quaternion q) {
    float pitch = 0, yaw = 0;
    PitchYaw(q, pitch, yaw);
    return engine::Quaternion::euler(0, yaw, 0);
}

float QeltCamera::Yaw() const {
    float pitch = 0, yaw = 0;
    PitchYaw(transform().rotation(), pitch, yaw);
    return yaw;
}

void QeltCamera::on_start() {
    // Kept for Reset. Both SetTarget overloads replace originRot_, while the offset and distance
    // remain those of the start.
    originOffset_ = Offset;
    originDis_ = CameraDistance;
    originRot_ = transform().rotation();
}

void QeltCamera::on_disable() { EndSlowMotion(); }

void QeltCamera::on_destroy() {
    EndSlowMotion();
    if (ins_ == this) ins_ = nullptr;
}

// The flag keeps a camera that is not driving the time scale from overwriting a value set
// elsewhere. It also makes the second call do nothing when on_disable and on_destroy both run.
void QeltCamera::EndSlowMotion() {
    // A scene left during the slow motion must not leave the game slowed.
    if (drivingTimeScale_) world().time().set_time_scale(1.0f);
    drivingTimeScale_ = false;
}

void QeltCamera::PlaceBehind(engine::Vector3 at, float distance) {
    engine::Transform& t = transform();
    const engine::Quaternion rot = t.rotation();
    // With an identity rotation, a distance of 10, an Offset of (0, 2, 0) and the target at the
    // origin, the camera lands at (0, 2, -10).
    t.set_position(at + (rot * engine::Vector3::back()) * distance + YawOnly(rot) * Offset);
}

void QeltCamera::SetTarget(Game::CharacterBase* character) {
    target = character;
    originRot_ = engine::Quaternion::euler(TargetAngle);
    if (character) PlaceBehind(character->Position(), CameraDistance);
    transform().set_rotation(originRot_);
    lookAtPos_ = false;
    // Turns easing on for the follow; the other overload leaves lerp as it was.
    lerp = true;
}

void QeltCamera::SetTarget(Game::CharacterBase* character, float distance, engine::Vector3 offset) {
    target = character;
    // This overload keeps the present view and makes it the rotation Reset returns to. The
    // distance and offset are stored even for a null character.
    originRot_ = transform().rotation();
    CameraDistance = distance;
    Offset = offset;
    if (character) PlaceBehind(character->Position(), CameraDistance);
    lookAtPos_ = false;
}

void QeltCamera::SetAngle(engine::Vector3 angle, bool lerpTo) {
    TargetAngle = angle;
    // With lerpTo the change waits for on_late_update, which uses the whole angle when
    // autoRotation is off, but only its x, as the pitch to come back down to, when it is on.
    if (!lerpTo) transform().set_rotation(engine::Quaternion::euler(angle));
}

void QeltCamera::SetDistance(float distance, bool /*lerp*/) { CameraDistance = distance; }

void QeltCamera::SetOffset(engine::Vector3 offset, bool /*lerp*/) { Offset = offset; }

void QeltCamera::SetLookAtPos(engine::Vector3 p, float distance, engine::Vector3 offset) {
    engine::Transform& t = transform();
    t.look_at(p);
    t.set_position(p + (t.rotation() * engine::Vector3::back()) * distance + offset);
    // Turned again from where it now stands: the offset lifts the camera off
    // its first line of sight, which left p (a boss being introduced) near the
    // bottom edge, under the boss board.
    t.look_at(p);
    // Stops the follow until either SetTarget overload clears the flag; Reset does not clear it.
    lookAtPos_ = true;
}

void QeltCamera::SetBossDead() { bossDead_ = true; }

void QeltCamera::Reset() {
    Offset = originOffset_;
    transform().set_rotation(originRot_);
    CameraDistance = originDis_;
}

void QeltCamera::ToggleImageEffect() {
    // Each effect flips its own state, so effects that differ beforehand still differ afterwards.
    for (auto* effect : {contrastGain.get(), brightnessContrastGamma.get(), bleachBypass.get()})
        if (effect) effect->set_enabled(!effect->enabled());
}

void QeltCamera::CameraShake(int numberOfShakes, engine::Vector3 shakeAmount, engine::Vector3 rotationAmount,
                             float distance, float speed, float decay, bool mutilplyByTimeScale) {
    engine::ShakeParams p;
    p.count = numberOfShakes;
    p.position_amount = shakeAmount;
    p.rotation_amount = rotationAmount;
    p.distance = distance;
    p.speed = speed;
    p.decay = decay;
    p.screen_factor = 0;
    p.follow_time_scale = mutilplyByTimeScale;
    engine::CameraShaker::shake_all(world(), p);
}

void QeltCamera::on_late_update() {
    if (Mode != CameraMode::Game) return;
    Game::CharacterBase* followed = target.get();
    if (!followed) return;
    engine::Transform& t = transform();
    engine::Time& clock = world().time();
    const float dt = clock.delta_time();

    // 1. Distance, and the boss-death slow motion.
    float d = CameraDistance;
    if (bossDead_) {
        bossDeadTimer_ += dt;
        const float total = BossDeath.Time ? *BossDeath.Time : kDefaultBossDeadTime;
        if (bossDeadTimer_ < total) {
            // With a total of 2 and the timer at 0.5, progress is 0.25. If the distance curve
            // gives 0.8 there and CameraDistance is 10, the camera follows at 8 for this frame;
            // CameraDistance itself is not changed. A missing or empty curve counts as 1.
            const float progress = total > 0 ? bossDeadTimer_ / total : 1.0f;
            const engine::Curve* scale = BossDeath.TimeScale;
            const engine::Curve* distance = BossDeath.Distance;
            clock.set_time_scale(scale && !scale->empty() ? scale->evaluate(progress) : 1.0f);
            drivingTimeScale_ = true;
            d = (distance && !distance->empty() ? distance->evaluate(progress) : 1.0f) * CameraDistance;
        } else {
            bossDead_ = false;
            clock.set_time_scale(1.0f);
            drivingTimeScale_ = false;
        }
    }

    // 2. Parked: the follow stops here.
    if (lookAtPos_) return;

    const engine::Vector3 cam = t.position();
    const engine::Quaternion current = t.rotation();
    // 3. Goal position.
    const engine::Vector3 goal = followed->Position() + (current * engine::Vector3::back()) * d;

    // 4. Goal rotation.
    engine::Quaternion goalRot;
    if (!autoRotation) {
        goalRot = engine::Quaternion::euler(TargetAngle);
    } else {
        // Points from the character out through the camera, so the ray looks for a border behind
        // the camera. Dropping y keeps the ray level.
        engine::Vector3 h = (cam - followed->Position()).normalized();
        h.y = 0;
        // Inside a border trigger on_trigger_stay holds RotateUp; a ray that missed would replace
        // it, so the ray is skipped.
        if (!triggerStay_) {
            const auto hit = engine::Physics::of(world()).ray_cast(cam, h, AutoRotataionDistance);
            if (hit) {
                // A hit on an object without the border tag leaves moveState_ as it was.
                if (hit->collider && hit->collider->object().compare_tag(CameraBorderTag)) {
                    // Stored at the camera's height, so the hold test below measures mainly the
                    // level distance to the border.
                    preHitPos_ = {hit->point.x, cam.y, hit->point.z};
                    moveState_ = CameraState::RotateUp;
                }
            } else {
                // Holding before turning back keeps the pitch from swinging up and down at the
                // edge of the ray's reach. With AutoRotataionDistance 4, a miss holds the pitch
                // while the last hit is less than 6 away and lets it sink from 6 on.
                moveState_ = engine::distance(preHitPos_, cam) < kHoldRange * AutoRotataionDistance
                                 ? CameraState::Stop
                                 : CameraState::RotateDown;
            }
        }
        // Pitch and yaw as explicit values: Euler angles read back from the
        // rotation wrap past 90 degrees and would flip the camera over.
        float pitch = 0, yaw = 0;
        PitchYaw(current, pitch, yaw);
        if (moveState_ == CameraState::RotateUp) {
            // Steps from the current pitch once a frame: 30 with a RoatationSpeed of 2 makes a
            // goal of 32, never above kMaxPitch. With lerp on, the slerp below then covers only
            // part of that step.
            pitch = std::min(pitch + RoatationSpeed, kMaxPitch);
        } else if (moveState_ == CameraState::RotateDown && pitch > TargetAngle.x) {
            pitch -= RoatationSpeed;
        }
        goalRot = engine::Quaternion::euler(pitch, yaw, current.euler_angles().z);
    }

    // 5. Apply.
    if (lerp) {
        const engine::Quaternion next = engine::slerp(current, goalRot, kRotationEase);
        t.set_rotation(next);
        // Covers a share of the remaining way: a dt of 0.02 and a CameraMoveSpeed of 5 move the
        // camera a tenth of it this frame. The offset follows the yaw just applied, not the
        // goal's.
        t.set_position(engine::lerp(cam, goal + YawOnly(next) * Offset, dt * CameraMoveSpeed));
    } else {
        t.set_rotation(goalRot);
        t.set_position(goal + Offset);
    }
}

void QeltCamera::on_trigger_stay(engine::Collider& other) {
    if (!other.object().compare_tag(CameraBorderTag)) return;
    moveState_ = CameraState::RotateUp;
    triggerStay_ = true;
}

void QeltCamera::on_trigger_exit(engine::Collider& other) {
    if (!other.object().compare_tag(CameraBorderTag)) return;
    // The pitch holds until the next on_late_update, where the ray decides again now that
    // triggerStay_ is off.
    moveState_ = CameraState::Stop;
    triggerStay_ = false;
}

void QeltCamera::describe(engine::TypeBuilder<QeltCamera>& t) {
    t.field("target", &QeltCamera::target)
        .field("CameraDistance", &QeltCamera::CameraDistance)
        .field("Offset", &QeltCamera::Offset)
        .field("TargetAngle", &QeltCamera::TargetAngle)
        .field("CameraMoveSpeed", &QeltCamera::CameraMoveSpeed)
        .field("autoRotation", &QeltCamera::autoRotation)
        .field("AutoRotataionDistance", &QeltCamera::AutoRotataionDistance)
        .field("RoatationSpeed", &QeltCamera::RoatationSpeed)
        .field("Mode", &QeltCamera::Mode)
        .field("CameraBorderTag", &QeltCamera::CameraBorderTag)
        .field("lerp", &QeltCamera::lerp)
        .field("CameraClips", &QeltCamera::CameraClips)
        .field("contrastGain", &QeltCamera::contrastGain)
        .field("brightnessContrastGamma", &QeltCamera::brightnessContrastGamma)
        .field("bleachBypass", &QeltCamera::bleachBypass);
}

}  // namespace Games
