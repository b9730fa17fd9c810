#pragma once
// The parts of a skill object that start buffs on the characters the skill
// affects through its affect slot. BuffTime and Value are set on the
// template; the skill's arguments (ContinueTime, BuffValue) overwrite them
// and the part keeps the last ones (the skill object is pooled).
#include <memory>

#include "battle/skills/skill_effects.h"
#include "engine/math/curve.h"
#include "engine/render/material.h"

namespace engine {
class Template;
}

namespace Game {

class CharacterBuff;

class SkillBuffBase : public SkillAffectPart {
public:
    float BuffTime = 0;  // seconds; 0 or less is endless
    float Value = 0;
    std::shared_ptr<engine::Template> Effect;

    static void describe(engine::TypeBuilder<SkillBuffBase>& t);

protected:
    void HandleSkillAffect(CharacterBase* character) override;
    // Reads the skill's arguments first (the sprint does not).
    virtual bool ReadsArgs() const { return true; }
    virtual void StartOn(CharacterBuff& buffs) = 0;
    const engine::Template* EffectTemplate() const { return Effect.get(); }
};

#define GAME_SKILL_BUFF(Name) \
    class Name : public SkillBuffBase { \
    public: \
        static void describe(engine::TypeBuilder<Name>& t); \
\
    protected: \
        void StartOn(CharacterBuff& buffs) override; \
    };

GAME_SKILL_BUFF(SkillBuffAttackPowerUp)
GAME_SKILL_BUFF(SkillBuffAttackSpeedUp)
GAME_SKILL_BUFF(SkillBuffFreeze)
GAME_SKILL_BUFF(SkillBuffHealthUp)
GAME_SKILL_BUFF(SkillBuffInvincible)
GAME_SKILL_BUFF(SkillBuffMoveSpeedUp)
#undef GAME_SKILL_BUFF

class SkillBuffSprint : public SkillBuffBase {
public:
    static void describe(engine::TypeBuilder<SkillBuffSprint>& t);

protected:
    bool ReadsArgs() const override { return false; }
    void StartOn(CharacterBuff& buffs) override;
};

class SkillBuffAttackSpeedUpAround : public SkillBuffBase {
public:
    float Range = 5;  // metres
    std::shared_ptr<engine::Template> ChildEffect;
    static void describe(engine::TypeBuilder<SkillBuffAttackSpeedUpAround>& t);

protected:
    void StartOn(CharacterBuff& buffs) override;
};

class SkillBuffCureAround : public SkillBuffBase {
public:
    float Interval = 1;  // seconds between pulses
    float Range = 5;     // metres
    std::shared_ptr<engine::Template> ChildBuffEffect;
    static void describe(engine::TypeBuilder<SkillBuffCureAround>& t);

protected:
    void StartOn(CharacterBuff& buffs) override;
};

class SkillBuffMoveSpeedUpAround : public SkillBuffBase {
public:
    float Range = 5;  // metres
    std::shared_ptr<engine::Template> ChildBuffEffect;
    static void describe(engine::TypeBuilder<SkillBuffMoveSpeedUpAround>& t);

protected:
    void StartOn(CharacterBuff& buffs) override;
};

// Adds a fading material to the affected character.
class SkillBuffAddMaterial : public SkillAffectPart {
public:
    float Time = 0;
    engine::MaterialPtr Material;
    engine::Curve FadeOutCurve;
    float FadeOutTime = 0;
    static void describe(engine::TypeBuilder<SkillBuffAddMaterial>& t);

protected:
    void HandleSkillAffect(CharacterBase* character) override;
};

// Makes the affected character spawn `Skill` (with this skill's arguments) when it dies.
class SkillBuffUseSkillOnDead : public SkillAffectPart {
public:
    float BuffTime = 0;
    std::shared_ptr<engine::Template> Skill;
    static void describe(engine::TypeBuilder<SkillBuffUseSkillOnDead>& t);

protected:
    void HandleSkillAffect(CharacterBase* character) override;
};

}  // namespace Game
