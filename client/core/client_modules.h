#pragma once
// The client's 26 modules, in the order the client finds them and walks them
// through both start-up phases. Each entry names the module's class (in
// GameClient) and the Client accessor that answers it. The client's member
// list, its accessors, the scene loader's type names and the test fixtures are
// all generated from this one list.
//
// Modules come from the client's own folders and from the services layer;
// client_module_types.h includes the header of each.
#define GAME_CLIENT_MODULES(X) \
    X(ModConfig, Config) \
    X(ModNative, Native) \
    X(ModAnalytics, Analytics) \
    X(ModLeaderboard, Leaderboard) \
    X(ModSystem, System) \
    X(ModAds, Ads) \
    X(ModStory, Story) \
    X(ModItem, Item) \
    X(ModSurvival, Survival) \
    X(ModPlayerLevel, PlayerLevel) \
    X(ModSpree, Spree) \
    X(ModHint, Hint) \
    X(ModDiffuse, Diffuse) \
    X(ModCash, Cash) \
    X(ModNotification, Notification) \
    X(ModEventManager, EventMgr) \
    X(ModPlayer, ModPlayer) \
    X(ModWeapon, Weapon) \
    X(ModSkill, Skill) \
    X(ModMap, Map) \
    X(ModLevel, Level) \
    X(ModHero, Hero) \
    X(ModGame, Game) \
    X(ModElite, Elite) \
    X(ModDribble, Dribble) \
    X(ModIAP, IAP)
