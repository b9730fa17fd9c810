#include "battle/ai/hero_ai.h"

#include <string>

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "engine/base/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/system/clock.h"
#include "engine/system/random.h"

namespace Game::AI {

namespace {

using S = FSM::State;

CharacterBase* Followed(const CharacterBase& c) {
    return c.characterMove ? c.characterMove->FollowTarget.get() : nullptr;
}
CharacterBase* TargetOf(const CharacterBase& c) {
    return c.characterAttack ? c.characterAttack->Target.get() : nullptr;
}
bool InRange(const CharacterBase& c) { return c.characterAttack && c.characterAttack->IsTargetOnAttackRange(); }
bool InIdle(const CharacterBase& c) { return c.characterState && c.characterState->IsCurrentState(S::Idle); }
void Send(CharacterBase& c, FSM::Event e, const FsmArg& arg = {}) {
    if (c.characterState) c.characterState->ProcessEvent(e, arg);
}
HeroAI& Hero(AIBase& a) { return static_cast<HeroAI&>(a); }
bool Perceived(const HeroAI& ai, const CharacterBase* c) {
    if (!c || !c->IsAlive()) return false;
    for (const CharacterBase* e : ai.nearEnemies)
        if (e == c) return true;
    return false;
}
// The first scene collider (a prop or wall on the hit-able layer, not a
// character's) on the ray; nullptr when none. Bullets stop at those only.
const engine::Collider* SceneHit(const CharacterBase& c, engine::Vector3 from, engine::Vector3 direction,
                                 float length) {
    const engine::LayerMask mask = engine::layer_bit(Services().HitAbleLayer());
    for (const engine::RaycastHit& hit : engine::Physics::of(c.world()).ray_cast_all(from, direction, length, mask))
        if (hit.collider && !hit.collider->get_component<CharacterBase>()) return hit.collider;
    return nullptr;
}
// Runs toward `to`. Already running, only the destination changes: a second
// run event would leave and re-enter the run state, whose leave stops the
// agent, so a path refreshed every frame would crawl at one frame's acceleration.
void RunTo(CharacterBase& c, engine::Vector3 to) {
    if (c.characterState && c.characterState->IsCurrentState(S::Run) && c.characterMove) c.characterMove->RunToPos(to);
    else Send(c, FSM::Event::Run_To_Pos, to);
}

}  // namespace

StateBase::StateBase(AIBase& owner) : parent(&owner), character(owner.character) {}

void AIBase::UpdateState(float deltaTime) {
    if (!CurrentState) return;
    CurrentState->OnStateUpdate(deltaTime);
    const StateName next = CurrentState->GetTransitions();
    if (next == CurrentStateName) return;
    engine::log::info(std::string("[HeroAI] State ") + CurrentState->TypeName() + " Exit");
    CurrentState->OnStateExit();
    StateBase* state = StateDict.at(next).get();
    state->OnStateEnter();
    CurrentState = state;
    engine::log::info(std::string("[HeroAI] State ") + state->TypeName() + " Enter");
    CurrentStateName = next;
}

HeroAI::HeroAI(CharacterBase& c) : AIBase(c) {
    StateDict[StateName::Follow] = std::make_unique<FollowState>(*this);
    StateDict[StateName::Attack] = std::make_unique<AttackState>(*this);
    StateDict[StateName::Idle] = std::make_unique<IdleState>(*this);
    StateDict[StateName::Flee] = std::make_unique<FleeState>(*this);
    StateDict[StateName::Search] = std::make_unique<SearchState>(*this);
    CurrentState = StateDict.at(StateName::Idle).get();
    CurrentStateName = StateName::Idle;
}

void HeroAI::UpdatePreception() {
    nearEnemies = CharacterManager::FindNearestEnemyOnLockRange(*character, nearestEnemy);
    nearestAllies = CharacterManager::FindNearestAllyOnLockRange(*character, nearesetAlly);
}

StateName IdleState::GetTransitions() {
    CharacterBase* f = Followed(*character);
    if (!f) {
        // A companion without its leader waits. The main hero follows nobody:
        // handed to the AI (scripted runs), it leads, and goes after the
        // nearest enemy itself, or it would stand still while waves kill it.
        // (The AI drives the hero kind's component, the table holds the
        // health component: the object says whether they are one unit.)
        const CharacterBase* main = Hero::MainHero();
        const bool leads = main && &main->object() == &character->object();
        return leads && Hero(*parent).nearestEnemy ? StateName::Search : StateName::Idle;
    }
    if (f->characterAttack && f->characterAttack->IsAttacking && f->characterAttack->HasTarget())
        return StateName::Search;
    const float range = f->characterAttack ? f->characterAttack->AttackRange : 0.0f;
    if (f->IsAlive() && character->characterMove->FollowTargetDistance() > range * 0.5f) return StateName::Follow;
    return StateName::Idle;
}

StateName FollowState::GetTransitions() {
    CharacterBase* enemy = Hero(*parent).nearestEnemy;
    if (!enemy || !character->characterAttack) return StateName::Follow;
    character->characterAttack->Target = enemy;
    return InRange(*character) ? StateName::Attack : StateName::Search;
}

void FollowState::OnStateUpdate(float) {
    CharacterBase* f = Followed(*character);
    if (!f || !f->IsAlive()) return;
    CharacterMove& m = *character->characterMove;
    if (m.FollowTargetDistance() > m.FollowDistance()) RunTo(*character, f->Position());
    if (m.FollowTargetDistance() < m.MinFollowDistance && !InIdle(*character))
        Send(*character, FSM::Event::Back_To_Idle);
}

void FollowState::OnStateExit() {
    if (!InIdle(*character)) Send(*character, FSM::Event::Back_To_Idle);
}

StateName SearchState::GetTransitions() {
    CharacterAttack* a = character->characterAttack;
    if (!a) return StateName::Idle;
    if (!a->HasTarget()) a->Target = Hero(*parent).nearestEnemy;
    if (!a->HasTarget()) return StateName::Idle;
    return InRange(*character) ? StateName::Attack : StateName::Search;
}

void SearchState::OnStateUpdate(float) {
    CharacterBase* t = TargetOf(*character);
    if (t && !InRange(*character)) RunTo(*character, t->Position());
}

StateName AttackState::GetTransitions() {
    CharacterAttack* a = character->characterAttack;
    if (!a) return StateName::Idle;
    HeroAI& ai = Hero(*parent);
    CharacterBase* clear = clearTarget.get();
    if (!Perceived(ai, clear)) clearTarget = clear = nullptr;
    a->Target = clear ? clear : ai.nearestEnemy;
    return a->HasTarget() ? StateName::Attack : StateName::Idle;
}

void AttackState::OnStateEnter() {
    ai = &Hero(*parent);
    if (character->characterAttack) character->characterAttack->Target = ai->nearestEnemy;
    if (character->characterMove) character->characterMove->IsAutoRun = false;
    lineTimer = 0;
    lineBlocked = false;
    sideStep = 0;
    clearTarget = nullptr;
    Send(*character, FSM::Event::Back_To_Idle);
    if (character->characterAttack) character->characterAttack->StartShoot();
}

void AttackState::OnStateUpdate(float deltaTime) {
    CharacterBase* target = TargetOf(*character);
    CharacterAttack* a = character->characterAttack;
    CharacterMove* m = character->characterMove;
    if (!target || !a || !m) return;
    lineTimer -= deltaTime;
    if (lineTimer <= 0) {
        lineTimer = lineCheckPeriod;
        CheckLineOfFire(*target);
        target = TargetOf(*character);
        if (!target) return;
    }
    const engine::Vector3 own = character->Position();
    engine::Vector3 F{}, A{}, R{}, T{};
    CharacterBase* f = Followed(*character);
    if (f && m->FollowTargetDistance() > m->FollowDistance()) F = f->Position() - own;
    engine::Vector3 toTarget = target->Position() - own;
    toTarget.y = 0;
    if (!a->IsTargetOnAttackRange()) A = toTarget.normalized() * 1.3f;
    if (toTarget.length() < a->AttackRange * 0.2f) R = (toTarget * -1.0f).normalized();
    bool hold = false;
    // Behind an obstacle the target is no threat to back away from: the hero
    // has to close in round it to get a shot.
    R += KeepOff(Hero(*parent), *a, hold, lineBlocked ? target : nullptr);
    if (a->IsAttacking) {
        engine::Random& random = engine::shared_random();
        random.seed_from_millisecond(engine::wall_clock());
        const float r = random.value();
        float angle = 0;
        if (!isTurning) {
            timer = 0;
            isTurning = true;
            angle = r > turnRightChance ? 90.0f : (r < turnLeftChance ? -90.0f : 0.0f);
        }
        timer += deltaTime;
        if (timer < turnTime) {
            T = engine::Quaternion::euler({0, angle, 0}) * character->transform().forward().normalized();
            // Close to an enemy it keeps off, the hero holds its ground instead of
            // walking on toward it: it would step in and out of the back-off's
            // reach every other frame.
            if (hold) T = {};
        } else {
            isTurning = false;
            timer = 0;
        }
    }
    if (lineBlocked && toTarget.squared_length() > 0) {
        // Round the obstacle: sideways to the line of fire, and on toward the
        // target. The nav agent slides along what it touches.
        const engine::Vector3 ahead = toTarget.normalized();
        const engine::Vector3 left{-ahead.z, 0, ahead.x};
        T = left * (sideStepWeight * static_cast<float>(sideStep)) + ahead * approachWeight;
    }
    const engine::Vector3 sum = A + R + T + F;
    // Terms that cancel out leave no direction: stand, shooting. Leaving the
    // last direction would not do: the run goes on along it every frame.
    if (sum.squared_length() == 0) {
        if (!InIdle(*character)) Send(*character, FSM::Event::Back_To_Idle);
        return;
    }
    m->Move(sum.normalized());
}

engine::Vector3 AttackState::KeepOff(const HeroAI& perception, const CharacterAttack& own, bool& hold,
                                     const CharacterBase* skip) const {
    engine::Vector3 away{};
    hold = false;
    const engine::Vector3 at = character->Position();
    const float keepOff = own.AttackRange * keepOffShare;
    const float holdAt = own.AttackRange * holdShare;
    for (CharacterBase* enemy : perception.nearEnemies) {
        // The list is the last frame's: an enemy may have fallen since.
        if (!enemy || enemy == skip || !enemy->IsAlive()) continue;
        const CharacterAttack* theirs = enemy->characterAttack;
        // Only enemies that hit at all and whose reach the gun outreaches:
        // backing away from one that shoots as far does not spare the hero.
        if (!theirs || theirs->AttackRange <= 0 || theirs->AttackRange >= own.AttackRange) continue;
        engine::Vector3 from = at - enemy->Position();
        from.y = 0;
        const float radius = enemy->characterHealth ? enemy->characterHealth->BodyRadius : 0.0f;
        const float distance = from.length() - radius;
        if (distance < holdAt) hold = true;
        if (distance >= keepOff) continue;
        // Standing on the enemy leaves no way out of it: back along the facing.
        away += from.squared_length() > 0 ? from.normalized() : character->transform().forward() * -1.0f;
    }
    return away * keepOffWeight;
}

const engine::Collider* AttackState::LineBlocker(const CharacterBase& to) const {
    const engine::Vector3 from = character->CenterPosition();
    const engine::Vector3 d = to.CenterPosition() - from;
    const float length = d.length();
    if (length <= 0) return nullptr;
    const engine::Vector3 along = d * (1.0f / length);
    // The gun is held to one side and bullets have a size: a line that only
    // grazes a pillar's corner still loses shots on it. Three rays, the middle
    // one and one on each side at about the hand's offset.
    constexpr float kSide = 0.3f;  // metres
    engine::Vector3 side{-along.z, 0, along.x};
    if (side.squared_length() > 0) side = side.normalized() * kSide;
    for (const float s : {0.0f, 1.0f, -1.0f})
        // Characters on the way (allies, other monsters) are not obstacles to
        // walk round.
        if (const engine::Collider* hit = SceneHit(*character, from + side * s, along, length)) return hit;
    return nullptr;
}

void AttackState::CheckLineOfFire(CharacterBase& target) {
    CharacterAttack* a = character->characterAttack;
    const engine::Collider* blocker = LineBlocker(target);
    lineBlocked = blocker != nullptr;
    if (!lineBlocked) {
        sideStep = 0;
        return;
    }
    if (clearTarget.get() == &target) clearTarget = nullptr;
    constexpr float kStuck = 0.1f;  // metres in a check period: a step takes about 0.5
    const HeroAI& ai = Hero(*parent);
    const engine::Vector3 own = character->Position();
    for (CharacterBase* enemy : ai.nearEnemies) {
        if (!enemy || enemy == &target || !enemy->IsAlive()) continue;
        engine::Vector3 to = enemy->Position() - own;
        to.y = 0;
        const float radius = enemy->characterHealth ? enemy->characterHealth->BodyRadius : 0.0f;
        if (to.length() - radius >= a->AttackRange || LineBlocker(*enemy)) continue;
        clearTarget = enemy;
        a->Target = enemy;
        lineBlocked = false;
        sideStep = 0;
        return;
    }
    if (sideStep != 0) {
        // No headway since the last check: that side is shut (a wall or a
        // gap too narrow to pass): try the other one.
        engine::Vector3 moved = own - stepFrom;
        moved.y = 0;
        if (moved.length() < kStuck) sideStep = -sideStep;
        stepFrom = own;
        return;
    }
    stepFrom = own;
    // Go round on the side away from the obstacle's middle, unless a wall
    // stands right there and the other side is open.
    engine::Vector3 ahead = target.Position() - own;
    ahead.y = 0;
    if (ahead.squared_length() == 0) return;
    ahead = ahead.normalized();
    const engine::Vector3 left{-ahead.z, 0, ahead.x};
    engine::Vector3 middle = blocker->transform().position() - own;
    middle.y = 0;
    int side = middle.x * left.x + middle.z * left.z > 0 ? -1 : 1;
    constexpr float kRoom = 1.5f;  // metres: room for a step or two
    auto open = [&](int s) {
        return !SceneHit(*character, character->CenterPosition(), left * static_cast<float>(s), kRoom);
    };
    if (!open(side) && open(-side)) side = -side;
    sideStep = side;
}

void AttackState::OnStateExit() {
    CharacterAttack* a = character->characterAttack;
    if (a && a->IsAttacking) a->StopShoot(false);
}

CharacterBase* AttackState::FindRandomEnemyNearby() const {
    if (!ai || ai->nearEnemies.empty()) return nullptr;
    const int n = static_cast<int>(ai->nearEnemies.size());
    return ai->nearEnemies[static_cast<std::size_t>(engine::shared_random().range_int(0, n))];
}

}  // namespace Game::AI
