#pragma once
// The checkpoint of the profile: the level reached with the hit points and
// player level there, and private copies of the owned heroes, skills and
// weapons. Only the save point reaches the save file; the fragment stacks are
// shared with the profile.
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "client/data/ordered_map.h"
#include "client/player/fragment.h"

namespace GameClient {

class HeroInfo;
class LevelData;
class SkillInfo;
class WeaponInfo;

using HeroMap = OrderedMap<std::int32_t, std::shared_ptr<HeroInfo>>;
using SkillMap = OrderedMap<std::int32_t, std::shared_ptr<SkillInfo>>;
using WeaponMap = OrderedMap<std::int32_t, std::shared_ptr<WeaponInfo>>;

class SavePoint {
public:
    SavePoint() = default;
    // Reads the save point object with the profile's player level. The main hero
    // is the last hero read whose "Equiped" is true (else the first hero read).
    // Records whose id the tables lack are logged and left out.
    SavePoint(const nlohmann::ordered_json& json, std::int32_t level);

    // {"MainHero", "MainWeapon", "Fragment", "Skills", "Level", "HP", "Passed", "CurrentLevelID"}.
    nlohmann::ordered_json ToJson() const;

    // Null when the level table lacks the saved level.
    LevelData* CurrentLevel = nullptr;
    bool Passed = false;
    float HP = -1;
    std::int32_t Level = 1;
    // Experience at the checkpoint; -1 when unknown (a save point read from a file).
    std::int32_t Exp = -1;
    HeroMap MyHeros;
    SkillMap MySkills;
    WeaponMap MyWeapons;
    std::shared_ptr<FragmentMap> Fragments = std::make_shared<FragmentMap>();
    // Null when the save point holds no hero.
    std::shared_ptr<HeroInfo> MainHeroInfo;
};

}  // namespace GameClient
