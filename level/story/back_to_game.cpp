/*
 * Moves the player into the intro cut-scene and out of it again. StartIntro loads the scene;
 * on_enable and Skip both end in Leave, and both set the left flag first so that the exit runs
 * once. Leave chooses between starting the first level and returning to the menu, and a failed
 * start falls through to the menu route.
 */
#include "level/story/back_to_game.h"

#include "client/core/client.h"
#include "client/data/level_data.h"
#include "client/data/mod_level.h"
#include "client/game/level_info.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "level/story/story_screens.h"

namespace Games {

void BackToGame::on_enable() {
    if (left) return;
    left = true;
    Leave(world());
}

void BackToGame::Skip(engine::World& world) {
    const auto ends = world.find_components<BackToGame>(true);
    for (BackToGame* end : ends)
        if (end->left) return;
    // Every end is marked before Leave runs, because on_enable tests only its own component's
    // flag.
    for (BackToGame* end : ends) end->left = true;
    Leave(world);
}

bool BackToGame::StartIntro(engine::World& world) {
    // Checked before the menus are hidden, so a failure leaves them as they were.
    if (!world.scenes().can_load(kIntroScene)) {
        engine::log::error(std::string("[Game] No scene ") + kIntroScene + ": the intro is not played");
        return false;
    }
    StoryScreens::Current().ShowMenu(StoryMenu::None);
    world.scenes().load(kIntroScene);
    return true;
}

void BackToGame::Leave(engine::World& world) {
    StoryScreens& screens = StoryScreens::Current();
    GameClient::PlayerInfo* player = GameClient::Client::Player();
    if (player && player->PlayFirstTime) {
        GameClient::ModLevel* levels = GameClient::Client::Level();
        GameClient::LevelData* first = levels ? levels->Item(7001) : nullptr;
        GameClient::ModGame* game = GameClient::Client::Game();
        if (!first || !first->MyLevelInfo || !game) {
            // Without the first level the player is better off in the menu than in a dead scene.
            engine::log::error("[Game] Level 7001 is missing: the intro goes back to the menu");
        } else {
            game->MapInfo = first->MyLevelInfo;
            game->MapInfo->StartGame();
            // Cleared and saved only once the level has been found and started; after the error
            // above, the flag stays set and the next exit tries the level again.
            player->PlayFirstTime = false;
            GameClient::Client::Save(false);
            screens.ShowMenu(StoryMenu::Main);
            screens.EnterGameScene();
            return;
        }
    }
    if (world.scenes().can_load("EmptyScene"))
        world.scenes().load("EmptyScene");
    else
        engine::log::error("[Game] No scene EmptyScene: the intro's scene stays");
    screens.ShowMenu(StoryMenu::Main);
}

}  // namespace Games
