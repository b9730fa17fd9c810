#pragma once
// A hero's weapon holder: the weapons made from its records under the weapon
// hand, the current one, copying its values into the attack component,
// running it every frame while the unit attacks, and the reload cycle.
// The weapon objects are children of the weapon hand and die with it.
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character_base.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {
class Object;
class Template;
}  // namespace engine

namespace GameClient {
class WeaponInfo;
}

namespace Game {

class Weapon;

class CharacterWeapon : public CharacterBase {
public:
    // The weapon hand; weapon objects are placed under it.
    engine::Handle<engine::Transform> MountPoint;
    std::vector<std::shared_ptr<engine::Template>> WeaponGos;
    engine::Handle<Weapon> CurrentWeapon;
    bool isReloading = false;
    std::vector<engine::Handle<Weapon>> equipedWeapons;
    int UsingWeapIndex = 0;
    float reloadTimer = 0;  // seconds

    // Replaces the weapons: one from each record's "Weapon/" template (a
    // missing template is logged and skipped); an empty list makes the
    // templates of WeaponGos again with their own values.
    void InitWeaponWithWeaponInfo(const std::vector<std::shared_ptr<GameClient::WeaponInfo>>& weaponInfos);
    // Activates the weapon at UsingWeapIndex (the argument is not consulted);
    // an index past the list starts again at 0; nothing without weapons.
    void UseWeapon(int index = 0);
    // The next weapon in turn; nothing without weapons.
    void NextWeapon();
    // The current weapon shoots / stops; nothing without a weapon.
    void Shoot();
    void StopShooting();

    // A copy of a weapon template under the weapon hand, inactive.
    engine::Object& InstantiateWeapon(const engine::Template& weapon);
    // The template "Weapon/<name>", or null.
    std::shared_ptr<engine::Template> LoadWeapon(const std::string& name);

    static void describe(engine::TypeBuilder<CharacterWeapon>& t);

protected:
    void on_create() override;
    void on_update() override;
};

}  // namespace Game
