/*
 * Turns movement requests into agent motion in two ways. Move records a direction and turns the
 * character, and RunUpdate then shifts the agent along that direction at the speed of the current
 * moveState; RunToPos instead gives the agent a path to follow. IsAutoRun tells the two apart:
 * RunToPos sets it and Move clears it. The state component calls back into SetRunState,
 * SetWalkState, Roll and Stop as its states change.
 */
#include "battle/characters/character_move.h"

#include "battle/characters/character_health.h"
#include "battle/characters/character_state.h"
#include "battle/characters/level_services.h"
#include "battle/characters/navmesh_agent_extension.h"
#include "battle/combat/character_attack.h"
#include "battle/skills/character_skill.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

namespace {
// Areas 0, 1 and 2 are open to every character from the start; level play
// opens the door areas 3 to 5 to the hero one by one.
constexpr engine::AreaMask kDefaultAreas = 7;
// Radius (metres) around an unreachable destination searched for a mesh point.
constexpr float kNearestRadius = 10.0f;
}  // namespace

engine::NavMeshAgent* CharacterMove::Agent() const { return agent.get(); }

// An agent already set is kept, otherwise the one on the same object is looked up. MoveDir starts
// as the facing direction, so a roll before any input goes straight ahead.
void CharacterMove::on_create() {
    CharacterBase::on_create();
    if (agent.empty()) agent = get_component<engine::NavMeshAgent>();
    path.clear();
    if (engine::NavMeshAgent* a = Agent()) {
        a->set_avoidance_priority(1);
        a->set_area_mask(kDefaultAreas);
    }
    SetSpeed(RunSpeed);
    defaultAreaMask = kDefaultAreas;
    MoveDir = transform().forward();
}

void CharacterMove::SetSpeed(float value) {
    speed = value;
    if (engine::NavMeshAgent* a = Agent()) a->set_speed(value);
}

// The timer stands still until the level has started. It must fall below zero to end the cool-down
// and is then set to 0, so RollCDPercentage never reports a negative share after it.
void CharacterMove::on_update() {
    if (!isRollCD || !Services().GameStarted()) return;
    rollCDTimer -= time().delta_time();
    if (rollCDTimer < 0) {
        isRollCD = false;
        rollCDTimer = 0;
    }
}

// Sets direction, state and facing only; the displacement comes from RunUpdate. A skill that does
// not allow movement keeps the old MoveDir.
void CharacterMove::Move(engine::Vector3 direction) {
    const bool usingSkill = characterSkill && characterSkill->UsingSkill;
    const bool movingSkill = characterSkill && characterSkill->UsingMovingSkill();
    if (!usingSkill || movingSkill) MoveDir = direction;
    IsAutoRun = false;
    if (moveState == MoveState::Stop) moveState = MoveState::Running;
    const bool inRun = characterState && characterState->IsCurrentState(FSM::State::Run);
    // Read before the Run event below, because leaving the attack state clears IsAttacking. The
    // turning test further down therefore uses the value from the start of the call.
    const bool attacking = characterAttack && characterAttack->IsAttacking;
    if (attacking && !inRun) {
        characterAttack->MovingShoot();
        moveState = MoveState::Walking;
    }
    if (!inRun && characterState) characterState->ProcessEvent(FSM::Event::Run);
    const bool hasTarget = characterAttack && characterAttack->HasTarget();
    // The character turns towards its movement unless it is attacking a target or using a skill; a
    // moving skill allows the turn only while there is no target.
    if (((!hasTarget || !attacking) && !usingSkill) || (movingSkill && !hasTarget)) {
        // A zero direction has no rotation to look along, so the current facing stays.
        if (MoveDir.squared_length() > 0) {
            const engine::Quaternion look = engine::Quaternion::look_rotation(MoveDir, engine::Vector3::up());
            // Covers a share of the remaining turn: RotationSpeed 5 and a 0.02 s frame give 0.1, a
            // tenth of the angle left.
            transform().set_rotation(engine::slerp(transform().rotation(), look, RotationSpeed * time().delta_time()));
        }
    }
}

// Speed is derived again from moveState on each call, overwriting what SetSpeed stored. MoveDir is
// not normalised here, so its length scales the step: at 5 m/s over 0.02 s a unit direction moves
// 0.1 m, one of length 0.5 only 0.05 m.
void CharacterMove::RunUpdate() {
    switch (moveState) {
        case MoveState::Walking: speed = WalkSpeed; break;
        case MoveState::Running: speed = RunSpeed; break;
        case MoveState::Rolling: speed = RollSpeed; break;
        case MoveState::Stop: speed = 0; break;
    }
    engine::NavMeshAgent* a = Agent();
    if (!a) return;
    a->set_avoidance_priority(2);
    a->set_speed(speed);
    if (IsAlive() && a->is_on_nav_mesh()) a->move(MoveDir * (time().delta_time() * speed));
}

void CharacterMove::RunToPos(engine::Vector3 position) {
    engine::NavMeshAgent* a = Agent();
    if (!a || !a->is_on_nav_mesh()) {
        engine::log::warning("[Game] " + name() + " is not on nav mesh please check it");
        return;
    }
    // A chaser sent after its target every frame asks for nearly the same
    // place again and again: the path it has still leads there.
    constexpr float kSamePlace = 0.25f;  // metres
    // `target` is not updated on this return, so small shifts add up against the planned place:
    // from x = 10, a request for 10.2 is skipped, and a following one for 10.3 plans a new path.
    // The has_path test is needed because Stop drops the path without clearing IsAutoRun.
    if (IsAutoRun && a->has_path() && engine::distance(target, position) < kSamePlace) return;
    IsAutoRun = true;
    target = position;
    a->set_avoidance_priority(2);
    a->reset_path();
    a->calculate_path(position, path);
    // An unreachable position is replaced by the nearest mesh point, searched in all areas rather
    // than only those the agent may walk. If that fails too, no path is set.
    if (path.status == engine::NavPath::Status::Invalid) {
        if (auto nearest = engine::Navigation::of(world()).nearest_point(position, kNearestRadius, engine::kAllAreas))
            a->calculate_path(*nearest, path);
    }
    if (path.status != engine::NavPath::Status::Invalid) a->set_path(path);
    a->resume();
}

void CharacterMove::SetRunState() {
    moveState = MoveState::Running;
    SetSpeed(RunSpeed);
    // Scales the run animation with the speed: RunSpeed 6 over BaseRunSpeed 5 plays it at 1.2. A
    // zero base falls back to 1 instead of dividing by zero.
    if (engine::Animator* an = characterState ? characterState->Anim() : nullptr)
        an->set_float("moveSpeed", BaseRunSpeed != 0 ? RunSpeed / BaseRunSpeed : 1.0f);
}

void CharacterMove::SetWalkState() {
    moveState = MoveState::Walking;
    SetSpeed(WalkSpeed);
    if (engine::Animator* an = characterState ? characterState->Anim() : nullptr)
        an->set_float("moveSpeed", BaseRunSpeed != 0 ? RunSpeed / BaseRunSpeed : 1.0f);
}

// Normalising makes a roll cover the same distance however far the input was pushed.
void CharacterMove::FaceToMoveDir() {
    transform().look_at(Position() + MoveDir);
    MoveDir = MoveDir.normalized();
}

// The cool-down counts from the start of the roll, not its end. isRollCD is not tested here, so a
// call during the cool-down starts it afresh.
void CharacterMove::Roll() {
    moveState = MoveState::Rolling;
    SetSpeed(RollSpeed);
    FaceToMoveDir();
    isRollCD = true;
    rollCDTimer = RollCD;
}

void CharacterMove::OnRollEnd() {
    moveState = MoveState::Stop;
    if (characterState) characterState->ProcessEvent(FSM::Event::Back_To_Idle);
}

// moveState changes even when the agent is absent or disabled; only the agent calls are skipped.
void CharacterMove::Stop() {
    moveState = MoveState::Stop;
    engine::NavMeshAgent* a = Agent();
    if (!a || !a->enabled()) return;
    a->set_avoidance_priority(0);
    a->stop();
    a->reset_path();
}

// The position is written while the object is inactive. The object ends up active even if it was
// inactive before the call.
void CharacterMove::Teleport(engine::Vector3 position) {
    object().set_active(false);
    transform().set_position(position);
    object().set_active(true);
}

void CharacterMove::EnableAgent() {
    if (engine::NavMeshAgent* a = Agent()) a->set_enabled(true);
}

void CharacterMove::DisableAgent() {
    if (engine::NavMeshAgent* a = Agent()) a->set_enabled(false);
}

void CharacterMove::Resume() {
    if (engine::NavMeshAgent* a = Agent(); a && a->enabled()) a->resume();
}

// Sets one bit of the mask: index 3 turns the default 7 into 7 | 8 = 15. The remainder keeps the
// shift below 32, so index 35 means area 3 again.
void CharacterMove::AddWalkAbleLayer(int layerIndex) {
    if (engine::NavMeshAgent* a = Agent())
        a->set_area_mask(a->area_mask() | (engine::AreaMask{1} << (static_cast<unsigned>(layerIndex) % 32u)));
}

void CharacterMove::RemoveWalkAbleLayer(int layerIndex) {
    if (engine::NavMeshAgent* a = Agent())
        a->set_area_mask(a->area_mask() & ~(engine::AreaMask{1} << (static_cast<unsigned>(layerIndex) % 32u)));
}

void CharacterMove::ResetWalkAbleLayer() {
    if (engine::NavMeshAgent* a = Agent()) a->set_area_mask(defaultAreaMask);
}

// An agent that cannot move, being absent, inactive or off the mesh, is bypassed and the transform
// is placed directly.
void CharacterMove::Push(engine::Vector3 offset) {
    engine::NavMeshAgent* a = Agent();
    if (a && a->is_active_and_enabled() && a->is_on_nav_mesh()) {
        a->move(offset);
        return;
    }
    transform().set_position(NavmeshAgentExtension::MoveOnMesh(world(), Position(), offset));
}

// Half the attack range of the followed character, so a range of 8 gives 4; 0 without a target or
// its attack component.
float CharacterMove::FollowDistance() const {
    const CharacterBase* t = FollowTarget.get();
    return t && t->characterAttack ? t->characterAttack->AttackRange * 0.5f : 0.0f;
}

float CharacterMove::FollowTargetDistance() const {
    const CharacterBase* t = FollowTarget.get();
    return t ? engine::distance(Position(), t->Position()) : 0.0f;
}

void CharacterMove::describe(engine::TypeBuilder<CharacterMove>& t) {
    t.base<CharacterBase>()
        .field("BaseRunSpeed", &CharacterMove::BaseRunSpeed)
        .field("RunSpeed", &CharacterMove::RunSpeed)
        .field("WalkSpeed", &CharacterMove::WalkSpeed)
        .field("RotationSpeed", &CharacterMove::RotationSpeed)
        .field("RollSpeed", &CharacterMove::RollSpeed)
        .field("CanMove", &CharacterMove::CanMove)
        .field("MinFollowDistance", &CharacterMove::MinFollowDistance)
        .field("RollCD", &CharacterMove::RollCD);
}

}  // namespace Game
