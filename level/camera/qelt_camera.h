#pragma once
// The game camera of a level scene. It follows the player's hero from behind
// at a distance, pitch and yaw, easing toward its goal every frame after all
// characters have moved (late update); it can be parked looking at a point
// (the boss introduction), lifts its pitch by itself when a wall tagged as a
// camera border stands behind it, slows the game down and pulls in while a
// boss dies, and can play a canned camera animation.
//
// Angles are Euler degrees (pitch, yaw, roll); distances are metres.
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class AnimationClip;
class Camera;
class ImageEffectComponent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Game {
class CharacterBase;
}

namespace Games {

enum class CameraMode : std::int32_t { Story = 0, Game = 1 };
// The automatic pitch's direction.
enum class CameraState : std::int32_t { RotateUp = 0, RotateDown = 1, Stop = 2 };

// The boss-death slow motion's settings: time scale and distance factor over
// elapsed / Time. Without them the slow motion keeps time scale and distance
// (factor 1) for 2 s.
struct BossDeathSettings {
    const engine::Curve* TimeScale = nullptr;
    const engine::Curve* Distance = nullptr;
    const float* Time = nullptr;
};

class QeltCamera : public engine::Component {
public:
    // Settings of the boss-death slow motion, kept by the level's game manager.
    static inline BossDeathSettings BossDeath;

    // The highest pitch the auto-pitch reaches: past 90 the view would flip.
    static constexpr float kMaxPitch = 89.0f;
    // Fraction of the remaining angle closed per frame while easing.
    static constexpr float kRotationEase = 0.03f;

    // The level scene's camera; null when there is none.
    static QeltCamera* Ins() { return ins_; }

    // The followed character; null until a target is set.
    engine::Handle<Game::CharacterBase> target;
    float CameraDistance = 10;
    engine::Vector3 Offset;
    engine::Vector3 TargetAngle{45, 0, 0};
    float CameraMoveSpeed = 10;
    bool autoRotation = false;
    float AutoRotataionDistance = 10;
    float RoatationSpeed = 4;
    CameraMode Mode = CameraMode::Game;
    std::string CameraBorderTag = "CameraBorder";
    bool lerp = true;
    std::vector<std::string> CameraClips;
    // The three colour-grading effects of the camera; any may be absent.
    engine::Handle<engine::ImageEffectComponent> contrastGain, brightnessContrastGamma, bleachBypass;

    // Follow this character: placed behind it at once at TargetAngle, easing on.
    void SetTarget(Game::CharacterBase* character);
    // Follow with a new distance and offset, keeping the current rotation.
    void SetTarget(Game::CharacterBase* character, float distance, engine::Vector3 offset);
    // The goal angle; without lerp the camera turns there at once.
    void SetAngle(engine::Vector3 angle, bool lerp);
    void SetDistance(float distance, bool lerp);
    void SetOffset(engine::Vector3 offset, bool lerp);
    // Parks the camera `distance` behind p along the view and moved by
    // `offset`, looking at p from there, until the next SetTarget.
    void SetLookAtPos(engine::Vector3 p, float distance, engine::Vector3 offset);
    // Starts the boss-death slow motion (only the first one a camera sees plays).
    void SetBossDead();
    void SetAutoRotation(bool on) { autoRotation = on; }
    void SetCameraSpeed(float speed) { CameraMoveSpeed = speed; }
    // Game restores the field of view kept in Story mode; only Game follows.
    void SetCameraMode(CameraMode mode);
    // Plays a camera animation state after a short pause, frozen for `delay` s.
    void PlayAnimation(const std::string& name, float delay);
    // Offset, rotation and distance of the start.
    void Reset();
    // Flips each colour effect on or off.
    void ToggleImageEffect();
    // One shake of the scene's shaking cameras.
    void CameraShake(int numberOfShakes, engine::Vector3 shakeAmount, engine::Vector3 rotationAmount, float distance,
                     float speed, float decay, bool mutilplyByTimeScale);

    // Run state, readable for the HUD and tests.
    CameraState moveState() const { return moveState_; }
    bool triggerStay() const { return triggerStay_; }
    bool lookAtPos() const { return lookAtPos_; }
    bool bossDead() const { return bossDead_; }
    engine::Vector3 preHitPos() const { return preHitPos_; }
    // The camera's current yaw (degrees), as the hero's movement reads it.
    float Yaw() const;

    static void describe(engine::TypeBuilder<QeltCamera>& t);

protected:
    void on_create() override;
    void on_start() override;
    void on_late_update() override;
    void on_disable() override;
    void on_destroy() override;
    void on_trigger_stay(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    // Pitch and yaw of a rotation read from its view direction (no wrap past 90).
    static void PitchYaw(engine::Quaternion q, float& pitch, float& yaw);
    // Rotation about the world up axis only.
    static engine::Quaternion YawOnly(engine::Quaternion q);
    void PlaceBehind(engine::Vector3 at, float distance);
    void EndSlowMotion();
    engine::Routine PlayAnimationDelay(std::string name, float delay);

    static inline QeltCamera* ins_ = nullptr;

    engine::Quaternion originRot_ = engine::Quaternion::identity();
    engine::Vector3 originOffset_;
    float originDis_ = 0;
    engine::Vector3 preHitPos_;
    CameraState moveState_ = CameraState::RotateUp;
    bool triggerStay_ = false;
    bool lookAtPos_ = false;
    engine::Animator* animator_ = nullptr;
    engine::Camera* myCamera_ = nullptr;
    float fov_ = 60;
    bool bossDead_ = false;
    float bossDeadTimer_ = 0;
    // The time scale is ours to restore only while the slow motion drives it.
    bool drivingTimeScale_ = false;
};

}  // namespace Games
