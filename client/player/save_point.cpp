/*
 * Turns the checkpoint into JSON and back. Reading takes ids from inside each record, not from the
 * member names that ToJson writes, and resolves them through the data classes, so a record the
 * tables do not know is logged and dropped while the rest still loads. The hero loop also settles
 * which hero is the main one, which is why MainHeroInfo is filled only after it.
 */
#include "client/player/save_point.h"

#include <string>

#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/json_read.h"
#include "client/data/level_data.h"
#include "client/data/mod_hero.h"
#include "client/data/mod_level.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "engine/base/log.h"

namespace GameClient {

namespace {

using ojson = nlohmann::ordered_json;

// Logs 0 as the id when the record has no such member.
void LogUnknown(std::string_view what, const ojson& record, std::string_view idMember) {
    engine::log::warning("[Client] The save names " + std::string(what) + " " +
                         std::to_string(JsonValue<std::int32_t>(record, idMember, 0)) +
                         " that the tables lack; it is left out");
}

template <class Map>
ojson RecordsToJson(const Map& map) {
    ojson json = ojson::object();
    // Each record is dereferenced unchecked, so the maps must not hold null pointers.
    for (const auto& [id, record] : map) json[std::to_string(id)] = record->ToJson();
    return json;
}

}  // namespace

// The player level comes from the caller; the "Level" member written by ToJson is not read here.
// Exp keeps its -1, since the JSON carries no experience.
SavePoint::SavePoint(const ojson& json, std::int32_t level) {
    const ModLevel* levels = Client::Level();
    CurrentLevel = levels ? levels->Item(JsonValue<std::int32_t>(json, "CurrentLevelID", 0)) : nullptr;
    Passed = JsonValue(json, "Passed", false);
    HP = JsonValue(json, "HP", -1.0f);
    Level = level;

    for (const auto& [name, value] : JsonObject(json, "Fragment").items()) {
        Fragment fragment(value);
        Fragments->Add(fragment.type, fragment);
    }

    std::int32_t mainHeroId = -1;
    for (const auto& [name, value] : JsonObject(json, "MainHero").items()) {
        auto hero = HeroInfo::FromJson(value, Level);
        if (!hero) {
            LogUnknown("hero", value, "HeroID");
            continue;
        }
        // Every equipped hero replaces the choice, an unequipped one only fills an empty one.
        // Heroes 3 (not equipped), 5 and 7 (both equipped) give 3, then 5, then 7.
        if (hero->Equiped || mainHeroId == -1) mainHeroId = hero->Data->ID;
        MyHeros.Set(hero->Data->ID, hero);
    }
    if (mainHeroId != -1) MainHeroInfo = HeroInfo::FromId(mainHeroId, Level);

    for (const auto& [name, value] : JsonObject(json, "Skills").items()) {
        if (auto skill = SkillInfo::FromJson(value)) {
            MySkills.Set(skill->Data->ID, skill);
        } else {
            LogUnknown("skill", value, "SkillID");
        }
    }
    for (const auto& [name, value] : JsonObject(json, "MainWeapon").items()) {
        if (auto weapon = WeaponInfo::FromJson(value)) {
            MyWeapons.Set(weapon->Data->ID, weapon);
        } else {
            LogUnknown("weapon", value, "WeaponID");
        }
    }
}

ojson SavePoint::ToJson() const {
    ojson fragments = ojson::object();
    for (const auto& [type, fragment] : *Fragments) fragments[ToString(type)] = fragment.ToJson();
    ojson json = ojson::object();
    json["MainHero"] = RecordsToJson(MyHeros);
    json["MainWeapon"] = RecordsToJson(MyWeapons);
    json["Fragment"] = std::move(fragments);
    json["Skills"] = RecordsToJson(MySkills);
    json["Level"] = Level;
    json["HP"] = HP;
    json["Passed"] = Passed;
    // 0 stands for no level, the same number the constructor assumes when the member is missing.
    json["CurrentLevelID"] = CurrentLevel ? CurrentLevel->ID : 0;
    return json;
}

}  // namespace GameClient
