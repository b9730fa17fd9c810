#pragma once
// The buff kinds a character carries besides invincibility. Each keeps the
// values its start changed and gives them back at its stop. Percentages
// raise a quantity by the factor p / 100 + 1 (50 gives 1.5, -20 gives 0.8).
#include <memory>

#include "battle/buffs/buff_base.h"
#include "engine/math/curve.h"
#include "engine/render/material.h"

namespace Game {

class SkillArgs;

// p / 100 + 1.
inline float PercentFactor(float percent) { return percent / 100.0f + 1.0f; }

// Attack rate (and, on a unit that is not a hero, the animator's
// "attackSpeed") scaled by the percentage.
class BuffAttackSpeedUp : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    using BuffBaseWithEffect::Start;
    bool Start(float buffTime, const engine::Template* effect, float upPercentage);
    float originAttackRate = 0, originAnimatorSpeed = 0;

protected:
    void OnStop() override;
};

// Run and walk speed and the animator's "moveSpeed" scaled by the percentage.
class BuffMoveSpeedUp : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    using BuffBaseWithEffect::Start;
    bool Start(float buffTime, const engine::Template* effect, float upPercentage);
    float originAnimatorSpeed = 0, originRunSpeed = 0, originWalkSpeed = 0;

protected:
    void OnStop() override;
};

// Animator stopped and the unit halted until the stop.
class BuffFreeze : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    bool Start(float time, const engine::Template* effect) override;
    float originSpeed = 1;

protected:
    void OnStop() override;
};

// An extra material on the character's renderer whose "_Color" alpha follows
// the fade curve over the run's last `fadeOutTime` seconds.
class BuffAddMaterial : public BuffBase {
public:
    using BuffBase::BuffBase;
    using BuffBase::Start;
    bool Start(float time, const engine::MaterialPtr& newMat, float fadeTime, const engine::Curve& fadeCurve);
    void BuffUpdate(float dt) override;

    engine::MaterialPtr newMaterial;
    std::vector<engine::MaterialPtr> originMats;
    engine::Curve fadeOutCurve;
    engine::MaterialPtr currentFreezeMat;
    float fadeOutTime = 0;
    float fadeOutTimer = 0;

protected:
    void OnStop() override;
};

// While it runs, the owner's death spawns the skill with the kept arguments.
class BuffUseSkillOnDead : public BuffBase {
public:
    using BuffBase::BuffBase;
    using BuffBase::Start;
    bool Start(float buffTime, const engine::Template* skill, std::shared_ptr<SkillArgs> args);
    // Called by the health's death handling before the buffs are stopped.
    void OnOwnerDying();

    const engine::Template* skill = nullptr;
    std::shared_ptr<SkillArgs> skillArgs;
};

// The pulse of the timed kinds: t += dt; when n < t, pulse and n = t + d.
// n starts equal to t, so the first pulse comes on the first tick.
struct BuffPulse {
    float timer = 0, next = 0;
    void Reset(float clock) { timer = next = clock; }
    bool Step(float dt, float interval);
};

// Cures ceil(power % of MaxHP) every `cureInterval` seconds.
class BuffCureInterval : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    using BuffBaseWithEffect::Start;
    bool Start(float time, const engine::Template* effect, float power, float interval);
    void BuffUpdate(float dt) override;
    float cureInterval = 0, power = 0;
    BuffPulse pulse;
};

// Cure aura: the owner's own cure interval plus, each interval, a cure
// interval for every other same-team unit in range.
class BuffCureAround : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    using BuffBaseWithEffect::Start;
    bool Start(float time, const engine::Template* effect, float power, float interval, float range,
               const engine::Template* childBuffect);
    void BuffUpdate(float dt) override;
    float interval = 0, power = 0, Range = 0;
    const engine::Template* childBuffEffect = nullptr;
    BuffPulse pulse;
};

// Shows its effect only.
class BuffHealthUp : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    using BuffBaseWithEffect::Start;
    bool Start(float time, const engine::Template* effect, float /*power*/) {
        return BuffBaseWithEffect::Start(time, effect);
    }
};

// Shows its effect only; no character carries one.
class BuffSlow : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    using BuffBaseWithEffect::Start;
    bool Start(float time, const engine::Template* effect, float /*slowPercentage*/) {
        return BuffBaseWithEffect::Start(time, effect);
    }
};

// Attack power (of a unit with an attack) raised by the percentage, rounded up.
// A resume takes the value at that moment as the one the stop restores.
class BuffAttackPowerUp : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    using BuffBaseWithEffect::Start;
    bool Start(float time, const engine::Template* buffect, float upPercentage);
    void BuffResume() override;
    float originDamage = 0, upPercentage = 0;

protected:
    void OnStop() override;
};

// Attack speed aura: the owner's own attack speed up plus, each second, one
// second of it for every other same-team unit in range.
class BuffAttackSpeedUpAround : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    using BuffBaseWithEffect::Start;
    bool Start(float time, const engine::Template* effect, float power, float range,
               const engine::Template* childEffect);
    void BuffUpdate(float dt) override;
    float Range = 0, interval = 1, speedUpPower = 0;
    const engine::Template* childEffect = nullptr;
    BuffPulse pulse;
};

// Moves the character forward at `speed` metres per second, along the navmesh.
class BuffSprint : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    using BuffBaseWithEffect::Start;
    bool Start(float buffTime, const engine::Template* effect, float speed);
    void BuffUpdate(float dt) override;
    float speed = 0;
};

}  // namespace Game

namespace GameClient {

// Move speed aura: the owner's own move speed up plus, each second, one
// second of it for every other same-team unit in range.
class BuffMoveSpeedUpAround : public Game::BuffBaseWithEffect {
public:
    using Game::BuffBaseWithEffect::BuffBaseWithEffect;
    using Game::BuffBaseWithEffect::Start;
    bool Start(float time, const engine::Template* effect, float power, float range,
               const engine::Template* childBuffEffect);
    void BuffUpdate(float dt) override;
    float Range = 0, speedPower = 0, updateInterval = 1;
    const engine::Template* childBuffEffect = nullptr;
    Game::BuffPulse pulse;
};

}  // namespace GameClient
