#include "client/player/player_info.h"

#include "foundation/security/player_prefs_aes.h"

namespace GameClient {

using KorviPlugin::Security::PlayerPrefsAES;

PlayerInfo::PlayerInfo(const nlohmann::ordered_json& json) {
    Coin = json.at("Coin").get<int>();
    Diamond = json.at("Diamond").get<int>();
    Exp = json.at("Exp").get<int>();
    Level = json.at("Level").get<int>();
    PlayFirstTime = json.at("PlayFirstTime").get<bool>();
    MaxSurvivalWave = json.at("MaxSurvivalWave").get<int>();
    PlayTime = json.at("PlayTime").get<int>();
    CoinGot = json.at("CoinGot").get<int>();
    DeadTimes = json.at("DeadTimes").get<int>();
    DiffuseID = json.at("Diffuse").get<int>();
    MainWeaponStep = json.at("MainWeaponStep").get<int>();
    MainWeaponBuyStep = json.at("MainWeaponBuyStep").get<int>();
    SubWeaponStep = json.at("SubWeaponStep").get<int>();
    SubWeaponEquipStep = json.at("SubWeaponEquipStep").get<int>();
    SkillWeaponStep = json.at("SkillWeaponStep").get<int>();
    GameStep = json.at("GameStep").get<int>();
    if (const auto it = json.find("SavePoint"); it != json.end() && it->is_object()) savePoint_ = *it;
    ReadSavePoint();
    if (PlayerPrefsAES::HasKey("Coin")) Coin = PlayerPrefsAES::GetInt("Coin", 500);
    if (PlayerPrefsAES::HasKey("Diamond")) Diamond = PlayerPrefsAES::GetInt("Diamond", 0);
}

nlohmann::ordered_json PlayerInfo::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["SavePoint"] = savePoint_;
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

void PlayerInfo::WriteSavePoint() {
    savePoint_["HP"] = HP;
    savePoint_["Level"] = Level;
    savePoint_["Passed"] = CurrentLevelPassed;
}

void PlayerInfo::ReadSavePoint() {
    HP = savePoint_.value("HP", -1.0f);
    CurrentLevelPassed = savePoint_.value("Passed", false);
}

}  // namespace GameClient
