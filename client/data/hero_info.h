#pragma once
// A hero or monster record: a hero row at a level with the stats at that level,
// its unlock, team and equipped flags, and the weapons and skills it carries.
// The player's heroes are the rows' shared records (HeroData::MyHeroInfo) or
// records made by the operations here; the main hero's record carries the
// equipped weapons and skills.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/data/data_enums.h"

namespace GameClient {

class EliteData;
class HeroData;
class SkillInfo;
class WeaponInfo;

class HeroInfo : public std::enable_shared_from_this<HeroInfo> {
public:
    using Done = std::function<void(bool)>;

    // Not unlocked, not in team, stats at `level` (from 1).
    HeroInfo(HeroData& data, std::int32_t level);
    // The record of a hero id (monsters of a spawn, the profile's main hero);
    // null when the hero table lacks the id.
    static std::shared_ptr<HeroInfo> FromId(std::int32_t id, std::int32_t level);
    // A copy: row, level, unlocked flag; in team for a main hero, else the
    // copied flag; not equipped, normal kind, no weapons or skills.
    static std::shared_ptr<HeroInfo> CopyOf(const HeroInfo& info);
    // A record of the save file ({"HeroID", ["InTeam",] "Equiped"}), unlocked. A
    // main hero takes `mainHeroLevel`; other heroes level 1, with new records of
    // their row's skills and weapons. Null when the hero table lacks the id.
    static std::shared_ptr<HeroInfo> FromJson(const nlohmann::ordered_json& json, std::int32_t mainHeroLevel);

    void SetLevel(std::int32_t level);
    void LevelUp();
    // Unlocked and added to the player's heroes; saves.
    void UnLock();
    // Makes this hero the leading one: the only equipped owned hero, and a new
    // level-1 record of its row becomes the main hero, taking over the previous
    // main hero's weapons and skills. Nothing when already equipped. Saves.
    // `onDone` is never called.
    void Euquip(const Done& onDone);
    // Pays UnlockValue coins or diamonds by the row's unlock rule and unlocks.
    // Other rules: nothing, and OnDone is not called.
    void BuyHero(const Done& OnDone);
    // Copies the equipped flag.
    void SetData(const HeroInfo& info);

    // {"HeroID", "InTeam" (only for a hero that is not a main hero), "Equiped"}.
    nlohmann::ordered_json ToJson() const;

    // A main hero, or the team flag.
    bool InTeam() const;
    // The elite row of EliteType; null when there is none.
    const GameClient::EliteData* EliteData() const;

    HeroData* Data = nullptr;
    bool Unlocked = false;
    std::int32_t Level = 1;
    std::int32_t Life = 0;
    float AttackPower = 0;
    float AttackSpeed = 0;
    float AttackRange = 0;
    float Critical = 0;
    float RunSpeed = 0;
    float WalkSpeed = 0;
    // Experience for a kill, at the level.
    std::int32_t Exp = 0;
    // The kind of a spawned monster (set by the run records); 0 for heroes.
    GameClient::EliteType EliteType{};
    bool inTeam = false;
    bool Equiped = false;
    std::vector<std::shared_ptr<WeaponInfo>> Weapons;
    std::vector<std::shared_ptr<SkillInfo>> Skills;

private:
    void CaluateHeroAttr();
};

}  // namespace GameClient
