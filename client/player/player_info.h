#pragma once
// The player's profile: balances, experience and player level, counters and
// tutorial steps, the live owned records (the rows' shared records) and the
// save point. Held by the player module and reached as Client::Player().
//
// Balance changes are written at once to the encrypted settings "Coin" and
// "Diamond" (which take the place of the file's balances at the next start),
// experience and level to "Exp" and "Level". The balance operations never write
// the save file; their callers save. Spending succeeds only when the balance
// covers the price (a negative price never does); callbacks run before the
// operation returns.
#include <cstdint>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "client/data/data_enums.h"
#include "client/player/fragment.h"
#include "client/player/save_point.h"

namespace GameClient {

class PlayerInfo {
public:
    using Done = std::function<void(bool)>;
    // (coins sufficed, fragments sufficed)
    using Done2 = std::function<void(bool, bool)>;

    // The profile that comes with the scene, before the save is read.
    PlayerInfo() = default;
    // Builds the profile from the save's "Player" object: balances, experience,
    // level and counters, the save point, then the live state from it. The
    // encrypted settings "Coin" and "Diamond", where they hold a number, take the
    // place of the file's balances.
    explicit PlayerInfo(const nlohmann::ordered_json& json);

    // The "Player" object of the save file.
    nlohmann::ordered_json ToJson() const;
    // Copies the live state into the save point (private copies of the records).
    void WriteSavePoint();
    // Restores the live state from the save point into the rows' shared records.
    void ReadSavePoint();

    // --- balances ---
    // Coin += count (negative takes); with `record` also CoinGot.
    void GetCoin(std::int32_t count, bool record);
    void GetDiamond(std::int32_t count);
    // Takes `price` coins when the balance covers it; the outcome goes to onDone
    // and is returned.
    bool UseCoin(std::int32_t price, const Done& onDone = {});
    bool UseDiamond(std::int32_t Number, const Done& onDone = {});

    // --- experience ---
    // Adds experience; every time it exceeds the current level's row the row's
    // amount is taken off and the level rises. Above the table's last row the
    // level stays and experience gathers.
    void GetExp(std::int32_t exp);
    // Level + 1: owned skills follow, Player_LevelUp is sent.
    void LevelUp();
    // Experience as a fraction of the current level's row; 1 above the table's
    // top, 0 for a row that asks for no experience.
    float GetExpFloatVal() const;

    // --- fragments ---
    // Adds to the stack of that type; nothing when there is no such stack.
    void GetFragment(ItemType type, std::int32_t number);
    // The fragment upgrade: `Price` coins and `Number` fragments of the star-th
    // stack (from 1; a position without a stack has no fragments). Both are
    // taken, and the save written with the save point, only when both suffice.
    void UseFragment(std::int32_t star, std::int32_t Number, std::int32_t Price, const Done2& onDone = {});

    // --- counters (each writes the save without the save point) ---
    void Die();
    void Revive();
    void ChangeWaveMaxCount(std::int32_t count);
    void AddGameDiffuse();

    float HP = -1;
    std::int32_t Exp = 0;
    std::int32_t Coin = 0;
    std::int32_t Diamond = 0;
    std::int32_t Level = 1;
    std::int32_t MaxSurvivalWave = 0;
    bool PlayFirstTime = true;
    bool CurrentLevelPassed = false;
    std::int32_t MainWeaponStep = 0;
    std::int32_t MainWeaponBuyStep = 0;
    std::int32_t SubWeaponStep = 0;
    std::int32_t SubWeaponEquipStep = 0;
    std::int32_t SkillWeaponStep = 0;
    std::int32_t GameStep = 0;
    // The main hero's record; its weapon and skill lists hold the equipped records.
    std::shared_ptr<HeroInfo> MainHeroInfo;
    LevelData* CurrentLevel = nullptr;
    std::int32_t PlayTime = 0;
    std::int32_t CoinGot = 0;
    std::int32_t DeadTimes = 0;
    std::int32_t DiffuseID = 0;
    SkillMap MySkills;
    WeaponMap MyWeapons;
    HeroMap MyHeros;
    std::shared_ptr<FragmentMap> Fragments = std::make_shared<FragmentMap>();
    // The checkpoint; an empty one for the scene's profile.
    std::unique_ptr<GameClient::SavePoint> SavePoint = std::make_unique<GameClient::SavePoint>();
};

}  // namespace GameClient
