/*
 * Turns a skill's hit on a character into a buff on that character. For most parts
 * SkillBuffBase::HandleSkillAffect settles the duration and value, then calls the part's StartOn,
 * which picks the buff and passes the arguments in its order. The material and death-skill parts
 * handle the hit themselves and take their durations from their own fields. The describe functions
 * register the fields with the engine's type system. The result of a buff's Start is not looked
 * at, so a refused start passes silently.
 */
#include "battle/buffs/skill_buffs.h"

#include "battle/buffs/character_buff.h"
#include "battle/skills/skill_args.h"
#include "battle/skills/skill_base.h"
#include "engine/render/render_types.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"

namespace Game {

void SkillBuffBase::HandleSkillAffect(CharacterBase* character) {
    if (!character || !character->characterBuff) return;
    // Arguments carried by the skill win over the part's own fields, each one only if present.
    // They are written into BuffTime and Value, so they stay in place for later characters this
    // part affects.
    if (ReadsArgs()) {
        const SkillBase* s = Skill();
        if (const SkillArgs* args = s ? s->skillInfo.Args.get() : nullptr) {
            if (args->Contains(SkillArgsType::ContinueTime)) BuffTime = args->GetArgs(SkillArgsType::ContinueTime);
            if (args->Contains(SkillArgsType::BuffValue)) Value = args->GetArgs(SkillArgsType::BuffValue);
        }
    }
    StartOn(*character->characterBuff);
}

void SkillBuffBase::describe(engine::TypeBuilder<SkillBuffBase>& t) {
    t.base<SkillAffectPart>()
        .field("BuffTime", &SkillBuffBase::BuffTime)
        .field("Value", &SkillBuffBase::Value)
        .field("Effect", &SkillBuffBase::Effect);
}

void SkillBuffAttackPowerUp::StartOn(CharacterBuff& b) {
    b.buffAttackPowerUp->Start(BuffTime, EffectTemplate(), Value);
}
void SkillBuffAttackSpeedUp::StartOn(CharacterBuff& b) {
    b.buffAttackSpeedUp->Start(BuffTime, EffectTemplate(), Value);
}
// Value has no meaning for a freeze and is not passed on; the same holds for invincibility.
void SkillBuffFreeze::StartOn(CharacterBuff& b) { b.buffFreeze->Start(BuffTime, EffectTemplate()); }
// Value is passed, but this buff's Start ignores it.
void SkillBuffHealthUp::StartOn(CharacterBuff& b) { b.buffHealthUp->Start(BuffTime, EffectTemplate(), Value); }
void SkillBuffInvincible::StartOn(CharacterBuff& b) { b.buffInvincible->Start(BuffTime, EffectTemplate()); }
void SkillBuffMoveSpeedUp::StartOn(CharacterBuff& b) { b.buffMoveSpeedUp->Start(BuffTime, EffectTemplate(), Value); }
// Here Value is a speed in metres per second, not a percentage.
void SkillBuffSprint::StartOn(CharacterBuff& b) { b.buffSprint->Start(BuffTime, EffectTemplate(), Value); }
void SkillBuffAttackSpeedUpAround::StartOn(CharacterBuff& b) {
    // The aura keeps the child template as a plain pointer for its later pulses and does not own
    // it.
    b.buffAttackSpeedUpAround->Start(BuffTime, EffectTemplate(), Value, Range, ChildEffect.get());
}
void SkillBuffCureAround::StartOn(CharacterBuff& b) {
    // Value is the percentage of MaxHP per cure, and Interval is both the gap between pulses and
    // the length of each ally's run. Interval comes before Range; both are numbers, so swapping
    // them would still compile.
    b.buffCureAround->Start(BuffTime, EffectTemplate(), Value, Interval, Range, ChildBuffEffect.get());
}
void SkillBuffMoveSpeedUpAround::StartOn(CharacterBuff& b) {
    b.buffMoveSpeedAround->Start(BuffTime, EffectTemplate(), Value, Range, ChildBuffEffect.get());
}

// For parts that add no registered fields to those of SkillBuffBase. The auras below write theirs
// out because they have a range and a child effect.
#define GAME_PLAIN_DESCRIBE(Name) \
    void Name::describe(engine::TypeBuilder<Name>& t) { t.base<SkillBuffBase>(); }
GAME_PLAIN_DESCRIBE(SkillBuffAttackPowerUp)
GAME_PLAIN_DESCRIBE(SkillBuffAttackSpeedUp)
GAME_PLAIN_DESCRIBE(SkillBuffFreeze)
GAME_PLAIN_DESCRIBE(SkillBuffHealthUp)
GAME_PLAIN_DESCRIBE(SkillBuffInvincible)
GAME_PLAIN_DESCRIBE(SkillBuffMoveSpeedUp)
GAME_PLAIN_DESCRIBE(SkillBuffSprint)
#undef GAME_PLAIN_DESCRIBE

void SkillBuffAttackSpeedUpAround::describe(engine::TypeBuilder<SkillBuffAttackSpeedUpAround>& t) {
    t.base<SkillBuffBase>()
        .field("Range", &SkillBuffAttackSpeedUpAround::Range)
        .field("ChildEffect", &SkillBuffAttackSpeedUpAround::ChildEffect);
}

void SkillBuffCureAround::describe(engine::TypeBuilder<SkillBuffCureAround>& t) {
    t.base<SkillBuffBase>()
        .field("Interval", &SkillBuffCureAround::Interval)
        .field("Range", &SkillBuffCureAround::Range)
        .field("ChildBuffEffect", &SkillBuffCureAround::ChildBuffEffect);
}

void SkillBuffMoveSpeedUpAround::describe(engine::TypeBuilder<SkillBuffMoveSpeedUpAround>& t) {
    t.base<SkillBuffBase>()
        .field("Range", &SkillBuffMoveSpeedUpAround::Range)
        .field("ChildBuffEffect", &SkillBuffMoveSpeedUpAround::ChildBuffEffect);
}

void SkillBuffAddMaterial::HandleSkillAffect(CharacterBase* character) {
    // A null Material still starts the buff, with nothing added to the renderer. FadeOutCurve is
    // read in seconds from the start of the fade.
    if (character && character->characterBuff)
        character->characterBuff->buffAddMaterial->Start(Time, Material, FadeOutTime, FadeOutCurve);
}

void SkillBuffAddMaterial::describe(engine::TypeBuilder<SkillBuffAddMaterial>& t) {
    t.base<SkillAffectPart>()
        .field("Time", &SkillBuffAddMaterial::Time)
        .field("Material", &SkillBuffAddMaterial::Material)
        .field("FadeOutCurve", &SkillBuffAddMaterial::FadeOutCurve)
        .field("FadeOutTime", &SkillBuffAddMaterial::FadeOutTime);
}

void SkillBuffUseSkillOnDead::HandleSkillAffect(CharacterBase* character) {
    if (!character || !character->characterBuff) return;
    // Qualified because the field named Skill, the template to spawn, hides the inherited function
    // that returns the running skill.
    const SkillBase* s = SkillEffectBase::Skill();
    // Passes on the running skill's own arguments, so the skill spawned at death uses the same
    // set. With no running skill they are null.
    character->characterBuff->buffUseSkillOnDead->Start(BuffTime, Skill.get(), s ? s->skillInfo.Args : nullptr);
}

void SkillBuffUseSkillOnDead::describe(engine::TypeBuilder<SkillBuffUseSkillOnDead>& t) {
    t.base<SkillAffectPart>()
        .field("BuffTime", &SkillBuffUseSkillOnDead::BuffTime)
        .field("Skill", &SkillBuffUseSkillOnDead::Skill);
}

}  // namespace Game
