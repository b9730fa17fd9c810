/*
 * Turns data records and template names into objects in the world, along two routes. Battle
 * characters go through TemplateOf, which checks and loads the record's template, then through
 * CreateCharacter, after which the record's stats, skills and role are copied into the sibling
 * components. Menu models are found by path and placed at the origin, and hero and sub-weapon
 * models also have their acting components disabled. On both routes a template that cannot be had
 * is logged and comes back as null, so callers must test the result. Nothing is remembered between
 * calls.
 */
#include "battle/characters/character_utility.h"

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "battle/buffs/character_buff.h"
#include "battle/characters/boss.h"
#include "battle/characters/character_despawn.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_renderer.h"
#include "battle/characters/character_spawn.h"
#include "battle/characters/character_state.h"
#include "battle/characters/enemy.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "battle/skills/character_skill.h"
#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/mod_hero.h"
#include "client/data/weapon_info.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Game {

namespace {

// A template name from the tables stays inside its resource folder.
bool SafeName(const std::string& name) {
    // The ".." test is a plain substring search, so "orc..old" is refused along with "../orc". A
    // forward slash inside the name passes, which allows subfolders such as "forest/orc".
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// Turns a load exception into null, so TemplateOf has one failure case to test. The reason is
// logged here and TemplateOf adds its own line with the path, so a load that throws leaves two log
// entries.
std::shared_ptr<engine::Template> Load(engine::World& world, const std::string& path) {
    try {
        return world.resources().load<engine::Template>(path);
    } catch (const std::exception& e) {
        engine::log::error("[Game] Character template " + path + " could not be read: " + e.what());
        return nullptr;
    }
}

// The record's template under `folder`, or null (logged with `missing` + the path).
std::shared_ptr<engine::Template> TemplateOf(engine::World& world, const GameClient::HeroInfo* info,
                                             const std::string& folder, const std::string& missing) {
    // CreateHero and CreateEnemy read the record, and CreateEnemy its row, without further null
    // tests once they hold a template, so both must be ruled out as null here.
    if (!info || !info->Data) {
        engine::log::error("[Game] A character record without its hero row");
        return nullptr;
    }
    // The path is joined before the name is checked so that the rejection can log it in full;
    // nothing is loaded from it until SafeName passes.
    const std::string path = folder + info->Data->Prefab;
    if (!SafeName(info->Data->Prefab)) {
        engine::log::error("[Game] Character template name rejected: " + path);
        return nullptr;
    }
    auto t = Load(world, path);
    if (!t) engine::log::error(missing + path);
    return t;
}

// A display model's template; null (logged) when it is missing.
std::shared_ptr<const engine::Template> DisplayTemplate(engine::World& world, const std::string& path) {
    std::shared_ptr<const engine::Template> t;
    // An invalid path, a load that throws and a null result all end in the one log line below.
    // Unlike Load, this drops the exception's own text.
    if (engine::is_valid_resource_path(path)) {
        try {
            t = world.resources().load<engine::Template>(path);
        } catch (const std::exception&) {
            t = nullptr;
        }
    }
    if (!t) engine::log::error("[Game] " + path + " Can Not Found !");
    return t;
}

engine::Object& InstantiateAtOrigin(engine::World& world, const engine::Template& t) {
    engine::InstantiateOptions options;
    options.position = engine::Vector3::zero();
    options.rotation = engine::Quaternion::identity();
    return world.instantiate(t, options);
}

engine::Object* InstantiateDisplay(engine::World& world, const std::string& path) {
    auto t = DisplayTemplate(world, path);
    return t ? &InstantiateAtOrigin(world, *t) : nullptr;
}

template <class T>
void SwitchOff(engine::Object& o) {
    for (T* c : o.get_components<T>()) c->set_enabled(false);
}

}  // namespace

// typeid on a reference to a polymorphic object gives the dynamic type, and the test reads its
// mangled name. Under the Itanium scheme used by GCC and Clang, a nested name starts with N and
// each part carries its length: engine::Renderer gives "N6engine8RendererE", while Game::Weapon
// gives "N4Game6WeaponE" and so counts as a script. Renaming the namespace or using a compiler
// with another naming scheme breaks the match.
bool CharacterUtility::IsScript(const engine::Component& component) {
    // Engine types live in the engine's namespace; every other component is the game's.
    return !std::string_view(typeid(component).name()).starts_with("N6engine");
}

engine::Object* CharacterUtility::GetHeroNPC(engine::World& world, const GameClient::HeroData& heroData) {
    const std::string folder = heroData.Type == GameClient::HeroType::Monster ? "Enemy/" : "Hero/";
    const std::string path = folder + heroData.Prefab;
    // With a hero module the template comes from its preloaded objects; without one it is loaded
    // directly by path.
    const GameClient::ModHero* heroes = GameClient::Client::Hero();
    // The preload checks the path itself; DisplayTemplate logs its own miss.
    std::shared_ptr<const engine::Template> t =
        heroes ? heroes->GetPreLoadGameObject(path) : DisplayTemplate(world, path);
    if (!t) {
        if (heroes) engine::log::error("[Game] " + path + " Can Not Found !");
        return nullptr;
    }
    engine::Object* o = &InstantiateAtOrigin(world, *t);
    // The components are disabled, not removed. CharacterWeapon and the animator are not in the
    // list, so this function leaves them as the template set them.
    SwitchOff<CharacterAttack>(*o);
    SwitchOff<CharacterState>(*o);
    SwitchOff<engine::NavMeshAgent>(*o);
    SwitchOff<CharacterMove>(*o);
    SwitchOff<CharacterBuff>(*o);
    SwitchOff<CharacterHealth>(*o);
    SwitchOff<CharacterSkill>(*o);
    SwitchOff<CharacterRenderer>(*o);
    SwitchOff<CharacterSpawn>(*o);
    SwitchOff<CharacterDespawn>(*o);
    return o;
}

engine::Object* CharacterUtility::GetMainWeapon(engine::World& world, const std::string& name) {
    engine::Object* o = InstantiateDisplay(world, "Weapon/" + name);
    if (!o) return nullptr;
    // The display values sit on the root object but are applied to the object that holds the
    // renderer. If either is missing, the model is still returned, in its template pose.
    const Weapon* weapon = o->get_component<Weapon>();
    engine::Renderer* renderer = o->get_component_in_children<engine::Renderer>();
    if (weapon && renderer) {
        engine::Transform& t = renderer->object().transform();
        t.set_local_position(weapon->DisplayPos);
        t.set_local_euler_angles(weapon->DisplayRot);
        // Position and rotation are replaced, but the scale is multiplied: a local scale of 2 with
        // a DisplayScale of 1.5 becomes 3. A DisplayScale of zero or less leaves the template's
        // scale, so an unset value cannot collapse the model.
        if (weapon->DisplayScale > 0) t.set_local_scale(t.local_scale() * weapon->DisplayScale);
    }
    return o;
}

engine::Object* CharacterUtility::GetDisplaySubWeapon(engine::World& world, const std::string& name) {
    if (name.empty()) return nullptr;
    engine::Object* o = InstantiateDisplay(world, "SubWeapon/" + name);
    if (!o) return nullptr;
    for (std::size_t i = 0; i < o->component_count(); ++i) {
        engine::Component& c = o->component(i);
        if (IsScript(c)) c.set_enabled(false);
    }
    // The agent is an engine type, so IsScript is false for it and the loop above passes it by; it
    // has to be switched off by name.
    SwitchOff<engine::NavMeshAgent>(*o);
    return o;
}

engine::Object* CharacterUtility::GetDisplayMagicWeapon(engine::World& world, const std::string& name) {
    if (name.empty()) return nullptr;
    return InstantiateDisplay(world, "MagicWeapon/" + name);
}

CharacterBase* CharacterUtility::CreateCharacter(engine::World& world, const engine::Template& source,
                                                 engine::Vector3 position, engine::Quaternion) {
    engine::InstantiateOptions options;
    options.position = position;
    options.rotation = engine::Quaternion::identity();
    engine::Object& o = world.instantiate(source, options);
    // The lookup asks for CharacterHealth although the return type is CharacterBase. CreateHero
    // and CreateEnemy cast the result down to CharacterHealth with static_cast, which is valid
    // only because of this.
    auto* character = o.get_component<CharacterHealth>();
    if (!character) {
        engine::log::error("[Game] Character template " + source.object_name() + " has no CharacterHealth");
        // The object is already in the world at this point, so it must be destroyed or it would
        // stay there with no caller holding it.
        o.destroy();
        return nullptr;
    }
    return character;
}

CharacterHealth* CharacterUtility::CreateHero(engine::World& world,
                                              const std::shared_ptr<GameClient::HeroInfo>& heroInfo,
                                              engine::Vector3 position, engine::Quaternion rotation) {
    auto source = TemplateOf(world, heroInfo.get(), "Hero/", "[Game] Character template not found: ");
    if (!source) return nullptr;
    auto* health = static_cast<CharacterHealth*>(CreateCharacter(world, *source, position, rotation));
    if (!health) return nullptr;
    engine::Object& o = health->object();
    // A template may already carry the Hero component, and the test prevents a second one. Adding
    // it comes before the Init loop, so the set of components is complete when the loop gathers
    // them.
    if (!o.get_component<Hero>()) o.add_component<Hero>();
    for (CharacterBase* c : o.get_components<CharacterBase>()) c->Init();

    const GameClient::HeroInfo& info = *heroInfo;
    // Besides sharing the record, this marks the hero as made by the factory: ArmPlacedHero does
    // nothing for a hero whose HeroInfo is set.
    health->HeroInfo = heroInfo;
    health->MaxHP = info.Life;
    health->HP = info.Life;
    const GameClient::ModGame* game = GameClient::Client::Game();
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    // In level mode the player's health carries over as a fraction of full life: 0.5 with a Life
    // of 301 gives 150.5, cut to 150. A negative value means there is nothing to carry over, and
    // the hero keeps the full life set above.
    if (game && game->Mode == GameClient::GameMode::Level && player && player->HP >= 0)
        health->HP = static_cast<int>(player->HP * static_cast<float>(info.Life));
    health->Level = info.Level;
    // The sibling components are optional: a template without one skips that group of values and
    // the hero is still made.
    if (CharacterAttack* attack = health->characterAttack) {
        attack->AttackPower = info.AttackPower;
        attack->AttackRange = info.AttackRange;
        attack->AttackRate = info.AttackSpeed;
    }
    if (CharacterMove* move = health->characterMove) {
        move->WalkSpeed = info.WalkSpeed;
        move->RunSpeed = info.RunSpeed;
    }
    if (CharacterSkill* skill = health->characterSkill) skill->InitSkillWithInfo(info.Skills);
    health->RoleType = RoleType::Hero;
    health->Team = CharacterTeam::Team1;
    if (CharacterWeapon* weapon = health->characterWeapon) weapon->InitWeaponWithWeaponInfo(info.Weapons);
    // The doors' navigation areas stay closed until level play opens them.
    if (CharacterMove* move = health->characterMove)
        for (int area : {3, 4, 5}) move->RemoveWalkAbleLayer(area);
    return health;
}

void CharacterUtility::ArmPlacedHero(CharacterHealth& hero) {
    CharacterWeapon* weapon = hero.characterWeapon;
    // The last test also makes a repeated call harmless once the first has equipped a weapon.
    if (!weapon || hero.HeroInfo || !weapon->equipedWeapons.empty()) return;
    std::vector<std::shared_ptr<GameClient::WeaponInfo>> records;
    if (const GameClient::PlayerInfo* player = GameClient::Client::Player(); player && player->MainHeroInfo)
        records = player->MainHeroInfo->Weapons;
    // The list is passed on even when it is empty, because an empty list is what selects the
    // template's own weapons.
    weapon->InitWeaponWithWeaponInfo(records);
}

CharacterHealth* CharacterUtility::CreateEnemy(engine::World& world, const std::shared_ptr<GameClient::HeroInfo>& info,
                                               engine::Vector3 position, engine::Quaternion rotation) {
    auto source = TemplateOf(world, info.get(), "Enemy/", "Don't find ");
    if (!source) return nullptr;
    auto* health = static_cast<CharacterHealth*>(CreateCharacter(world, *source, position, rotation));
    if (!health) return nullptr;
    health->HeroInfo = info;
    // Enemies start at full life in every game mode; the health carried over in CreateHero has no
    // counterpart here.
    health->MaxHP = health->HP = info->Life;
    health->Level = info->Level;
    // The row pointer needs no test, since TemplateOf returns null for a record without one.
    health->BodyType = info->Data->BodyType;
    if (CharacterAttack* attack = health->characterAttack) {
        attack->AttackPower = info->AttackPower;
        attack->AttackRange = info->AttackRange;
        attack->SetAttackRate(info->AttackSpeed);
    }
    if (CharacterMove* move = health->characterMove) {
        move->WalkSpeed = info->WalkSpeed;
        move->RunSpeed = info->RunSpeed;
    }
    if (CharacterSkill* skill = health->characterSkill) skill->InitSkillWithInfo(info->Skills);
    // The kind comes last: its creation step reads the finished character.
    engine::Object& o = health->object();
    if (info->EliteType == GameClient::EliteType::Boss) {
        // RoleType is written before the component is added, so the Boss creation step already
        // sees the final role. The same order holds for Enemy below.
        health->RoleType = RoleType::Boss;
        if (!o.get_component<Boss>()) o.add_component<Boss>();
    } else {
        health->RoleType = RoleType::Monster;
        if (!o.get_component<Enemy>()) o.add_component<Enemy>();
    }
    return health;
}

}  // namespace Game
