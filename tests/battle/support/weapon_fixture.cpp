/*
 * Adds bullet and weapon templates to the character world's folder and builds weapon records in
 * memory from a one-row table. The base constructor has already created the folder and the world
 * when the templates are written. A test takes a hero from Hero and gives its holder a record
 * whose prefab names one of the weapons.
 */
#include "tests/battle/support/weapon_fixture.h"

#include "battle/characters/character_move.h"
#include "engine/scene/object.h"

namespace Game::testing {

WeaponWorld::WeaponWorld() {
    test::write_file(dir / "resources/Skill/Shot.template.json",
                     R"({"name": "Shot", "components": [{"type": "SkillBase", "SpawnPostion": "MountPoint",
                         "SpawnRotation": "MountPoint", "UseGatherEffect": true, "GatherEffect": "Fx/Charge",
                         "GatherEffectDestroyTime": 5}, {"type": "Move"}]})");
    test::write_file(dir / "resources/Fx/Charge.template.json", R"({"name": "Charge"})");
    WriteGun("Gun", "BulletWeapon", "");
    WriteGun("Rifle", "BulletWeapon", R"(, "CritRate": 3)");
}

// extra lands inside the component object right after FirePoints, so it must be empty or start
// with a comma, as in the Rifle's CritRate.
void WeaponWorld::WriteGun(const std::string& name, const std::string& kind, const std::string& extra) {
    test::write_file(
        dir / ("resources/Weapon/" + name + ".template.json"),
        R"({"name": ")" + name + R"(", "components": [{"type": ")" + kind +
            R"(", "Bullet": "Skill/Shot", "FirePoints": ["FP0", "FP1", "FP2"])" + extra +
            R"(}], "children": [{"name": "FP0", "position": [-1, 1, 0]}, {"name": "FP1", "position": [0, 1, 0]},
                             {"name": "FP2", "position": [1, 1, 0]}]})");
}

std::shared_ptr<GameClient::WeaponInfo> WeaponWorld::Record(const std::string& prefab, int damage, float rate) {
    db = std::make_unique<GameClient::JsonLiteDB>();
    db->Load(R"({"Weapon": {"Columes": ["ID", "Name", "Introduce", "Prefab", "UnlockLevel", "UnLockEffect", "Stars",
               "IsHeroWeapon", "BulletSpeed", "UpgradePrice", "UpgradeFragment", "Damage", "FireRate", "CritRate",
               "ShootRange"],
               "Values": [[1, "Gun", "", ")" +
             prefab + R"(", 0, "", 1, true, 0, "1|1", "1|1", "1|1", "1|1", "1|1", "1|1"]]}})");
    GameClient::TableRows rows(*db, "Weapon");
    rows.Read();
    // The record is built from a reference to this row, so rowsData keeps it alive; the unique_ptr
    // keeps its address fixed when the vector grows.
    rowsData.push_back(std::make_unique<GameClient::WeaponData>(rows, nullptr));
    auto info = std::make_shared<GameClient::WeaponInfo>(*rowsData.back(), 1);
    info->Damge = damage;
    info->FireRate = rate;
    // Differs from the 3 in the Rifle template, so a test can tell which value a weapon ends up
    // with.
    info->CritRate = 7;
    info->ShootRange = 12;
    return info;
}

CharacterWeapon& WeaponWorld::Hero() {
    CharacterHealth& h = Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    h.characterMove->DisableAgent();
    auto& holder = h.object().add_component<CharacterWeapon>();
    holder.MountPoint = &h.transform();
    // Init is called directly, with no world step needed first, and only after MountPoint is set.
    for (auto* c : h.object().get_components<CharacterBase>()) c->Init();
    return holder;
}

}  // namespace Game::testing
