#include "client/player/mod_player.h"

#include "client/core/client.h"
#include "client/data/hero_info.h"
#include "engine/base/log.h"

namespace GameClient {

void ModPlayer::InitInfo(const nlohmann::ordered_json& json) {
    const auto it = json.find("Player");
    if (it == json.end() || !it->is_object()) {
        engine::log::error("[Client] The save holds no \"Player\" object; the profile is not read");
        return;
    }
    Player = std::make_shared<PlayerInfo>(*it);
    Client::Save(false);
}

void ModPlayer::ResetData() {
    PlayerInfo& player = *Player;
    if (!player.SavePoint) player.SavePoint = std::make_unique<GameClient::SavePoint>();
    player.GetCoin(500 - player.Coin, false);
    player.GetDiamond(-player.Diamond);
    SavePoint& sp = *player.SavePoint;
    sp.HP = -1;
    sp.Level = 1;
    sp.Passed = false;
    player.Exp = 0;
    // The file keeps the player level across launches, so a new game starts it over too.
    player.Level = 1;
    sp.MainHeroInfo = player.MainHeroInfo ? std::make_shared<HeroInfo>(*player.MainHeroInfo->Data, 1) : nullptr;
    player.PlayFirstTime = true;
    player.MaxSurvivalWave = 0;
    player.PlayTime = 0;
    player.CoinGot = 0;
    player.DeadTimes = 0;
    player.MainWeaponStep = 0;
    player.MainWeaponBuyStep = 0;
    player.SubWeaponStep = 0;
    player.SubWeaponEquipStep = 0;
    player.SkillWeaponStep = 0;
    player.GameStep = 0;
}

}  // namespace GameClient
