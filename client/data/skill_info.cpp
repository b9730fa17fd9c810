/*
 * Keeps a skill record's level, charges and equipping in step with the player's skill list, the
 * main hero's list and the save file. Each level change here is followed by CalculateAttr, which
 * derives price and arguments from the row. Purchases work out the price, let the player spend,
 * change and save the record only if that succeeded, and then call back. Records enter the lists
 * through shared_from_this, so a shared_ptr must already own them before they are unlocked or
 * equipped.
 */
#include "client/data/skill_info.h"

#include <algorithm>
#include <limits>

#include "client/core/client.h"
#include "client/data/hero_info.h"
#include "client/data/item_data.h"
#include "client/data/json_read.h"
#include "client/data/mod_item.h"
#include "client/data/mod_skill.h"
#include "client/data/skill_data.h"
#include "client/data/string_ext.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"

namespace GameClient {

namespace {

const ItemData* ItemRowOf(const SkillData& data) {
    const ModItem* items = Client::Item();
    return items ? items->Item(data.ID) : nullptr;
}

// price x count, or nothing when the product leaves the int range.
std::optional<std::int32_t> Times(std::int32_t price, std::int32_t count) {
    // Widened before multiplying, so the product itself cannot overflow: 50000 x 50000 is
    // 2500000000, above the int32 maximum of 2147483647, and gives nothing.
    const std::int64_t total = static_cast<std::int64_t>(price) * count;
    if (total > std::numeric_limits<std::int32_t>::max() || total < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(total);
}

}  // namespace

SkillInfo::SkillInfo(SkillData& data, std::int32_t level) : Data(&data), Level(level) { CalculateAttr(); }

std::shared_ptr<SkillInfo> SkillInfo::FromJson(const nlohmann::ordered_json& json) {
    const ModSkill* skills = Client::Skill();
    SkillData* row = skills ? skills->Item(JsonValue<std::int32_t>(json, "SkillID", 0)) : nullptr;
    if (!row) return nullptr;
    // Level 1 only gets the record built; SetData then puts in the saved level and recalculates.
    auto info = std::make_shared<SkillInfo>(*row, 1);
    info->SetData(json);
    return info;
}

void SkillInfo::SetData(const nlohmann::ordered_json& json) {
    Level = JsonValue<std::int32_t>(json, "Level", 1);
    number = JsonValue<std::int32_t>(json, "Number", 0);
    equiped = JsonValue(json, "Equiped", false);
    showIndex = JsonValue<std::int32_t>(json, "ShowIndex", -1);
    // ToJson writes no ownership field: being in the save file is what marks a record as owned.
    Unlocked = true;
    CalculateAttr();
}

void SkillInfo::SetData(const SkillInfo& info) {
    Level = info.Level;
    number = info.number;
    Unlocked = info.Unlocked;
    // Takes the method's answer, not the raw flag, so the copy of an assistant skill has its flag
    // set to true.
    equiped = info.Equiped();
    showIndex = Data->Type == SkillType::HeroSubWeapon ? info.ShowIndex() : 4;
    CalculateAttr();
}

void SkillInfo::SetLevel(std::int32_t level) {
    Level = level;
    CalculateAttr();
}

void SkillInfo::CalculateAttr() {
    UpgradePrice = AtLevel(Data->UpgradePrice_a, Data->UpgradePrice_b, Level);
    for (const auto type :
         {Game::SkillArgsType::Damage, Game::SkillArgsType::Interval, Game::SkillArgsType::ContinueTime,
          Game::SkillArgsType::CritRate, Game::SkillArgsType::BuffValue}) {
        // A kind the row lacks is skipped, so Contains on Args stays false for it too.
        if (!Data->Args_a.Contains(type)) continue;
        // Writes into the existing table, because holders of the shared pointer would keep the old
        // level's values if it were replaced. With a = 10 and b = 5, level 4 gives 10 + 5 * 3 =
        // 25.
        Args->SetArgs(type, AtLevel(Data->Args_a.GetArgs(type), Data->Args_b.GetArgs(type), Level));
    }
}

bool SkillInfo::Equiped() const {
    return Data->Type == SkillType::AssistantSkill || Data->Type == SkillType::EnemySkill || equiped;
}

std::int32_t SkillInfo::ShowIndex() const {
    if (Data->Type == SkillType::MagicPropSkill) return 4;
    return equiped ? showIndex : -1;
}

void SkillInfo::SetShowIndex(std::int32_t value) { showIndex = Data->Type == SkillType::HeroSubWeapon ? value : 4; }

void SkillInfo::UnLock() {
    Unlocked = true;
    // A record already listed under this id is left in place; the save below happens either way.
    if (PlayerInfo* player = Client::Player())
        if (!player->MySkills.Contains(Data->ID)) player->MySkills.Add(Data->ID, shared_from_this());
    Client::Save(true);
}

void SkillInfo::Euquip(const Done& /*onDone*/) {
    // Assistant and enemy skills count as equipped whatever their flag, so they leave here and are
    // not added to the hero's list.
    if (Equiped()) return;
    if (!Unlocked) UnLock();
    PlayerInfo* player = Client::Player();
    HeroInfo* main = player ? player->MainHeroInfo.get() : nullptr;
    if (main && Data->Type == SkillType::MagicPropSkill) {
        // Walk a copy: UnEuquip takes each one off the list.
        const auto carried = main->Skills;
        for (const auto& skill : carried)
            if (skill->Data->Type == SkillType::MagicPropSkill) skill->UnEuquip({});
    }
    // Joins the list after the other magic props have left it. Without a main hero the flag below
    // is still set and saved.
    if (main) main->Skills.push_back(shared_from_this());
    equiped = true;
    Client::Save(true);
}

void SkillInfo::UnEuquip(const Done& /*onDone*/) {
    if (!Equiped()) return;
    equiped = false;
    PlayerInfo* player = Client::Player();
    if (player && player->MainHeroInfo) {
        auto& list = player->MainHeroInfo->Skills;
        // Compares shared pointers, so this very record leaves the list, not another record of the
        // same skill row.
        list.erase(std::remove(list.begin(), list.end(), shared_from_this()), list.end());
    }
    Client::Save(true);
}

void SkillInfo::Buy(std::int32_t count, const Done& onDone) {
    const ItemData* item = ItemRowOf(*Data);
    PlayerInfo* player = Client::Player();
    // No charges, no item row to price them, or a price beyond the int range: nothing to buy.
    const auto price = item && count > 0 ? Times(item->price, count) : std::nullopt;
    // UseCoin stands last in the chain, so no coins are touched when the price or the player is
    // missing.
    const bool paid = price && player && player->UseCoin(*price);
    if (paid) {
        if (!Unlocked) UnLock();
        number += count;
        // UnLock saves before the charges are added, so this second save is what brings the new
        // count to the file.
        Client::Save(true);
    }
    if (onDone) onDone(paid);
}

void SkillInfo::BuySkill(const Done& onDone) {
    const ItemData* item = ItemRowOf(*Data);
    PlayerInfo* player = Client::Player();
    const bool paid = item && player && player->UseDiamond(item->price);
    // UnLock saves by itself, so a paid purchase needs no further save here.
    if (paid) UnLock();
    if (onDone) onDone(paid);
}

void SkillInfo::Ads_Buy(std::int32_t _buyNum) {
    if (!Unlocked) UnLock();
    number += _buyNum;
    Client::Save(true);
}

void SkillInfo::GetSkill(std::int32_t count) {
    number += count;
    Client::Save(true);
}

void SkillInfo::Use() {
    if (number < 1) return;
    --number;
    const ModGame* game = Client::Game();
    // In other modes, or without a game module, the lower count stays in memory until a later
    // save.
    if (game && game->Mode == GameMode::Survival) Client::Save(true);
}

void SkillInfo::Upgrade(std::int32_t count, const Done& onDone) {
    PlayerInfo* player = Client::Player();
    // Every level in one call costs the price at the current level: with a = 100 and b = 15 at
    // level 2, three levels cost 3 x 115 = 345, and only afterwards does the price become 160.
    const auto price = count > 0 ? Times(UpgradePrice, count) : std::nullopt;
    const bool paid = price && player && player->UseCoin(*price);
    if (paid) {
        Level += count;
        CalculateAttr();
        // Like every other change of an owned record, the new level reaches the file.
        Client::Save(true);
    }
    if (onDone) onDone(paid);
}

nlohmann::ordered_json SkillInfo::ToJson() const {
    // Equiped is the raw flag, but the index goes through ShowIndex(), so an unequipped sub-weapon
    // is written with -1 and not its stored index.
    return {
        {"SkillID", Data->ID}, {"Level", Level}, {"Number", number}, {"Equiped", equiped}, {"ShowIndex", ShowIndex()}};
}

}  // namespace GameClient
