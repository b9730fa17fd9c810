/*
 * Implements the common weapon and two ways of firing. Shoot records user and target and may move
 * the weapon into its shooting pose, UpdateWeapon does the work of a frame, and StopShooting
 * undoes the pose and effects. BulletWeapon fires from UpdateWeapon on a timer, cycling through
 * its fire points, whereas ProjectileWeapon spawns one skill in Shoot and holds it until
 * StopShooting. Both spawn through SpawnBullet, which hands the weapon's shared args to the skill.
 */
#include "battle/combat/weapon.h"

#include <cmath>

#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/skill_template_values.h"
#include "battle/skills/pool.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_course_parts.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

void WeaponAnimation::describe(engine::TypeBuilder<WeaponAnimation>& t) {
    t.field("ShootClipIndex", &WeaponAnimation::ShootClipIndex)
        .field("RunClipIndex", &WeaponAnimation::RunClipIndex)
        .field("StandClipIndex", &WeaponAnimation::StandClipIndex)
        .field("WalkFowardClipIndex", &WeaponAnimation::WalkFowardClipIndex)
        .field("WalkBackClipIndex", &WeaponAnimation::WalkBackClipIndex)
        .field("WalkRightClipIndex", &WeaponAnimation::WalkRightClipIndex)
        .field("WalkLeftClipIndex", &WeaponAnimation::WalkLeftClipIndex);
}

// ---- weapon -----------------------------------------------------------------------

void Weapon::on_create() {
    // An audio source that is already assigned wins over the one on the object.
    if (audioSource.empty()) audioSource = get_component<engine::AudioSource>();
    if (engine::AudioSource* source = audioSource.get()) {
        source->set_volume(static_cast<float>(Services().MusicVolume()));
        Services().AddSceneSource(*source);
        source->set_spatial_blend(1);
        source->set_min_distance(8);
    }
}

// Null when the user no longer exists or has no attack component, so callers check it.
CharacterAttack* Weapon::UserAttack() const {
    CharacterBase* u = user.get();
    return u ? u->characterAttack : nullptr;
}

void Weapon::Shoot(CharacterBase* by, CharacterBase* at) {
    user = by;
    target = at;
    if (OverwriteShootPos) {
        if (engine::Transform* tr = WeaponTr.get()) {
            // The idle pose is saved before it is overwritten; StopShooting puts it back.
            ildeRot = tr->local_euler_angles();
            idlePos = tr->local_position();
            tr->set_local_euler_angles(ShootRot);
            tr->set_local_position(ShootPos);
        }
    }
}

void Weapon::StopShooting(CharacterBase*) {
    // The attack component calls this before it clears its attacking flag.
    CharacterAttack* attack = UserAttack();
    // Outside an attack the pose is left alone, so a stray stop does not write back an old idle
    // pose.
    if (OverwriteShootPos && attack && attack->IsAttacking) {
        if (engine::Transform* tr = WeaponTr.get()) {
            tr->set_local_position(idlePos);
            tr->set_local_euler_angles(ildeRot);
        }
    }
}

void Weapon::SetFireEffectActive(bool active) {
    for (const auto& e : FireEffects)
        if (engine::Transform* tr = e.get()) tr->object().set_active(active);
}

void Weapon::ApplyWeaponInfo(std::shared_ptr<GameClient::WeaponInfo> info, CharacterWeapon* by) {
    if (!info) return;
    // The rate divides the damage below, so 0 or less becomes 1.
    FireRate = info->FireRate > 0 ? info->FireRate : 1.0f;
    CritRate = info->CritRate;
    ShootRange = info->ShootRange;
    // Damage is per shot: 100 at 3 shots per second gives 33.
    Damage = std::floor(static_cast<float>(info->Damge) / FireRate);
    if (info->Data) BulletSpeed = static_cast<float>(info->Data->BulletSpeed);
    weaponInfo = std::move(info);
    user = by;
    // Runs last because the arguments are computed from the fields set above.
    ApplyArgs();
}

void Weapon::ApplyArgs() {
    args->SetArgs(SkillArgsType::Interval, Interval());
    args->SetArgs(SkillArgsType::Damage, Damage);
}

// Replaces the argument set that later bullets carry. Values the new set lacks stay as they are on
// the weapon, and a null set changes nothing.
void Weapon::SetWeaponArgs(std::shared_ptr<SkillArgs> given) {
    if (!given) return;
    args = std::move(given);
    if (args->Contains(SkillArgsType::Interval)) FireRate = args->GetArgs(SkillArgsType::Interval);
    if (args->Contains(SkillArgsType::Damage)) Damage = std::floor(args->GetArgs(SkillArgsType::Damage));
    if (args->Contains(SkillArgsType::CritRate)) CritRate = args->GetArgs(SkillArgsType::CritRate);
}

// Returns null without a bullet template or when the spawn yields no skill. The weapon's
// BulletSpeed replaces the speed of the skill's Move, if it has one.
SkillBase* Weapon::SpawnBullet(engine::Transform* firePoint, CharacterBase* at, float destroyDistance) {
    if (!Bullet) return nullptr;
    SkillInfo info(transform().position(), transform().rotation(), firePoint, user.get(), at, true, args,
                   Services().CharacterLayer(), false);
    info.DestroyDistance = destroyDistance;
    SkillBase* skill = SkillBase::SpawnSkill(*Bullet, std::move(info));
    if (skill)
        if (Move* move = skill->get_component<Move>()) move->Speed = {0, 0, BulletSpeed};
    return skill;
}

// Field names are strings of their own, so renaming a member does not rename its field.
void Weapon::describe(engine::TypeBuilder<Weapon>& t) {
    t.field("BulletAudio", &Weapon::BulletAudio)
        .field("OverwriteShootPos", &Weapon::OverwriteShootPos)
        .field("WeaponTr", &Weapon::WeaponTr)
        .field("ShootPos", &Weapon::ShootPos)
        .field("ShootRot", &Weapon::ShootRot)
        .field("DisplayPos", &Weapon::DisplayPos)
        .field("DisplayRot", &Weapon::DisplayRot)
        .field("DisplayScale", &Weapon::DisplayScale)
        .field("Bullet", &Weapon::Bullet)
        .field("BulletSpeed", &Weapon::BulletSpeed)
        .field("Animation", &Weapon::Animation)
        .field("FireEffects", &Weapon::FireEffects)
        .field("FirePoints", &Weapon::FirePoints)
        .field("Damage", &Weapon::Damage)
        .field("FireRate", &Weapon::FireRate)
        .field("CritRate", &Weapon::CritRate)
        .field("ShootRange", &Weapon::ShootRange)
        .field("ReloadAble", &Weapon::ReloadAble)
        .field("ReloadTime", &Weapon::ReloadTime)
        .field("audioSource", &Weapon::audioSource);
}

// ---- bullet weapon ----------------------------------------------------------------

void BulletWeapon::on_create() {
    Weapon::on_create();
    BulletClipNumer = MaxBulletClipNumber;
    ReloadAble = false;
    originFpRot.clear();
    // An empty fire point still gets an entry, which keeps the indexes equal to those of
    // FirePoints.
    for (const auto& fp : FirePoints) originFpRot.push_back(fp.get() ? fp->local_euler_angles() : engine::Vector3{});
}

float BulletWeapon::GetBulletFloatVal() const {
    // The casts avoid integer division: 15 of 30 gives 0.5, not 0. A clip size of 0 reads as
    // empty.
    return MaxBulletClipNumber > 0 ? static_cast<float>(BulletClipNumer) / static_cast<float>(MaxBulletClipNumber) : 0;
}

void BulletWeapon::Shoot(CharacterBase* by, CharacterBase* at) {
    Weapon::Shoot(by, at);
    const float now = time().time();
    // Delays the first shot by GatherTime but never shortens a running interval. At time 10 with a
    // GatherTime of 0.5, a next shot due at 10.2 moves to 10.5, while one due at 11 stays, so
    // releasing and pressing again gains no shots.
    if (nextFireTime < now + GatherTime) nextFireTime = now + GatherTime;
    nextGatherTime = now;
}

void BulletWeapon::StopShooting(CharacterBase* by) {
    Weapon::StopShooting(by);
    SetFireEffectActive(false);
    ReturnGatherEffect();
}

void BulletWeapon::ReadBulletTemplate() {
    // Read once per weapon, as reading spawns an instance. Without a bullet the flag stays unset,
    // so one assigned later is still read.
    if (gather.read || !Bullet) return;
    gather.read = true;
    const SkillTemplateValues values = SkillTemplateValues::Of(*Bullet);
    gather.use = values.UseGatherEffect;
    gather.effect = values.GatherEffect;
    gather.destroyTime = values.GatherEffectDestroyTime;
}

void BulletWeapon::ReturnGatherEffect() {
    // An effect that is already inactive is not despawned a second time.
    if (engine::Transform* tr = gatherEffectTr.get())
        if (tr->object().active_self()) Pool::DespawnEffect(*tr);
    gatherEffectTr = {};
}

// Called each frame of an attack outside a reload. It aims the fire points, then handles the
// gather effect and the shot on separate timers.
void BulletWeapon::UpdateWeapon() {
    SetFireEffectActive(true);
    CharacterAttack* attack = UserAttack();
    CharacterBase* aim = attack ? attack->GetTarget() : nullptr;
    if (AutoRotateFirePoint) {
        for (std::size_t i = 0; i < FirePoints.size(); ++i) {
            engine::Transform* fp = FirePoints[i].get();
            if (!fp) continue;
            if (aim) {
                engine::Vector3 at = aim->CenterPosition();
                // Using the fire point's own height keeps the aim level, so it turns only
                // sideways.
                if (!RotationY) at.y = fp->position().y;
                fp->look_at(at);
            } else if (i < originFpRot.size()) {
                // Without a target the fire point returns to its rotation from on_create.
                fp->set_local_euler_angles(originFpRot[i]);
            }
        }
    }
    fireInvertal = Interval();
    const float now = time().time();
    const int points = static_cast<int>(FirePoints.size());
    // The effect leads its bullet by about GatherTime. After Shoot at 10 with a GatherTime of 0.3
    // and an interval of 0.5, effects fall due at 10 and 10.5, and shots at 10.3 and, at the
    // earliest, 10.8.
    if (now > nextGatherTime) {
        ReadBulletTemplate();
        if (gather.use && gather.effect) {
            // Only the last effect is remembered, so the one shown before goes back first.
            ReturnGatherEffect();
            engine::Transform& fx = Pool::SpawnEffect(*gather.effect);
            // The point the next bullet will leave from. The index may equal the count after a
            // shot, hence the remainder: 2 % 2 is 0.
            engine::Transform* fp = points > 0 ? FirePoints[static_cast<std::size_t>(firePointIndex % points)].get()
                                               : nullptr;
            if (fp) fx.set_parent(fp, false);
            // Set after parenting, so the effect sits exactly on the fire point whatever pose it
            // had before.
            fx.set_local_position({0, 0, 0});
            fx.set_local_scale({1, 1, 1});
            fx.set_local_rotation(engine::Quaternion::identity());
            gatherEffectTr = &fx;
            if (gather.effect->root().active.value_or(true)) Pool::DespawnEffect(fx, gather.destroyTime);
        }
        nextGatherTime += fireInvertal;
    }
    if (now > nextFireTime) {
        // Wrapped before use, which also covers a FirePoints list that has become shorter.
        if (points > 0) firePointIndex %= points;
        engine::Transform* fp = points > 0 ? FirePoints[static_cast<std::size_t>(firePointIndex)].get() : nullptr;
        SpawnBullet(fp, aim, ShootRange);
        if (engine::AudioSource* source = audioSource.get()) {
            source->set_volume(static_cast<float>(Services().MusicVolume()));
            if (BulletAudio) source->play_one_shot(BulletAudio);
        }
        --BulletClipNumer;
        ++firePointIndex;
        ++ShotsFired;
        // Counted from now, so a slow frame causes no burst: with an interval of 0.1 s, a frame of
        // 0.5 s still fires one bullet.
        nextFireTime = now + fireInvertal;
    }
}

void BulletWeapon::describe(engine::TypeBuilder<BulletWeapon>& t) {
    t.base<Weapon>()
        .field("MaxBulletClipNumber", &BulletWeapon::MaxBulletClipNumber)
        .field("AutoRotateFirePoint", &BulletWeapon::AutoRotateFirePoint)
        .field("RotationY", &BulletWeapon::RotationY)
        .field("GatherTime", &BulletWeapon::GatherTime);
}

// ---- projectile weapon ------------------------------------------------------------

void ProjectileWeapon::on_create() {
    Weapon::on_create();
    shootTimer = 0;
    ReloadAble = false;
}

void ProjectileWeapon::Shoot(CharacterBase* by, CharacterBase* at) {
    Weapon::Shoot(by, at);
    // A caller's target takes precedence; otherwise the attack component's current one is used.
    if (!at)
        if (CharacterAttack* attack = UserAttack()) at = attack->GetTarget();
    engine::Transform* fp = FirePoints.empty() ? nullptr : FirePoints.front().get();
    projectileSkill = SpawnBullet(fp, at, -1);
    SetFireEffectActive(true);
    if (engine::AudioSource* source = audioSource.get()) {
        if (BulletAudio) source->set_clip(BulletAudio);
        source->set_volume(static_cast<float>(Services().MusicVolume()));
        // Loops for as long as the projectile is held; StopShooting ends it.
        source->set_loop(true);
        source->play();
    }
}

void ProjectileWeapon::UpdateWeapon() {
    shootTimer += time().delta_time();
    // Switched off rather than despawned while a reload is needed, so the same projectile can
    // reappear afterwards.
    if (SkillBase* skill = projectileSkill.get()) skill->object().set_active(!NeedReload());
}

void ProjectileWeapon::StopShooting(CharacterBase* by) {
    Weapon::StopShooting(by);
    if (SkillBase* skill = projectileSkill.get()) skill->DespawnImmediately(0);
    // Cleared so that a later UpdateWeapon cannot reactivate the despawned skill.
    projectileSkill = {};
    SetFireEffectActive(false);
    if (engine::AudioSource* source = audioSource.get()) source->stop();
}

void ProjectileWeapon::describe(engine::TypeBuilder<ProjectileWeapon>& t) {
    t.base<Weapon>().field("PowerTime", &ProjectileWeapon::PowerTime);
}

}  // namespace Game
