#include "client/core/client.h"

#include <string_view>

#include "client/core/mod_story.h"
#include "client/data/mod_diffuse.h"
#include "client/data/mod_dribble.h"
#include "client/data/mod_elite.h"
#include "client/data/mod_hero.h"
#include "client/data/mod_hint.h"
#include "client/data/mod_item.h"
#include "client/data/mod_level.h"
#include "client/data/mod_map.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_survival.h"
#include "client/data/mod_system.h"
#include "client/data/mod_weapon.h"
#include "client/events/mod_event_manager.h"
#include "client/game/mod_game.h"
#include "client/player/mod_player.h"
#include "client/player/mod_player_level.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "services/ads/mod_ads.h"
#include "services/boot/zud_update.h"
#include "services/config/mod_analytics.h"
#include "services/config/mod_config.h"
#include "services/config/mod_leaderboard.h"
#include "services/config/mod_notification.h"
#include "services/pay/mod_iap.h"
#include "services/host/mod_native.h"
#include "services/spree/mod_cash.h"
#include "services/spree/mod_spree.h"

namespace GameClient {

namespace {

// The full type name that the module errors show.
template <class T> constexpr std::string_view kModuleName = "";
#define GAME_CLIENT_MODULE_NAME(T) template <> constexpr std::string_view kModuleName<T> = "GameClient." #T;
GAME_CLIENT_MODULE_NAME(ModConfig)
GAME_CLIENT_MODULE_NAME(ModNative)
GAME_CLIENT_MODULE_NAME(ModAnalytics)
GAME_CLIENT_MODULE_NAME(ModLeaderboard)
GAME_CLIENT_MODULE_NAME(ModSystem)
GAME_CLIENT_MODULE_NAME(ModAds)
GAME_CLIENT_MODULE_NAME(ModStory)
GAME_CLIENT_MODULE_NAME(ModItem)
GAME_CLIENT_MODULE_NAME(ModSurvival)
GAME_CLIENT_MODULE_NAME(ModPlayerLevel)
GAME_CLIENT_MODULE_NAME(ModSpree)
GAME_CLIENT_MODULE_NAME(ModHint)
GAME_CLIENT_MODULE_NAME(ModDiffuse)
GAME_CLIENT_MODULE_NAME(ModCash)
GAME_CLIENT_MODULE_NAME(ModNotification)
GAME_CLIENT_MODULE_NAME(ModEventManager)
GAME_CLIENT_MODULE_NAME(ModPlayer)
GAME_CLIENT_MODULE_NAME(ModWeapon)
GAME_CLIENT_MODULE_NAME(ModSkill)
GAME_CLIENT_MODULE_NAME(ModMap)
GAME_CLIENT_MODULE_NAME(ModLevel)
GAME_CLIENT_MODULE_NAME(ModHero)
GAME_CLIENT_MODULE_NAME(ModGame)
GAME_CLIENT_MODULE_NAME(ModElite)
GAME_CLIENT_MODULE_NAME(ModDribble)
GAME_CLIENT_MODULE_NAME(ModIAP)
#undef GAME_CLIENT_MODULE_NAME

template <class T>
T* Module(engine::Handle<T> Client::*slot) {
    return Client::Ins ? (Client::Ins->*slot).get() : nullptr;
}

}  // namespace

template <class T>
void Client::FindModule(engine::Handle<T>& slot) {
    T* found = get_component_in_children<T>();
    slot = found;
    if (!found) {
        engine::log::error("Client module [" + std::string(kModuleName<T>) + "] missing!");
        return;
    }
    for (const auto& m : modulesList) {
        if (m.get() == found) {
            engine::log::error("Client module [" + std::string(kModuleName<T>) + "] is already exist!");
            return;
        }
    }
    modulesList.emplace_back(found);
}

void Client::FindModules() {
    FindModule(_modConfig);
    FindModule(_modNative);
    FindModule(_modAnalytics);
    FindModule(_modLeaderboard);
    FindModule(_modSystem);
    FindModule(_modAds);
    FindModule(_modStory);
    FindModule(_modItem);
    FindModule(_modSurvival);
    FindModule(_modPlayerLevel);
    FindModule(_modSpree);
    FindModule(_modHint);
    FindModule(_modDiffuse);
    FindModule(_modCash);
    FindModule(_modNotification);
    FindModule(_modEventManager);
    FindModule(_modPlayer);
    FindModule(_modWeapon);
    FindModule(_modSkill);
    FindModule(_modMap);
    FindModule(_modLevel);
    FindModule(_modHero);
    FindModule(_modGame);
    FindModule(_modElite);
    FindModule(_modDribble);
    FindModule(_modIAP);
}

void Client::on_create() {
    Ins = this;
    startupError_.reset();
    FindModules();
    if (Update::ZudUpdate* boot = Update::ZudUpdate::Instance()) boot->Init();
}

void Client::on_destroy() {
    // Nothing may reach a destroyed client through the accessors.
    if (Ins == this) Ins = nullptr;
}

ModConfig* Client::Config() { return Module(&Client::_modConfig); }
ModNative* Client::Native() { return Module(&Client::_modNative); }
ModAnalytics* Client::Analytics() { return Module(&Client::_modAnalytics); }
ModLeaderboard* Client::Leaderboard() { return Module(&Client::_modLeaderboard); }
ModSystem* Client::System() { return Module(&Client::_modSystem); }
ModAds* Client::Ads() { return Module(&Client::_modAds); }
ModStory* Client::Story() { return Module(&Client::_modStory); }
ModItem* Client::Item() { return Module(&Client::_modItem); }
ModSurvival* Client::Survival() { return Module(&Client::_modSurvival); }
ModPlayerLevel* Client::PlayerLevel() { return Module(&Client::_modPlayerLevel); }
ModSpree* Client::Spree() { return Module(&Client::_modSpree); }
ModHint* Client::Hint() { return Module(&Client::_modHint); }
ModDiffuse* Client::Diffuse() { return Module(&Client::_modDiffuse); }
ModCash* Client::Cash() { return Module(&Client::_modCash); }
ModNotification* Client::Notification() { return Module(&Client::_modNotification); }
ModEventManager* Client::EventMgr() { return Module(&Client::_modEventManager); }
GameClient::ModPlayer* Client::ModPlayer() { return Module(&Client::_modPlayer); }
ModWeapon* Client::Weapon() { return Module(&Client::_modWeapon); }
ModSkill* Client::Skill() { return Module(&Client::_modSkill); }
ModMap* Client::Map() { return Module(&Client::_modMap); }
ModLevel* Client::Level() { return Module(&Client::_modLevel); }
ModHero* Client::Hero() { return Module(&Client::_modHero); }
ModGame* Client::Game() { return Module(&Client::_modGame); }
ModElite* Client::Elite() { return Module(&Client::_modElite); }
ModDribble* Client::Dribble() { return Module(&Client::_modDribble); }
ModIAP* Client::IAP() { return Module(&Client::_modIAP); }

PlayerInfo* Client::Player() {
    GameClient::ModPlayer* player = ModPlayer();
    return player ? player->Player.get() : nullptr;
}

bool Client::ShowLog() {
    const ModConfig* config = Config();
    return config && config->Log;
}

bool Client::ConsoleMode() { return Ins && Ins->IsConsole; }

}  // namespace GameClient
