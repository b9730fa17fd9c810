#pragma once
// The AI of a hero driven by the computer: a small state machine above the
// character's action state machine. It idles beside the hero it follows,
// runs after it when it falls behind, searches for and closes in on the
// nearest enemy, and fights it while weaving. State decisions use the
// perception of the previous frame. The main hero, which follows nobody, leads
// when handed to the AI: from idle it searches for the nearest enemy itself.
#include <map>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/handle.h"

namespace engine {
class Collider;
}

namespace Game {
class CharacterAttack;
class CharacterBase;
}

namespace Game::AI {

enum class StateName : int { Attack = 0, Follow = 1, Idle = 2, Flee = 3, Search = 4 };

class AIBase;
class HeroAI;

class StateBase {
public:
    explicit StateBase(AIBase& owner);
    virtual ~StateBase() = default;
    virtual StateName GetTransitions() = 0;
    virtual void OnStateEnter() {}
    virtual void OnStateUpdate(float /*deltaTime*/) {}
    virtual void OnStateExit() {}
    virtual const char* TypeName() const = 0;

    AIBase* parent;
    CharacterBase* character;
};

class AIBase {
public:
    explicit AIBase(CharacterBase& c) : character(&c) {}
    virtual ~AIBase() = default;
    virtual void UpdatePreception() = 0;
    // The current state's update, then its transition.
    virtual void UpdateState(float deltaTime);

    CharacterBase* character;
    std::map<StateName, std::unique_ptr<StateBase>> StateDict;
    StateName CurrentStateName = StateName::Idle;
    StateBase* CurrentState = nullptr;
};

class HeroAI : public AIBase {
public:
    explicit HeroAI(CharacterBase& c);
    void UpdatePreception() override;

    CharacterBase* nearestEnemy = nullptr;
    std::vector<CharacterBase*> nearEnemies;
    CharacterBase* nearesetAlly = nullptr;
    std::vector<CharacterBase*> nearestAllies;
};

class IdleState : public StateBase {
public:
    using StateBase::StateBase;
    StateName GetTransitions() override;
    const char* TypeName() const override { return "Game.AI.IdleState"; }
};

class FollowState : public StateBase {
public:
    using StateBase::StateBase;
    StateName GetTransitions() override;
    void OnStateUpdate(float deltaTime) override;
    void OnStateExit() override;
    const char* TypeName() const override { return "Game.AI.FollowState"; }
};

class SearchState : public StateBase {
public:
    using StateBase::StateBase;
    StateName GetTransitions() override;
    void OnStateUpdate(float deltaTime) override;
    const char* TypeName() const override { return "Game.AI.SearchState"; }
};

class FleeState : public StateBase {
public:
    using StateBase::StateBase;
    StateName GetTransitions() override { return StateName::Attack; }
    const char* TypeName() const override { return "Game.AI.FleeState"; }
};

// Fights the nearest enemy: approaches when out of range, backs off when too
// close, keeps up with the followed hero and weaves sideways at the start of
// each turn period while shooting. It keeps the enemies its gun outreaches
// (melee monsters) beyond a share of the gun's reach: it still hits them
// there, and they have to close in to hit it. Near that distance it holds
// its ground rather than walk on toward them. A few times a second it checks
// the line of fire to its target against the scene's props and walls: when
// one stands in the way it turns to another enemy in reach with a clear line,
// else it walks sideways around the obstacle toward its target.
class AttackState : public StateBase {
public:
    using StateBase::StateBase;
    StateName GetTransitions() override;
    void OnStateEnter() override;
    void OnStateUpdate(float deltaTime) override;
    void OnStateExit() override;
    const char* TypeName() const override { return "Game.AI.AttackState"; }
    CharacterBase* FindRandomEnemyNearby() const;
    // The back-off from the enemies of `perception` that `own`'s reach
    // outreaches and that stand (less their body radius) within
    // keepOffShare x own.AttackRange: the sum of the horizontal directions away
    // from each, times keepOffWeight. Zero when none is that close. `hold`:
    // one of those enemies stands within holdShare x own.AttackRange.
    // `skip` (if any) is left out.
    engine::Vector3 KeepOff(const HeroAI& perception, const CharacterAttack& own, bool& hold,
                            const CharacterBase* skip = nullptr) const;
    // A scene collider (not a character's) between this hero's centre and
    // `to`'s, on the line or 0.3 m to either side of it; nullptr when the line
    // of fire is clear.
    const engine::Collider* LineBlocker(const CharacterBase& to) const;
    // Checks the line to the target now: on a blocked line, picks another
    // enemy in reach with a clear line, else the side to step to.
    void CheckLineOfFire(CharacterBase& target);

    HeroAI* ai = nullptr;
    float turnLeftChance = 0.4f, turnRightChance = 0.6f;
    bool isTurning = false;
    float turnTime = 3;  // seconds of one turn period
    float timer = 0;
    // Half the reach: out of a melee monster's reach (at most 2.2 m plus the
    // bodies) with every hero gun (6-11.5 m), and well inside the gun's.
    float keepOffShare = 0.5f;
    // Each enemy too close outweighs the follow term's pull of up to 2 m
    // (the followed hero at the follow distance plus a step).
    float keepOffWeight = 2.0f;
    // Within this share of the reach of an enemy it keeps off, the hero stops
    // walking on toward its target (the turn term's push along the facing):
    // between the two distances it stands and shoots.
    float holdShare = 0.6f;
    // Seconds between line-of-fire checks: a ray or two, a few times a second.
    float lineCheckPeriod = 0.25f;
    float lineTimer = 0;
    bool lineBlocked = false;
    // While the line is blocked: +1 steps to the left of the line to the
    // target, -1 to the right. Kept until the line clears, so the hero goes
    // round the obstacle on one side instead of dithering in front of it.
    int sideStep = 0;
    // Where the hero stood at the last check while stepping round.
    engine::Vector3 stepFrom{};
    // The enemy shot at instead of the nearest one, whose line is blocked;
    // used only while it is in the perception's list and alive. Weak: the
    // enemy may be destroyed between two frames.
    engine::Handle<CharacterBase> clearTarget;
    // The pull sideways around an obstacle and the one toward the target:
    // together they walk the hero round a pillar in a second or two.
    float sideStepWeight = 2.0f;
    float approachWeight = 1.0f;
};

}  // namespace Game::AI
