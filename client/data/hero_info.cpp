/*
 * Keeps a hero's stats in step with its level: construction, SetLevel and LevelUp all end in
 * CaluateHeroAttr, which recomputes them from the row, so code that writes Level directly leaves
 * them stale. The static makers build records on a table row, which is held by raw pointer and has
 * to outlive them. Unlocking, equipping and buying then change flags and the player's profile,
 * reached through Client, and save afterwards.
 */
#include "client/data/hero_info.h"

#include "client/core/analytics_events.h"
#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/json_read.h"
#include "client/data/mod_elite.h"
#include "client/data/mod_hero.h"
#include "client/data/skill_info.h"
#include "client/data/string_ext.h"
#include "client/data/weapon_info.h"
#include "client/player/player_info.h"

namespace GameClient {

HeroInfo::HeroInfo(HeroData& data, std::int32_t level) : Data(&data), Level(level) { CaluateHeroAttr(); }

std::shared_ptr<HeroInfo> HeroInfo::FromId(std::int32_t id, std::int32_t level) {
    const ModHero* heroes = Client::Hero();
    HeroData* row = heroes ? heroes->Item(id) : nullptr;
    return row ? std::make_shared<HeroInfo>(*row, level) : nullptr;
}

std::shared_ptr<HeroInfo> HeroInfo::CopyOf(const HeroInfo& info) {
    // The constructor recomputes the stats from row and level, so a stat altered directly on the
    // source is not carried over.
    auto copy = std::make_shared<HeroInfo>(*info.Data, info.Level);
    copy->Unlocked = info.Unlocked;
    copy->inTeam = info.Data->Type == HeroType::MainHero || info.inTeam;
    return copy;
}

std::shared_ptr<HeroInfo> HeroInfo::FromJson(const nlohmann::ordered_json& json, std::int32_t mainHeroLevel) {
    const ModHero* heroes = Client::Hero();
    // A missing "HeroID" reads as 0, which ends in null unless the table has a row 0.
    HeroData* row = heroes ? heroes->Item(JsonValue<std::int32_t>(json, "HeroID", 0)) : nullptr;
    if (!row) return nullptr;
    const bool mainHero = row->Type == HeroType::MainHero;
    auto info = std::make_shared<HeroInfo>(*row, mainHero ? mainHeroLevel : 1);
    // A main hero's record leaves here with empty weapon and skill lists; the others get new
    // records at their own level, which is 1.
    if (!mainHero) {
        info->inTeam = JsonValue(json, "InTeam", false);
        for (SkillData* skill : row->Skills) info->Skills.push_back(std::make_shared<SkillInfo>(*skill, info->Level));
        for (WeaponData* weapon : row->Weapons)
            info->Weapons.push_back(std::make_shared<WeaponInfo>(*weapon, info->Level));
    }
    info->Equiped = JsonValue(json, "Equiped", false);
    info->Unlocked = true;
    return info;
}

void HeroInfo::SetLevel(std::int32_t level) {
    Level = level;
    CaluateHeroAttr();
}

void HeroInfo::LevelUp() {
    ++Level;
    CaluateHeroAttr();
}

void HeroInfo::CaluateHeroAttr() {
    const HeroData& d = *Data;
    Life = AtLevel(d.Life_a, d.Life_b, Level);
    Exp = AtLevel(d.Exp_a, d.Exp_b, Level);
    AttackPower = AtLevel(d.AttackPower_a, d.AttackPower_b, Level);
    AttackSpeed = AtLevel(d.AttackSpeed_a, d.AttackSpeed_b, Level);
    Critical = AtLevel(d.CritRate_a, d.CritRate_b, Level);
    RunSpeed = d.RunSpeed;
    WalkSpeed = d.WalkSpeed;
    AttackRange = d.AttackRange;
}

void HeroInfo::UnLock() {
    Unlocked = true;
    // shared_from_this needs a record already owned by a std::shared_ptr; otherwise it throws
    // std::bad_weak_ptr.
    if (PlayerInfo* player = Client::Player()) player->MyHeros.Set(Data->ID, shared_from_this());
    AnalyticsEvents::SetEvent("解锁" + Data->Name);
    Client::Save(true);
}

void HeroInfo::Euquip(const Done& /*onDone*/) {
    if (Equiped) return;
    PlayerInfo* player = Client::Player();
    if (!player) return;
    // Clears the flag on every other owned hero. Equiped is set again below because this record
    // may not be in MyHeros yet.
    for (const auto& [id, hero] : player->MyHeros) hero->Equiped = id == Data->ID;
    Equiped = true;
    // The leader is a separate object from this record, so a later level change on one does not
    // reach the other.
    auto leader = std::make_shared<HeroInfo>(*Data, 1);
    if (player->MainHeroInfo) {
        // The equipped weapons and skills stay with the new leader.
        leader->Weapons = player->MainHeroInfo->Weapons;
        leader->Skills = player->MainHeroInfo->Skills;
    }
    player->MainHeroInfo = leader;
    // An entry already held under this id stays, even if it is a different record; the loop above
    // has marked that one as equipped.
    if (!player->MyHeros.Contains(Data->ID)) player->MyHeros.Add(Data->ID, shared_from_this());
    Client::Save(true);
}

void HeroInfo::BuyHero(const Done& OnDone) {
    PlayerInfo* player = Client::Player();
    bool paid = false;
    switch (Data->UnlockType) {
        // Without a player the && stops before any payment, and the callback receives false.
        case HeroUnlockType::Diamond: paid = player && player->UseDiamond(Data->UnlockValue); break;
        case HeroUnlockType::Coin: paid = player && player->UseCoin(Data->UnlockValue); break;
        default: return;
    }
    // Unlocks before the callback runs, so OnDone(true) already sees the hero unlocked and in the
    // player's list.
    if (paid) UnLock();
    if (OnDone) OnDone(paid);
}

void HeroInfo::SetData(const HeroInfo& info) { Equiped = info.Equiped; }

nlohmann::ordered_json HeroInfo::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["HeroID"] = Data->ID;
    if (Data->Type != HeroType::MainHero) json["InTeam"] = inTeam;
    json["Equiped"] = Equiped;
    return json;
}

bool HeroInfo::InTeam() const { return Data->Type == HeroType::MainHero || inTeam; }

const GameClient::EliteData* HeroInfo::EliteData() const {
    const ModElite* elites = Client::Elite();
    return elites ? elites->Item(static_cast<std::int32_t>(EliteType)) : nullptr;
}

}  // namespace GameClient
