/*
 * Builds a unit's weapon objects and drives the selected one. InitWeaponWithWeaponInfo rebuilds
 * the set and hands over to UseWeapon, which activates the weapon at UsingWeapIndex and copies its
 * values to the attack component. Shoot and StopShooting pass commands to that weapon, while
 * on_update either advances it during an attack or runs its reload, never both in one frame.
 * isReloading and reloadTimer carry the reload from frame to frame.
 */
#include "battle/combat/character_weapon.h"

#include "battle/characters/character_state.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/weapon.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

void CharacterWeapon::on_create() {
    CharacterBase::on_create();
    equipedWeapons.clear();
    set_enabled(true);
}

std::shared_ptr<engine::Template> CharacterWeapon::LoadWeapon(const std::string& name) {
    return world().resources().load<engine::Template>("Weapon/" + name);
}

engine::Object& CharacterWeapon::InstantiateWeapon(const engine::Template& weapon) {
    // Without a mount point the weapon hangs on the unit's own transform.
    engine::Transform* hand = MountPoint.get() ? MountPoint.get() : &transform();
    engine::InstantiateOptions options;
    options.parent = hand;
    // Created inactive because several weapons share the hand; UseWeapon activates the selected
    // one.
    options.active = false;
    engine::Object& o = world().instantiate(weapon, options);
    o.transform().set_local_position({0, 0, 0});
    o.transform().set_local_rotation(engine::Quaternion::identity());
    o.transform().set_local_scale({1, 1, 1});
    return o;
}

void CharacterWeapon::InitWeaponWithWeaponInfo(
    const std::vector<std::shared_ptr<GameClient::WeaponInfo>>& weaponInfos) {
    for (const auto& w : equipedWeapons)
        if (Weapon* weapon = w.get()) world().destroy(weapon->object());
    equipedWeapons.clear();
    CurrentWeapon = {};
    // The records each made from their template; a record whose template is
    // missing is left out with its template, so records and weapons stay paired.
    std::vector<std::shared_ptr<GameClient::WeaponInfo>> records;
    if (!weaponInfos.empty()) {
        // Cleared so that WeaponGos and records fill in step and share their indexes.
        WeaponGos.clear();
        for (const auto& info : weaponInfos) {
            if (!info || !info->Data) continue;
            auto weapon = LoadWeapon(info->Data->Prefab);
            if (!weapon) {
                engine::log::error("[Game] Weapon/" + info->Data->Prefab + " Can Not Found !");
                continue;
            }
            WeaponGos.push_back(std::move(weapon));
            records.push_back(info);
        }
    }
    for (std::size_t i = 0; i < WeaponGos.size(); ++i) {
        if (!WeaponGos[i]) continue;
        engine::Object& o = InstantiateWeapon(*WeaponGos[i]);
        Weapon* weapon = o.get_component<Weapon>();
        if (!weapon) weapon = o.get_component_in_children<Weapon>(true);
        if (!weapon) {
            engine::log::error("[Game] " + o.name() + " has no Weapon");
            world().destroy(o);
            continue;
        }
        // The index is the template's, not the position in equipedWeapons: if template 0 has no
        // Weapon, template 1 still takes records[1] although it becomes equipedWeapons[0].
        if (!records.empty()) weapon->ApplyWeaponInfo(records[i], this);
        weapon->user = this;
        equipedWeapons.push_back(weapon);
    }
    if (!equipedWeapons.empty()) {
        // UsingWeapIndex survives the rebuild, so a unit on index 2 gets the third of its new
        // weapons when there are that many.
        UseWeapon(0);
        isReloading = false;
    }
}

void CharacterWeapon::UseWeapon(int) {
    if (equipedWeapons.empty()) return;
    if (Weapon* current = CurrentWeapon.get()) current->object().set_active(false);
    // A shorter list than the one the index was chosen in starts again at the first weapon.
    if (UsingWeapIndex < 0 || UsingWeapIndex >= static_cast<int>(equipedWeapons.size())) UsingWeapIndex = 0;
    Weapon* weapon = equipedWeapons[static_cast<std::size_t>(UsingWeapIndex)].get();
    CurrentWeapon = weapon;
    // A weapon destroyed elsewhere leaves its slot empty: CurrentWeapon is then empty too, and the
    // attack component keeps its previous values.
    if (!weapon) return;
    weapon->object().set_active(true);
    // Activating a child does not reset the unit's animator here, so its
    // parameters need no saving and restoring around the switch.
    if (characterAttack) {
        // These are copies, so this class carries a later change of the weapon's fields over at
        // the next UseWeapon.
        characterAttack->AttackRange = weapon->ShootRange;
        characterAttack->AttackRate = weapon->FireRate;
        characterAttack->AttackPower = weapon->Damage;
        characterAttack->CritRate = weapon->CritRate;
    }
}

void CharacterWeapon::NextWeapon() {
    if (equipedWeapons.empty()) return;
    // Wraps at the end: with three weapons, index 2 becomes (2 + 1) % 3 = 0.
    UsingWeapIndex = (UsingWeapIndex + 1) % static_cast<int>(equipedWeapons.size());
    UseWeapon(UsingWeapIndex);
}

void CharacterWeapon::Shoot() {
    // No target is passed; the weapons below fetch it from the attack component themselves.
    if (Weapon* weapon = CurrentWeapon.get()) weapon->Shoot(this, nullptr);
}

void CharacterWeapon::StopShooting() {
    if (Weapon* weapon = CurrentWeapon.get()) weapon->StopShooting(this);
}

void CharacterWeapon::on_update() {
    Weapon* weapon = CurrentWeapon.get();
    if (!weapon) return;
    if (weapon->NeedReload() && !isReloading) {
        if (characterState) characterState->PlayerReloadAnimation();
        isReloading = true;
        weapon->SetFireEffectActive(false);
        reloadTimer = 0;
        // The frame that starts the reload adds no time; counting begins with the next one.
        return;
    }
    if (!isReloading) {
        if (characterAttack && characterAttack->IsAttacking) weapon->UpdateWeapon();
        return;
    }
    reloadTimer += time().delta_time();
    // The comparison is strict: with a ReloadTime of 2 s and frames of 0.5 s, the fourth frame
    // reaches 2.0 and the fifth ends the reload. It runs on whether or not the unit is attacking.
    if (reloadTimer > weapon->ReloadTime) {
        weapon->Reload();
        if (characterState) characterState->StopReloadAnimation();
        reloadTimer = 0;
        isReloading = false;
    }
}

// The equipped weapons, the index and the reload state are not registered, being built up at run
// time.
void CharacterWeapon::describe(engine::TypeBuilder<CharacterWeapon>& t) {
    t.base<CharacterBase>()
        .field("MountPoint", &CharacterWeapon::MountPoint)
        .field("WeaponGos", &CharacterWeapon::WeaponGos);
}

}  // namespace Game
