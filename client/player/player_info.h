#pragma once
// The player's profile: balances, counters and tutorial steps, read from the
// save file's "Player" object and written back by ToJson in the same member order.
//
// This first form keeps the save point as the JSON it was read from; the owned
// records (heroes, weapons, skills, fragments) and the save point's copies
// come with the data modules.
#include <nlohmann/json.hpp>
#include <string>

namespace GameClient {

class PlayerInfo {
public:
    PlayerInfo() = default;
    // Builds the profile from the save's "Player" object. The encrypted settings
    // "Coin" and "Diamond", where present, take the place of the file's balances.
    explicit PlayerInfo(const nlohmann::ordered_json& json);

    // The "Player" object of the save file.
    nlohmann::ordered_json ToJson() const;
    // Copies the live state into the save point.
    void WriteSavePoint();
    // Restores the live state from the save point.
    void ReadSavePoint();

    float HP = -1;
    int Exp = 0;
    int Coin = 0;
    int Diamond = 0;
    int Level = 1;
    int MaxSurvivalWave = 0;
    bool PlayFirstTime = true;
    bool CurrentLevelPassed = false;
    int MainWeaponStep = 0;
    int MainWeaponBuyStep = 0;
    int SubWeaponStep = 0;
    int SubWeaponEquipStep = 0;
    int SkillWeaponStep = 0;
    int GameStep = 0;
    int PlayTime = 0;
    int CoinGot = 0;
    int DeadTimes = 0;
    int DiffuseID = 0;

private:
    nlohmann::ordered_json savePoint_ = nlohmann::ordered_json::object();
};

}  // namespace GameClient
