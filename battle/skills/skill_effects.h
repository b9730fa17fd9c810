#pragma once
// The effect parts of a skill object: they act on the characters handed to
// their affect slot (none: nothing) — damage (the road of every hit in the
// game), cure, knock-back, revival, a change of animation speed — and a sound
// played at spawn.
#include <memory>

#include "battle/skills/skill_base.h"
#include "engine/math/curve.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game {

// Base of the parts that listen on one slot.
class SkillAffectPart : public SkillEffectBase {
public:
    SkillAffectIndex AffectIndex = SkillAffectIndex::AffectIndex_1;

    static void describe(engine::TypeBuilder<SkillAffectPart>& t);

protected:
    void on_create() override;
    virtual void HandleSkillAffect(CharacterBase* character) = 0;
    CharacterBase* User() const;
};

class SkillDamage : public SkillAffectPart {
public:
    int Damage = 0;
    bool CauseHit = true;
    bool ShowCritHitEffect = false;
    engine::Vector3 knockBackDir{};

    // How far a staggered target is pushed from the user (metres).
    static constexpr float kStaggerPush = 0.2f;

    virtual void HandleSkillDamage(CharacterBase* character) { AffectDamage(character); }
    void AffectDamage(CharacterBase* character);

    static void describe(engine::TypeBuilder<SkillDamage>& t);

protected:
    void HandleSkillAffect(CharacterBase* character) override { HandleSkillDamage(character); }
};

class SkillCure : public SkillAffectPart {
public:
    float CurePower = 0;
    bool Precentage = true;

    // The amount a cure of `power` gives a character with `maxHp`.
    static int Amount(float power, bool percentage, int maxHp);
    static void describe(engine::TypeBuilder<SkillCure>& t);

protected:
    void HandleSkillAffect(CharacterBase* character) override;
};

class SkillKickBack : public SkillAffectPart {
public:
    float Distance = 0;
    engine::Vector3 knockBackDir{};
    static void describe(engine::TypeBuilder<SkillKickBack>& t);

protected:
    void HandleSkillAffect(CharacterBase* character) override;
};

class SkillRevive : public SkillAffectPart {
public:
    static void describe(engine::TypeBuilder<SkillRevive>& t);

protected:
    void HandleSkillAffect(CharacterBase* character) override;
};

// Changes the animator speed of one character for ChangeTime seconds. The
// speed it found is given back when the change ends, when another character
// takes it over and when the skill goes back to its pool early.
class SkillChangeAnimationSpeed : public SkillAffectPart {
public:
    float ChangeTime = 0;
    bool UseCurve = false;
    float Speed = 1;
    engine::Curve SpeedCurve;
    float timer = 0;
    bool started = false;
    engine::Handle<CharacterBase> character;
    float originSpeed = 1;

    static void describe(engine::TypeBuilder<SkillChangeAnimationSpeed>& t);

protected:
    void HandleSkillAffect(CharacterBase* c) override;
    void on_update() override;
    void on_disable() override { Restore(); }

private:
    void Restore();
};

// A sound at spawn (or after a delay), through the object's own source.
class SkillAudioAtSpawn : public SkillEffectBase {
public:
    bool Delay = false;
    bool Loop = false;
    float DelayTime = 0;
    std::shared_ptr<engine::AudioClip> Audio;
    float delayTimer = 0;
    bool startedTimer = false;
    engine::Handle<engine::AudioSource> audioSource;

    virtual void HandlePlayAudio();
    static void describe(engine::TypeBuilder<SkillAudioAtSpawn>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
    void on_disable() override;

private:
    void Play();
};

}  // namespace Game
