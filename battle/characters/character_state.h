#pragma once
// The component that owns a unit's action state machine. Every change of
// action (attack, run, roll, hit reaction, skill, death, revive) is an event
// sent through ProcessEvent; the handlers registered here turn transitions
// into animator parameters, animator states and calls on the siblings.
// At creation it builds the unit's animation controller: an override of the
// template's controller whose placeholder clips are the unit's own.
#include <memory>
#include <vector>

#include "battle/characters/character_base.h"
#include "battle/characters/fsm.h"
#include "engine/scene/handle.h"

namespace engine {
class AnimationClip;
class Animator;
}  // namespace engine

namespace Game {

class CharacterState : public CharacterBase {
public:
    using State = FSM::State;
    using Event = FSM::Event;
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Clips = std::vector<Clip>;

    // The unit's clips, set in the template. IdleClips take no part in the
    // controller; the skill slots also take their clips from SkillClips.
    Clips IdleClips, StandClips, ShootClips, RunClips, ReloadClips, SkillClips, AttackClips, WalkForwardClips,
        WalkBackClips, WalkLeftClips, WalkRightClips;
    // FlyClip present: a critical kill throws the unit away.
    Clip HitClip, DeadClip, FlyClip, RollClip, SpawnClip, ReviveClip;

    State _CurrentState = State::Idle;
    std::unique_ptr<FSM> fsm;
    float dot = 0;
    float angle = 0;
    // Set in the template, else the animator on the same object.
    engine::Handle<engine::Animator> animator;
    float direction = 0;
    float speed = 0;
    float targetAngle = 0;
    float currentAngle = 0;

    // The only way other components change the unit's action.
    void ProcessEvent(Event e, const FsmArg& obj = {});
    bool IsCurrentState(State state) const { return CurrentState() == state; }
    State CurrentState() const { return fsm ? fsm->currentState() : State::Idle; }

    // The int values of the animator parameter "skill" that have skill states:
    // 1-3 on the upper layer (moving skills), 4 and up on the base layer.
    static constexpr int kSkillValues = 9;

    void BuildAnimationRuntimeController();
    // Plays SkillClips[clipIndex] in the skill state of the "skill" value
    // `value`; false (nothing changed) when the unit has no such clip or its
    // controller no state for the value.
    bool SetSkillClip(int value, int clipIndex);
    void PlayShootAnimation();
    void StopShootAnimation(bool isMovingSkill);
    void PlayerReloadAnimation();
    void StopReloadAnimation();
    void PlayWinAnimation();
    void PlayPrepareAnimation();
    void PlaySpawnAnimation();

    // The unit's animator, or null.
    engine::Animator* Anim() const;

    static void describe(engine::TypeBuilder<CharacterState>& t);

protected:
    void on_create() override;
    void on_start() override;
    void on_update() override;

private:
    void OnIdleEnter(const FsmArg& arg);
    void OnRunEnter(const FsmArg& arg);
    void OnRunLeave(const FsmArg& arg);
    void OnSkillEnter(const FsmArg& arg);
    void OnSkillLeave(const FsmArg& arg);
    void OnDeadEnter(const FsmArg& arg);
    void OnAttackEnter(const FsmArg& arg);
    void OnAttackLeave(const FsmArg& arg);
    void OnHitEnter(const FsmArg& arg);
    void OnHitLeave(const FsmArg& arg);
    void OnRollEnter(const FsmArg& arg);
    void StrafeBlend(float dt);
    bool IsHero() const;
};

}  // namespace Game
