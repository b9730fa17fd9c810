/*
 * Keeps the live profile and moves it between the save file, the save point and the encrypted
 * settings. The constructor reads the file, rebuilds the live heroes, skills and weapons from the
 * save point and then lets stored balances override the file's. Play changes the profile in place,
 * and WriteSavePoint copies it back into the save point. Coin, diamond and experience changes
 * reach the settings at once, while the file waits for a call to Client::Save.
 */
#include "client/player/player_info.h"

#include <algorithm>

#include <string_view>

#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/json_read.h"
#include "client/data/level_data.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/events/mod_event_manager.h"
#include "client/player/mod_player_level.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "foundation/security/player_prefs_aes.h"

namespace GameClient {

using KorviPlugin::Security::PlayerPrefsAES;
using ojson = nlohmann::ordered_json;

namespace {

// A balance kept in an encrypted setting; nothing when the setting is missing
// or does not hold a number (a damaged setting must not replace the file's value).
std::optional<std::int32_t> StoredBalance(std::string_view key) {
    if (!PlayerPrefsAES::HasKey(key)) return std::nullopt;
    return engine::parse_int32(PlayerPrefsAES::GetString(key));
}

}  // namespace

PlayerInfo::PlayerInfo(const ojson& json) {
    Coin = JsonValue(json, "Coin", 0);
    Diamond = JsonValue(json, "Diamond", 0);
    Exp = JsonValue(json, "Exp", 0);
    Level = JsonValue(json, "Level", 1);
    PlayFirstTime = JsonValue(json, "PlayFirstTime", true);
    MaxSurvivalWave = JsonValue(json, "MaxSurvivalWave", 0);
    PlayTime = JsonValue(json, "PlayTime", 0);
    CoinGot = JsonValue(json, "CoinGot", 0);
    DeadTimes = JsonValue(json, "DeadTimes", 0);
    DiffuseID = JsonValue(json, "Diffuse", 0);
    MainWeaponStep = JsonValue(json, "MainWeaponStep", 0);
    MainWeaponBuyStep = JsonValue(json, "MainWeaponBuyStep", 0);
    SubWeaponStep = JsonValue(json, "SubWeaponStep", 0);
    SubWeaponEquipStep = JsonValue(json, "SubWeaponEquipStep", 0);
    SkillWeaponStep = JsonValue(json, "SkillWeaponStep", 0);
    GameStep = JsonValue(json, "GameStep", 0);
    // Needs Level as read above; ReadSavePoint then replaces it with the save point's level.
    SavePoint = std::make_unique<GameClient::SavePoint>(JsonObject(json, "SavePoint"), Level);
    ReadSavePoint();
    // Comes last because GetCoin and GetDiamond write the settings on each change, so these can be
    // newer than the file.
    if (const auto coin = StoredBalance("Coin")) Coin = *coin;
    if (const auto diamond = StoredBalance("Diamond")) Diamond = *diamond;
    // Experience and level stay as saved: the file carries both.
}

ojson PlayerInfo::ToJson() const {
    ojson json = ojson::object();
    json["SavePoint"] = SavePoint ? SavePoint->ToJson() : ojson::object();
    json["Coin"] = Coin;
    json["Diamond"] = Diamond;
    json["Exp"] = Exp;
    json["Level"] = Level;
    json["Nickname"] = nullptr;
    json["AvatarID"] = nullptr;
    json["PlayerID"] = nullptr;
    json["PlayFirstTime"] = PlayFirstTime;
    json["MaxSurvivalWave"] = MaxSurvivalWave;
    json["PlayTime"] = PlayTime;
    json["CoinGot"] = CoinGot;
    json["DeadTimes"] = DeadTimes;
    json["MainWeaponStep"] = MainWeaponStep;
    json["MainWeaponBuyStep"] = MainWeaponBuyStep;
    json["SubWeaponStep"] = SubWeaponStep;
    json["SubWeaponEquipStep"] = SubWeaponEquipStep;
    json["SkillWeaponStep"] = SkillWeaponStep;
    json["GameStep"] = GameStep;
    json["Diffuse"] = DiffuseID;
    return json;
}

void PlayerInfo::ReadSavePoint() {
    if (!SavePoint) return;
    const GameClient::SavePoint& sp = *SavePoint;
    HP = sp.HP;
    Level = sp.Level;
    // Level and experience go back together: the experience of a later level
    // does not fit the restored one. A point from a file knows no experience;
    // then what there is is kept within the restored level's row.
    if (sp.Exp >= 0) Exp = sp.Exp;
    // For example, 340 experience at a level whose row holds 200 becomes 200; a level without a
    // row leaves it as it is.
    if (const ModPlayerLevel* levels = Client::PlayerLevel())
        if (const PlayerLevelData* row = levels->Item(Level)) Exp = std::clamp(Exp, 0, std::max(row->Exp, 0));
    PlayerPrefsAES::SetInt("Exp", Exp);
    CurrentLevelPassed = sp.Passed;
    CurrentLevel = sp.CurrentLevel;
    Fragments = sp.Fragments;
    // Must be a copy: the loops below push equipped skills and weapons into it, and the save
    // point's own record would otherwise grow on each restore.
    MainHeroInfo = sp.MainHeroInfo ? HeroInfo::CopyOf(*sp.MainHeroInfo) : nullptr;
    MyHeros.Clear();
    MySkills.Clear();
    MyWeapons.Clear();
    for (const auto& [id, saved] : sp.MyHeros) {
        const std::shared_ptr<HeroInfo>& shared = saved->Data->MyHeroInfo;
        // Writes into the row's own record instead of replacing it, so pointers already handed out
        // show the restored values.
        shared->SetData(*saved);
        MyHeros.Set(id, shared);
    }
    for (const auto& [id, saved] : sp.MySkills) {
        const std::shared_ptr<SkillInfo>& shared = saved->Data->MySkillInfo;
        shared->SetData(*saved);
        MySkills.Set(id, shared);
        if (shared->Equiped() && MainHeroInfo) MainHeroInfo->Skills.push_back(shared);
    }
    for (const auto& [id, saved] : sp.MyWeapons) {
        const std::shared_ptr<WeaponInfo>& shared = saved->Data->MyWeaponInfo;
        shared->SetData(*saved);
        MyWeapons.Set(id, shared);
        if (shared->Equiped() && MainHeroInfo) MainHeroInfo->Weapons.push_back(shared);
    }
}

// Takes copies, so that later play changes the live records but not the save point. Fragments
// needs no copy: both sides share one map, which also means that a restore does not bring back
// spent fragments.
void PlayerInfo::WriteSavePoint() {
    if (!SavePoint) return;
    GameClient::SavePoint& sp = *SavePoint;
    sp.HP = HP;
    sp.Level = Level;
    sp.Exp = Exp;
    sp.CurrentLevel = CurrentLevel;
    sp.Passed = CurrentLevelPassed;
    sp.MainHeroInfo = MainHeroInfo ? HeroInfo::CopyOf(*MainHeroInfo) : nullptr;
    sp.MyHeros.Clear();
    for (const auto& [id, live] : MyHeros) {
        auto copy = std::make_shared<HeroInfo>(*live->Data, 1);
        // A hero carries just its equipped flag over to a level-1 record, whereas skills and
        // weapons copy their state through SetData.
        copy->Equiped = live->Equiped;
        sp.MyHeros.Set(id, copy);
    }
    sp.MySkills.Clear();
    for (const auto& [id, live] : MySkills) {
        auto copy = std::make_shared<SkillInfo>(*live->Data, 1);
        copy->SetData(*live);
        sp.MySkills.Set(id, copy);
    }
    sp.MyWeapons.Clear();
    for (const auto& [id, live] : MyWeapons) {
        auto copy = std::make_shared<WeaponInfo>(*live->Data, 1);
        copy->SetData(*live);
        sp.MyWeapons.Set(id, copy);
    }
}

void PlayerInfo::GetCoin(std::int32_t count, bool record) {
    // The count may be negative; UseCoin and UseFragment spend this way, with record off so that
    // CoinGot is not lowered.
    Coin += count;
    if (record) CoinGot += count;
    PlayerPrefsAES::SetInt("Coin", Coin);
}

void PlayerInfo::GetDiamond(std::int32_t count) {
    Diamond += count;
    PlayerPrefsAES::SetInt("Diamond", Diamond);
}

bool PlayerInfo::UseCoin(std::int32_t price, const Done& onDone) {
    // A negative price is refused, since subtracting it would add coins. A price equal to the
    // balance is covered.
    const bool covered = price >= 0 && Coin >= price;
    if (covered) GetCoin(-price, false);
    // Runs after the deduction, so the callback sees the new balance; a refusal is reported too.
    if (onDone) onDone(covered);
    return covered;
}

bool PlayerInfo::UseDiamond(std::int32_t Number, const Done& onDone) {
    const bool covered = Number >= 0 && Diamond >= Number;
    if (covered) GetDiamond(-Number);
    if (onDone) onDone(covered);
    return covered;
}

void PlayerInfo::GetExp(std::int32_t exp) {
    Exp += exp;
    const ModPlayerLevel* levels = Client::PlayerLevel();
    while (levels) {
        const PlayerLevelData* row = levels->Item(Level);
        // Experience equal to the row does not raise the level, and a level without a row ends the
        // loop. With rows of 100, 150 and 200, 260 at level 1 leaves 160 at level 2 and then 10 at
        // level 3.
        if (!row || row->Exp >= Exp) break;
        Exp -= row->Exp;
        LevelUp();
    }
    PlayerPrefsAES::SetInt("Exp", Exp);
}

void PlayerInfo::LevelUp() {
    ++Level;
    if (Client::ShowLog()) engine::log::info("[Client] Level up to " + std::to_string(Level));
    for (const auto& skill : MySkills.Values()) skill->SetLevel(Level);
    if (ModEventManager* events = Client::EventMgr()) events->SendEvent(EventEnum::Player_LevelUp, {});
    PlayerPrefsAES::SetInt("Level", Level);
}

float PlayerInfo::GetExpFloatVal() const {
    const ModPlayerLevel* levels = Client::PlayerLevel();
    const PlayerLevelData* row = levels ? levels->Item(Level) : nullptr;
    // Without a row, as above the top of the table, progress counts as full.
    if (!row) return 1.0f;
    // Keeps the division from meeting zero. Otherwise 30 of 120 gives 0.25.
    if (row->Exp <= 0) return 0.0f;
    return static_cast<float>(Exp) / static_cast<float>(row->Exp);
}

void PlayerInfo::GetFragment(ItemType type, std::int32_t number) {
    // A type without a stack gains nothing; no stack is created.
    if (Fragment* stack = Fragments ? Fragments->Find(type) : nullptr) stack->Number += number;
}

void PlayerInfo::UseFragment(std::int32_t star, std::int32_t Number, std::int32_t Price, const Done2& onDone) {
    Fragment* stack = nullptr;
    // The star is a position counted from 1, not a type: 3 picks index 2.
    if (Fragments && star >= 1 && static_cast<std::size_t>(star) <= Fragments->size())
        stack = &Fragments->at(static_cast<std::size_t>(star - 1)).second;
    // Both tests come before either deduction, so neither is taken alone, and the callback learns
    // separately which one fell short.
    const bool coins = Price >= 0 && Coin >= Price;
    const bool fragments = stack && Number >= 0 && stack->Number >= Number;
    if (coins && fragments) {
        GetCoin(-Price, false);
        stack->Number -= Number;
        Client::Save(true);
    }
    if (onDone) onDone(coins, fragments);
}

void PlayerInfo::Die() {
    ++DeadTimes;
    Client::Save(false);
}

void PlayerInfo::Revive() { Client::Save(false); }

void PlayerInfo::ChangeWaveMaxCount(std::int32_t count) {
    // Stores the count even when it is lower than the old one; GameFailed compares before it
    // calls.
    MaxSurvivalWave = count;
    Client::Save(false);
}

void PlayerInfo::AddGameDiffuse() {
    ++DiffuseID;
    Client::Save(false);
}

}  // namespace GameClient
