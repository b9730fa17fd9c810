#pragma once
// A weapon on a weapon object, with its two kinds: the bullet weapon fires a
// pooled bullet skill at a fixed rate from its fire points in turn, the
// projectile weapon keeps one long-lived projectile skill (a beam) alive
// while it fires. The damage of a shot is worked out when the bullet hits.
// Rates are per second, times are game-time seconds, ranges metres, critical
// rates percent. References to users, targets and transforms are weak.
#include <memory>
#include <vector>

#include "battle/characters/character_base.h"
#include "battle/skills/skill_args.h"
#include "engine/math/vector.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {
class AudioClip;
class AudioSource;
class Template;
}  // namespace engine

namespace GameClient {
class WeaponInfo;
}

namespace Game {

class SkillBase;
class CharacterWeapon;

// Clip indices of a weapon.
struct WeaponAnimation {
    int ShootClipIndex = 0;
    int RunClipIndex = 0;
    int StandClipIndex = 0;
    int WalkFowardClipIndex = 0;
    int WalkBackClipIndex = 0;
    int WalkRightClipIndex = 0;
    int WalkLeftClipIndex = 0;

    static void describe(engine::TypeBuilder<WeaponAnimation>& t);
};

class Weapon : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> BulletAudio;
    bool OverwriteShootPos = false;
    engine::Handle<engine::Transform> WeaponTr;
    engine::Vector3 ShootPos{}, ShootRot{};      // local position, Euler degrees while firing
    engine::Vector3 DisplayPos{}, DisplayRot{};  // the same when shown alone in menus
    // Factor on the model's own scale when shown alone: a menu preview frames
    // the weapon by itself, several times the size it has in a hand. Above 0.
    float DisplayScale = 1;
    std::shared_ptr<engine::Template> Bullet;
    float BulletSpeed = 20;
    WeaponAnimation Animation;
    std::vector<engine::Handle<engine::Transform>> FireEffects;
    std::vector<engine::Handle<engine::Transform>> FirePoints;
    float Damage = 1;  // per shot
    float FireRate = 10;
    float CritRate = 10;
    float ShootRange = 10;  // also the travel after which a bullet is removed
    bool ReloadAble = true;
    float ReloadTime = 1;

    std::shared_ptr<GameClient::WeaponInfo> weaponInfo;
    engine::Handle<CharacterBase> user;
    // Handed to every shot; shared with the caller of SetWeaponArgs.
    std::shared_ptr<SkillArgs> args = std::make_shared<SkillArgs>();
    engine::Handle<engine::AudioSource> audioSource;
    engine::Vector3 idlePos{}, ildeRot{};
    engine::Handle<CharacterBase> target;

    virtual void StopShooting(CharacterBase* user);
    virtual void Shoot(CharacterBase* user, CharacterBase* target);
    virtual void SetFireEffectActive(bool active);
    virtual void Reload() {}
    virtual float GetBulletFloatVal() const { return 0; }
    virtual bool NeedReload() const { return true; }
    virtual void UpdateWeapon() {}

    // Values of a record: the record gives damage per second, the weapon
    // holds damage per shot. A record's fire rate of 0 or less counts as 1
    // shot per second, so that neither the damage nor the interval divides by 0.
    void ApplyWeaponInfo(std::shared_ptr<GameClient::WeaponInfo> info, CharacterWeapon* user);
    // The shot arguments follow the weapon's rate and damage.
    void ApplyArgs();
    // A summoned unit's skill arguments become the weapon's (shared); an
    // Interval argument is the rate in shots per second. Null changes nothing.
    void SetWeaponArgs(std::shared_ptr<SkillArgs> args);

    // The attack component of the user, or null.
    CharacterAttack* UserAttack() const;
    // The shot interval; a rate of 0 or less fires once a second.
    float Interval() const { return FireRate > 0 ? 1.0f / FireRate : 1.0f; }

    static void describe(engine::TypeBuilder<Weapon>& t);

protected:
    void on_create() override;
    void on_enable() override { SetFireEffectActive(false); }
    // Spawns the bullet from a fire point with the weapon's arguments.
    SkillBase* SpawnBullet(engine::Transform* firePoint, CharacterBase* target, float destroyDistance);
};

class BulletWeapon : public Weapon {
public:
    int MaxBulletClipNumber = 100;
    bool AutoRotateFirePoint = false;
    bool RotationY = false;
    float GatherTime = 0;  // charge-up before the first shot after a start

    int BulletClipNumer = 0;
    float fireInvertal = 0;
    int firePointIndex = 0;
    std::vector<engine::Vector3> originFpRot;
    float nextFireTime = 0, nextGatherTime = 0;
    // The charge effect shown last, or none.
    engine::Handle<engine::Transform> gatherEffectTr;

    void StopShooting(CharacterBase* user) override;
    void Shoot(CharacterBase* user, CharacterBase* target) override;
    void Reload() override { BulletClipNumer = MaxBulletClipNumber; }
    float GetBulletFloatVal() const override;
    bool NeedReload() const override { return BulletClipNumer <= 0 && ReloadAble; }
    void UpdateWeapon() override;

    // Shots fired so far (for sound-free checks of the cadence).
    int ShotsFired = 0;

    static void describe(engine::TypeBuilder<BulletWeapon>& t);

protected:
    void on_create() override;

private:
    // The bullet template's charge effect, read once.
    struct GatherValues {
        bool read = false, use = false;
        std::shared_ptr<engine::Template> effect;
        float destroyTime = 0;
    } gather;
    void ReadBulletTemplate();
    // The charge effect shown last goes back to its pool and is forgotten.
    void ReturnGatherEffect();
};

class ProjectileWeapon : public Weapon {
public:
    float PowerTime = 20;  // seconds of firing before the weapon is empty
    float shootTimer = 0;
    engine::Handle<SkillBase> projectileSkill;

    void StopShooting(CharacterBase* user) override;
    void Shoot(CharacterBase* user, CharacterBase* target) override;
    void Reload() override { shootTimer = 0; }
    float GetBulletFloatVal() const override { return PowerTime > 0 ? 1 - shootTimer / PowerTime : 0; }
    bool NeedReload() const override { return shootTimer >= PowerTime && ReloadAble; }
    void UpdateWeapon() override;

    static void describe(engine::TypeBuilder<ProjectileWeapon>& t);

protected:
    void on_create() override;
};

}  // namespace Game
