/*
 * Starts a level straight from a scene, without the menus. Both components wait in on_update until
 * the client has started up, then fill in once what the menus would otherwise have set on the
 * player and on ModGame, and launch EnterAfter. That routine enters the game scene after a short
 * wait and starts whatever MapInfo is set by then, so the setup has to be complete before it is
 * launched.
 */
#include "level/modes/dev_starts.h"

#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/level_data.h"
#include "client/data/mod_hero.h"
#include "client/data/mod_level.h"
#include "client/data/mod_map.h"
#include "client/data/mod_weapon.h"
#include "client/data/weapon_info.h"
#include "client/game/level_info.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"
#include "engine/base/log.h"
#include "engine/scene/type_registry.h"
#include "level/modes/test_map_info.h"
#include "level/story/story_screens.h"

namespace Games {

using GameClient::Client;

namespace {

// Both starts enter the game scene after a short pause and start the map set up.
engine::Routine EnterAfter(float seconds) {
    co_await engine::wait_seconds(seconds);
    StoryScreens::Current().EnterGameScene();
    // Looked up after the wait, so it starts the map that is set at that moment; without one
    // nothing starts.
    if (GameClient::ModGame* game = Client::Game(); game && game->MapInfo) game->MapInfo->StartGame();
}

}  // namespace

// Defined here because the header merely declares HeroData, and madeRow_ needs the complete type
// to delete it.
GameTest::GameTest() = default;
GameTest::~GameTest() = default;

void GameTest::describe(engine::TypeBuilder<GameTest>& t) {
    t.field("scene", &GameTest::scene)
        .field("hero", &GameTest::hero)
        .field("TestCharacter", &GameTest::TestCharacter)
        .field("SkillIndex", &GameTest::SkillIndex)
        .field("WeaponIndex", &GameTest::WeaponIndex);
}

void GameTest::on_destroy() {
    // Another GameTest may have registered itself since; its entry must survive the end of this
    // one.
    if (ins_.get() == this) ins_ = nullptr;
}

void GameTest::UseSerialize() const { engine::log::info(GameClient::ToJson(Level).dump()); }

void GameTest::on_update() {
    // Tried again each frame until the client is ready. The flag is cleared before the setup, so a
    // setup that fails is not repeated.
    if (!loading || !Client::Inited) return;
    loading = false;
    GameClient::ModHero* heroes = Client::Hero();
    // The search does not stop at the first match: if several rows share the template name, the
    // last one counts.
    GameClient::HeroData* row = nullptr;
    if (heroes)
        for (GameClient::HeroData* r : heroes->GetHeroExceptMonster())
            if (r && r->Prefab == hero) row = r;
    if (!row && heroes)
        if (GameClient::HeroData* base = heroes->Item(8001)) {
            // A copy, so the table's own row 8001 stays unchanged. Its weapons, skills and hero
            // record are dropped, so that nothing of the base hero comes along.
            madeRow_ = std::make_unique<GameClient::HeroData>(*base);
            madeRow_->Prefab = hero;
            madeRow_->Weapons.clear();
            madeRow_->Skills.clear();
            madeRow_->MyHeroInfo.reset();
            row = madeRow_.get();
        }
    if (!row) {
        engine::log::error("[Game] No hero row for the test map");
        return;
    }
    auto info = std::make_shared<GameClient::HeroInfo>(*row, 1);
    if (!SkillIndex.empty()) info->Skills.clear();
    // Unknown ids are skipped; if none is known, the hero has no weapon at all.
    if (!WeaponIndex.empty()) {
        info->Weapons.clear();
        const GameClient::ModWeapon* weapons = Client::Weapon();
        for (std::int32_t id : WeaponIndex)
            if (GameClient::WeaponData* w = weapons ? weapons->Item(id) : nullptr)
                info->Weapons.push_back(std::make_shared<GameClient::WeaponInfo>(*w, 1));
    }
    GameClient::PlayerInfo* player = Client::Player();
    GameClient::ModGame* game = Client::Game();
    if (!player || !game) return;
    player->MainHeroInfo = info;
    const GameClient::ModMap* maps = Client::Map();
    game->MapData = maps ? maps->Item(1002) : nullptr;
    // Health is kept as a share of full life, so 1 is full health.
    player->HP = 1;
    game->MapInfo = std::make_shared<TestMapInfo>(TestMapData{Level, scene});
    start_routine(EnterAfter(0.6f));
}

void LevelTest::describe(engine::TypeBuilder<LevelTest>& t) {
    t.field("LevelID", &LevelTest::LevelID).field("Passed", &LevelTest::Passed);
}

void LevelTest::on_update() {
    // This flag starts out true, unlike that of GameTest, so no on_start is needed.
    if (!loading || !Client::Inited) return;
    loading = false;
    GameClient::ModGame* game = Client::Game();
    GameClient::ModLevel* levels = Client::Level();
    GameClient::LevelData* level = levels ? levels->Item(LevelID) : nullptr;
    if (!game || !level) {
        engine::log::error("[Game] No level " + std::to_string(LevelID) + " to test");
        return;
    }
    game->Mode = GameClient::GameMode::Level;
    // Written before the start, so the level already begins with the chosen flag.
    if (GameClient::PlayerInfo* player = Client::Player(); player && player->SavePoint) player->SavePoint->Passed = Passed;
    // Points into the level table's row and is no copy: a change made through it would change the
    // table.
    game->LevelData = &level->Level;
    game->MapInfo = level->MyLevelInfo;
    game->MapData = level->MapData;
    start_routine(EnterAfter(1));
}

}  // namespace Games
