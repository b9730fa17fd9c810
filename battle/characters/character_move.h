#pragma once
// Moves a character through its navigation agent: along a direction given by
// input or AI at walking, running or rolling speed, or along a path to a
// position. Also the roll cool-down, the walkable areas, stops and teleports.
// Speeds in metres per second; the roll cool-down in seconds of game time,
// counted only while the level runs.
#include "battle/characters/character_base.h"
#include "engine/math/vector.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/handle.h"

namespace engine {
class NavMeshAgent;
}

namespace Game {

enum class MoveState : int { Walking = 0, Running = 1, Rolling = 2, Stop = 3 };

class CharacterMove : public CharacterBase {
public:
    float BaseRunSpeed = 5;
    float RunSpeed = 5;
    float WalkSpeed = 4;
    float RotationSpeed = 5;
    float RollSpeed = 7;
    bool CanMove = true;
    float MinFollowDistance = 5;
    float RollCD = 5;
    engine::Handle<CharacterBase> FollowTarget;
    engine::Handle<engine::NavMeshAgent> agent;
    bool IsAutoRun = false;
    engine::Vector3 MoveDir{0, 0, 1};
    engine::Vector3 target{};
    float speed = 0;
    engine::NavPath path;
    engine::AreaMask defaultAreaMask = 0;
    float rollCDTimer = 0;
    bool isRollCD = false;
    MoveState moveState = MoveState::Stop;

    engine::NavMeshAgent* Agent() const;

    void Move(engine::Vector3 direction);
    void RunUpdate();
    void RunToPos(engine::Vector3 position);
    void SetRunState();
    void SetWalkState();
    void Roll();
    void OnRollEnd();
    void Stop();
    void Teleport(engine::Vector3 position);
    void EnableAgent();
    void DisableAgent();
    void Resume();
    void AddWalkAbleLayer(int layerIndex);
    void RemoveWalkAbleLayer(int layerIndex);
    void ResetWalkAbleLayer();
    // Pushes the character by `offset` along the navigation mesh (a stagger or
    // knock-back): it stops at walls instead of passing through them.
    void Push(engine::Vector3 offset);

    bool IsRollCD() const { return isRollCD; }
    // Remaining share of the roll cool-down, 1 at its start, 0 when over (or without one).
    float RollCDPercentage() const { return RollCD > 0 ? rollCDTimer / RollCD : 0.0f; }
    float FollowDistance() const;
    float FollowTargetDistance() const;

    static void describe(engine::TypeBuilder<CharacterMove>& t);

protected:
    void on_create() override;
    void on_update() override;

private:
    void FaceToMoveDir();
    void SetSpeed(float value);
};

}  // namespace Game
