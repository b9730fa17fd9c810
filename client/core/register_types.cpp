/*
 * Ties the client's component classes to the text names a scene uses for them. It includes the
 * full header of each class, since registering a component type needs its definition. The one
 * function fills the registry it is given and keeps no state, so it has to run before a scene that
 * uses these names is loaded.
 */
#include "client/core/register_types.h"

#include "client/core/client.h"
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
#include "client/events/utility.h"
#include "client/game/mod_game.h"
#include "client/player/mod_player.h"
#include "client/player/mod_player_level.h"
#include "services/ads/mod_ads.h"
#include "services/config/mod_analytics.h"
#include "services/config/mod_config.h"
#include "services/config/mod_leaderboard.h"
#include "services/config/mod_notification.h"
#include "services/pay/mod_iap.h"
#include "services/host/mod_native.h"
#include "services/spree/mod_cash.h"
#include "services/spree/mod_spree.h"

namespace GameClient {

void register_client_types(engine::TypeRegistry& types) {
    // Client's static describe names CacheFileName, IsConsole and isDisplayRate to the type
    // builder; a further field meant to be set by name must be added there.
    types.add_component<Client>("Client");
    // The module lines are written out by hand in the order of GAME_CLIENT_MODULES, so a module
    // added to that list needs its line here as well. The start-up order comes from that list, not
    // from these calls.
    types.add_component<ModConfig>("ModConfig");
    types.add_component<ModNative>("ModNative");
    types.add_component<ModAnalytics>("ModAnalytics");
    types.add_component<ModLeaderboard>("ModLeaderboard");
    types.add_component<ModSystem>("ModSystem");
    types.add_component<ModAds>("ModAds");
    types.add_component<ModStory>("ModStory");
    types.add_component<ModItem>("ModItem");
    types.add_component<ModSurvival>("ModSurvival");
    types.add_component<ModPlayerLevel>("ModPlayerLevel");
    types.add_component<ModSpree>("ModSpree");
    types.add_component<ModHint>("ModHint");
    types.add_component<ModDiffuse>("ModDiffuse");
    types.add_component<ModCash>("ModCash");
    types.add_component<ModNotification>("ModNotification");
    // The registered name is that of the class, not of the accessor: this module is
    // "ModEventManager" here but Client::EventMgr() in code.
    types.add_component<ModEventManager>("ModEventManager");
    types.add_component<ModPlayer>("ModPlayer");
    types.add_component<ModWeapon>("ModWeapon");
    types.add_component<ModSkill>("ModSkill");
    types.add_component<ModMap>("ModMap");
    types.add_component<ModLevel>("ModLevel");
    types.add_component<ModHero>("ModHero");
    types.add_component<ModGame>("ModGame");
    types.add_component<ModElite>("ModElite");
    types.add_component<ModDribble>("ModDribble");
    types.add_component<ModIAP>("ModIAP");
    // Utility isn't in GAME_CLIENT_MODULES, so the client neither looks for it nor walks it
    // through the start-up phases.
    types.add_component<Utility>("Utility");
}

}  // namespace GameClient
