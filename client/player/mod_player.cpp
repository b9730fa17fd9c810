/*
 * Loads the player's profile from the save, sets it back for a new game and moves it on after a
 * level. InitInfo replaces the Player object, so a pointer taken earlier still refers to the old
 * profile. ResetData changes the profile and its save point together. UnlcokNextLevel works from
 * the run held by ModGame and stores the level reached in the profile.
 */
#include "client/player/mod_player.h"

#include "client/core/client.h"
#include "client/data/hero_info.h"
#include "client/data/level_data.h"
#include "client/data/map_data.h"
#include "client/data/mod_map.h"
#include "client/game/level_info.h"
#include "client/game/mod_game.h"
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
    // Passing the difference lets GetCoin set the balance and also update the encrypted setting,
    // which overrides the file when a profile is loaded: from 120 coins it adds 380.
    player.GetCoin(500 - player.Coin, false);
    player.GetDiamond(-player.Diamond);
    SavePoint& sp = *player.SavePoint;
    sp.HP = -1;
    sp.Level = 1;
    sp.Passed = false;
    player.Exp = 0;
    // The file keeps the player level across launches, so a new game starts it over too.
    player.Level = 1;
    // A new record built from the data row, so the live main hero is left unchanged here.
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

namespace {

LevelData* FirstLevel(const MapData* map) { return map && !map->Levels.empty() ? map->Levels.front() : nullptr; }

}  // namespace

void ModPlayer::UnlcokNextLevel() {
    ModGame* game = Client::Game();
    ModMap* maps = Client::Map();
    PlayerInfo& player = *Player;
    if (!game || !maps) return;
    constexpr std::int32_t kFirstMap = 1001;
    // This call can itself move the run to the next level, so it must be made once per finished
    // level.
    if (game->LevelEnd()) {
        if (!game->MapData) game->MapData = maps->Item(kFirstMap);
        if (!game->MapData) return;
        LevelData* current = player.CurrentLevel ? player.CurrentLevel : FirstLevel(game->MapData);
        // A level without a next one keeps the current level rather than none.
        if (LevelData* next = current ? current->NextLevel() : nullptr) player.CurrentLevel = next;
    } else {
        if (!game->MapData) game->MapData = maps->Item(kFirstMap);
        // Chapters follow each other by id: after 1001 comes 1002. A missing map and one without
        // levels both count as the end.
        const MapData* nextMap = game->MapData ? maps->Item(game->MapData->ID + 1) : nullptr;
        if (LevelData* first = FirstLevel(nextMap)) {
            player.CurrentLevel = first;
            game->MapInfo = first->MyLevelInfo;
        } else {
            game->MapData = maps->Item(kFirstMap);
            if (LevelData* restart = FirstLevel(game->MapData)) {
                player.CurrentLevel = restart;
                game->MapInfo = restart->MyLevelInfo;
            }
            engine::log::error("net chapter is null");
            if (Client::ShowLog()) engine::log::info("[Game] All Level Passed Game End");
            return;
        }
    }
    player.CurrentLevelPassed = false;
    Client::Save(true);
}

}  // namespace GameClient
