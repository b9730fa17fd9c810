/*
 * Connects the character's state machine to its animator and to its movement, attack and audio
 * components. Events come in through ProcessEvent, and the enter and leave handlers registered in
 * on_create set animator parameters and start or stop the other components. Clips from the
 * template reach the animator through an override controller that maps placeholder clip names to
 * them. While a hero runs and attacks, a per-frame blend adapts the leg animation to the direction
 * of movement.
 */
#include "battle/characters/character_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/characters/character_audio.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/combat/character_attack.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

// Events that arrive before on_create has built the machine are dropped. `obj` is a variant whose
// meaning depends on the state entered: a position for a run, a number for a skill, a flag for
// death.
void CharacterState::ProcessEvent(Event e, const FsmArg& obj) {
    if (!fsm) return;
    // A new destination while running only moves the destination: leaving
    // and entering the run again would stop the agent each time, and a
    // chaser that is sent after its target every frame would never get going.
    if (e == Event::Run_To_Pos && fsm->currentState() == State::Run && characterMove)
        if (const auto* p = std::get_if<engine::Vector3>(&obj)) {
            characterMove->RunToPos(*p);
            return;
        }
    fsm->processEvent(e, obj);
}

engine::Animator* CharacterState::Anim() const { return animator.get(); }

// A character without a health component does not count as a hero.
bool CharacterState::IsHero() const { return characterHealth && characterHealth->RoleType == RoleType::Hero; }

void CharacterState::on_create() {
    CharacterBase::on_create();
    fsm = std::make_unique<FSM>();
    // Binds a member function as a handler. Capturing `this` is sound because this component owns
    // the machine that holds the handlers.
    auto on = [this](FSM::Handlers& list, void (CharacterState::*fn)(const FsmArg&)) {
        list.add([this, fn](const FsmArg& arg) { (this->*fn)(arg); });
    };
    on(fsm->OnEnter(State::Idle), &CharacterState::OnIdleEnter);
    on(fsm->OnEnter(State::Run), &CharacterState::OnRunEnter);
    on(fsm->OnLeave(State::Run), &CharacterState::OnRunLeave);
    on(fsm->OnEnter(State::Skill), &CharacterState::OnSkillEnter);
    on(fsm->OnLeave(State::Skill), &CharacterState::OnSkillLeave);
    on(fsm->OnEnter(State::Dead), &CharacterState::OnDeadEnter);
    on(fsm->OnEnter(State::Attack), &CharacterState::OnAttackEnter);
    on(fsm->OnLeave(State::Attack), &CharacterState::OnAttackLeave);
    on(fsm->OnEnter(State::Hited), &CharacterState::OnHitEnter);
    on(fsm->OnLeave(State::Hited), &CharacterState::OnHitLeave);
    on(fsm->OnEnter(State::Rolling), &CharacterState::OnRollEnter);
    // Must come before the controller is built, since BuildAnimationRuntimeController does nothing
    // without an animator.
    if (animator.empty()) animator = get_component<engine::Animator>();
    BuildAnimationRuntimeController();
}

void CharacterState::on_start() {
    if (engine::Animator* a = Anim()) {
        a->set_float("angle", 0);
        a->set_float("direction", 1);
    }
}

void CharacterState::on_update() {
    // Refreshed before StrafeBlend, which reads this copy to decide whether the character is
    // running.
    _CurrentState = CurrentState();
    engine::Animator* a = Anim();
    speed = a ? a->speed() : 0.0f;
    StrafeBlend(time().delta_time());
}

void CharacterState::StrafeBlend(float dt) {
    engine::Animator* a = Anim();
    if (!a || !IsHero() || !characterAttack || !characterAttack->IsAttacking || _CurrentState != State::Run) return;
    // Without a target the hero faces where it moves, so the blend returns at once to plain
    // forward, the values on_start set.
    if (!characterAttack->HasTarget() || !characterMove) {
        a->set_float("angle", 0);
        a->set_float("direction", 1);
        return;
    }
    const engine::Vector3 m = characterMove->MoveDir.normalized();
    const engine::Vector3 r = transform().right();
    // The vertical part of the cross product tells forward from backward: with right (1,0,0),
    // moving along (0,0,1) gives 1 and along (0,0,-1) gives -1.
    const float c = engine::cross(m, r).y;
    const float sign = c < 0 ? -1.0f : 1.0f;
    angle = engine::angle(m, r) * sign;
    dot = engine::dot(m, r);
    // The sideways share is mirrored when moving backwards: back and to the right gives a dot of
    // about 0.71, which becomes -0.71.
    if (c < 0) dot = -dot;
    direction = c;
    currentAngle = a->get_float("angle");
    // Eases towards the new value to avoid a jump: at 0.02 s the factor is 0.2, so a move from 0
    // to 1 passes 0.2, then 0.36. The cap at 1 prevents overshooting on frames longer than 0.1 s.
    targetAngle = currentAngle + (dot - currentAngle) * std::min(1.0f, 10.0f * dt);
    a->set_float("angle", targetAngle);
    a->set_float("direction", direction);
}

void CharacterState::BuildAnimationRuntimeController() {
    engine::Animator* a = Anim();
    if (!a) return;
    std::shared_ptr<const engine::AnimatorController> base = a->controller();
    // Starts from the plain controller beneath an existing override, so building again replaces
    // the earlier overrides instead of stacking on them.
    if (a->override_controller()) base = a->override_controller()->base();
    if (!base) return;
    auto over = std::make_shared<engine::OverrideController>(base);
    // A single clip that is not set clears its override, so the placeholder's own clip plays.
    over->set("death", DeadClip);
    over->set("roll", RollClip);
    over->set("hit", HitClip);
    over->set("spawn", SpawnClip);
    over->set("fly", FlyClip);
    // Only the first clip of a list is used. An empty list leaves the placeholder untouched.
    auto first = [&over](const char* name, const Clips& list) {
        if (!list.empty()) over->set(name, list.front());
    };
    first("back0", WalkBackClips);
    first("walk0", WalkForwardClips);
    first("walkleft0", WalkLeftClips);
    first("walkright0", WalkRightClips);
    first("reload", ReloadClips);
    first("run0", RunClips);
    first("shoot0", ShootClips);
    first("stand0", StandClips);
    // The skill states ("skill1" .. "skill9") start with the first skill clip;
    // the skill slots give each value the clip of its own slot.
    if (!SkillClips.empty())
        for (int value = 1; value <= kSkillValues; ++value)
            over->set("skill" + std::to_string(value), SkillClips.front());
    // Each attack clip gets its own numbered placeholder: three clips fill "attack0" to "attack2".
    for (std::size_t i = 0; i < AttackClips.size(); ++i) over->set("attack" + std::to_string(i), AttackClips[i]);
    over->set("revive", ReviveClip);
    a->set_override_controller(std::move(over));
}

// Assigns one skill clip to the placeholder of a skill value: value 3 with clipIndex 1 makes
// "skill3" play SkillClips[1]. Any failed check returns false before the animator is changed.
bool CharacterState::SetSkillClip(int value, int clipIndex) {
    engine::Animator* a = Anim();
    if (!a || clipIndex < 0 || clipIndex >= static_cast<int>(SkillClips.size()) || !SkillClips[clipIndex]) return false;
    const std::string name = "skill" + std::to_string(value);
    const std::shared_ptr<const engine::OverrideController>& current = a->override_controller();
    const std::shared_ptr<const engine::AnimatorController>& base = current ? current->base() : a->controller();
    if (!base) return false;
    // An override only matters if some state plays that placeholder, so all layers are searched
    // first and a value without a state is refused.
    bool found = false;
    for (const engine::AnimatorLayer& layer : base->layers())
        for (const engine::AnimatorState& state : layer.states) found = found || state.clip == name;
    if (!found) return false;
    // Works on a copy, so the overrides already set for other clips are kept and the controller in
    // use is not altered while it plays.
    auto over = current ? std::make_shared<engine::OverrideController>(*current)
                        : std::make_shared<engine::OverrideController>(base);
    over->set(name, SkillClips[static_cast<std::size_t>(clipIndex)]);
    // The same base: the playing states and parameter values stay.
    a->set_override_controller(std::move(over));
    return true;
}

void CharacterState::PlayShootAnimation() {
    if (engine::Animator* a = Anim()) {
        a->set_bool("walk", true);
        a->set_bool("shoot", true);
    }
}

// A moving skill keeps "walk" set, so the legs go on moving after the shooting ends.
void CharacterState::StopShootAnimation(bool isMovingSkill) {
    if (engine::Animator* a = Anim()) {
        a->set_bool("shoot", false);
        if (!isMovingSkill) a->set_bool("walk", false);
    }
}

void CharacterState::PlayerReloadAnimation() {
    if (engine::Animator* a = Anim()) a->set_bool("reload", true);
}

void CharacterState::StopReloadAnimation() {
    if (engine::Animator* a = Anim()) a->set_bool("reload", false);
}

void CharacterState::PlayWinAnimation() {
    if (engine::Animator* a = Anim()) a->set_trigger("win");
}

void CharacterState::PlayPrepareAnimation() {
    if (engine::Animator* a = Anim()) a->set_trigger("gamestart");
}

void CharacterState::PlaySpawnAnimation() {
    if (engine::Animator* a = Anim()) a->cross_fade("spawn", 0.02f);
}

void CharacterState::OnIdleEnter(const FsmArg&) {
    engine::Animator* a = Anim();
    if (!a) return;
    a->set_bool("walk", false);
    // A hero that stops running in the middle of an attack goes straight back to the standing
    // shot; the direct play does not wait for a transition.
    if (IsHero() && characterAttack && characterAttack->IsAttacking) {
        a->set_bool("shoot", true);
        a->play("shoot0");
    }
}

// A position argument starts a path; without one the run follows the direction that Move has set.
// The speed is chosen afterwards: monsters run, heroes walk while attacking, and other roles keep
// the movement state they had.
void CharacterState::OnRunEnter(const FsmArg& arg) {
    if (const auto* p = std::get_if<engine::Vector3>(&arg); p && characterMove) characterMove->RunToPos(*p);
    if (engine::Animator* a = Anim()) a->set_bool("run", true);
    if (!characterMove || !characterHealth) return;
    if (characterHealth->RoleType == RoleType::Monster) {
        characterMove->SetRunState();
    } else if (characterHealth->RoleType == RoleType::Hero) {
        if (characterAttack && characterAttack->IsAttacking) characterMove->SetWalkState();
        else characterMove->SetRunState();
    }
}

// Stop also discards the agent's path, so a run entered again needs a new destination or
// direction.
void CharacterState::OnRunLeave(const FsmArg&) {
    if (engine::Animator* a = Anim()) a->set_bool("run", false);
    if (characterMove) characterMove->Stop();
}

// An argument that is not an int gives 0, the same value that OnSkillLeave writes.
void CharacterState::OnSkillEnter(const FsmArg& arg) {
    const auto* value = std::get_if<int>(&arg);
    if (engine::Animator* a = Anim()) a->set_int("skill", value ? *value : 0);
}

void CharacterState::OnSkillLeave(const FsmArg&) {
    if (engine::Animator* a = Anim()) a->set_int("skill", 0);
}

// Shooting and walking flags are cleared first, so they do not stay set through death. Only a bool
// argument that is true selects "fly"; a missing or different argument plays "death".
void CharacterState::OnDeadEnter(const FsmArg& arg) {
    StopShootAnimation(false);
    const auto* fly = std::get_if<bool>(&arg);
    if (engine::Animator* a = Anim()) a->play(fly && *fly ? "fly" : "death");
}

// The parameter carries the number of attack clips, so three clips give 3. With none it is 0, the
// value that OnAttackLeave sets.
void CharacterState::OnAttackEnter(const FsmArg&) {
    if (engine::Animator* a = Anim()) a->set_int("attack", static_cast<int>(AttackClips.size()));
}

void CharacterState::OnAttackLeave(const FsmArg&) {
    if (engine::Animator* a = Anim()) a->set_int("attack", 0);
    // Whatever event ends the attack state, the flag is cleared here, so an interrupted attack
    // does not leave the character marked as attacking.
    if (characterAttack) characterAttack->IsAttacking = false;
}

// The timer restarts on entry, so each stay in the hit state is measured from zero.
void CharacterState::OnHitEnter(const FsmArg&) {
    if (characterHealth) characterHealth->HitTimer = 0;
    if (engine::Animator* a = Anim()) {
        a->set_bool("hit", true);
        a->cross_fade("hit", 0.1f);
    }
}

void CharacterState::OnHitLeave(const FsmArg&) {
    if (engine::Animator* a = Anim()) a->set_bool("hit", false);
}

// Shooting is ended before the roll begins. Roll then sets the speed and the facing and starts the
// cool-down.
void CharacterState::OnRollEnter(const FsmArg&) {
    if (characterAttack && characterAttack->IsAttacking) characterAttack->StopShoot(false);
    if (characterMove) characterMove->Roll();
    if (characterAudio) characterAudio->PlayRollAudio();
    if (engine::Animator* a = Anim()) a->play("roll");
}

// The animator is registered with the clips, so a template can name one on another object;
// on_create looks for one only when this is empty.
void CharacterState::describe(engine::TypeBuilder<CharacterState>& t) {
    t.base<CharacterBase>()
        .field("IdleClips", &CharacterState::IdleClips)
        .field("StandClips", &CharacterState::StandClips)
        .field("ShootClips", &CharacterState::ShootClips)
        .field("RunClips", &CharacterState::RunClips)
        .field("ReloadClips", &CharacterState::ReloadClips)
        .field("SkillClips", &CharacterState::SkillClips)
        .field("AttackClips", &CharacterState::AttackClips)
        .field("WalkForwardClips", &CharacterState::WalkForwardClips)
        .field("WalkBackClips", &CharacterState::WalkBackClips)
        .field("WalkLeftClips", &CharacterState::WalkLeftClips)
        .field("WalkRightClips", &CharacterState::WalkRightClips)
        .field("HitClip", &CharacterState::HitClip)
        .field("DeadClip", &CharacterState::DeadClip)
        .field("FlyClip", &CharacterState::FlyClip)
        .field("RollClip", &CharacterState::RollClip)
        .field("SpawnClip", &CharacterState::SpawnClip)
        .field("ReviveClip", &CharacterState::ReviveClip)
        .field("animator", &CharacterState::animator);
}

}  // namespace Game
