/*
 * Adds named commands to the UI driver, each a small function that acts on the running game or
 * compares a value with it. The text after a command name goes through Number, and a missing hero,
 * manager or player ends the command with a DriverError. Game objects are looked up when a command
 * runs, not when it is installed, so installing needs no running level.
 */
#include "ui/boards/level_script.h"

#include <sstream>
#include <string>

#include "battle/characters/character_health.h"
#include "battle/characters/hero.h"
#include "client/core/client.h"
#include "client/data/level_data.h"
#include "client/game/level_info.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/ui/ui_driver.h"
#include "level/game/game_manager.h"
#include "ui/hud/game_play_board.h"

namespace UI {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

// Reads the leading whole number of the argument and ignores what follows it: "25 x" gives 25.
// Empty text, a negative number or one above 1,000,000,000 throws; that upper limit also keeps the
// narrowing to int lossless.
int Number(const std::string& rest, const char* what) {
    std::istringstream in(rest);
    long long n = 0;
    if (!(in >> n) || n < 0 || n > 1'000'000'000) throw DriverError(std::string("bad ") + what + " \"" + rest + "\"");
    return static_cast<int>(n);
}

// Returns a reference, so callers need no null check: a missing hero and a hero without a health
// component both throw.
Game::CharacterHealth& MainHero() {
    Game::CharacterBase* hero = Game::Hero::MainHero();
    Game::CharacterHealth* health = hero ? hero->characterHealth : nullptr;
    if (!health) throw DriverError("no main hero");
    return *health;
}

}  // namespace

void InstallLevelScript() {
    UiDriver::add_command("hurt_hero", [](UiDriver&, const std::string& rest) {
        MainHero().Hurt(nullptr, Number(rest, "damage"), true, false);
    });
    UiDriver::add_command("win_level", [](UiDriver&, const std::string&) {
        Games::GameManager* manager = Games::GameManager::Ins();
        if (!manager || !manager->GameMode) throw DriverError("no level running");
        GameClient::ModGame* game = GameClient::Client::Game();
        auto* story = manager->GetGameMode<Games::GameLevelMode>();
        // Outside a story level there is no chain to walk, so the mode in charge wins directly.
        if (!story || !game || game->Mode != GameClient::GameMode::Level) {
            manager->GameMode->GameWin();
            return;
        }
        // A story level is won only at the end of its chapter's chain: the levels
        // left in it end unplayed, then the last one's end moves the player on to
        // the next chapter and wins, as its last area would.
        auto level = [game] { return dynamic_cast<GameClient::LevelInfo*>(game->MapInfo.get()); };
        // The level is fetched again on each test because LevelEnd can change the current one. The
        // counter stops the loop after 1000 levels should the chain never end.
        for (int left = 1000; left > 0 && level() && level()->Data && level()->Data->NextLevel(); --left) game->LevelEnd();
        story->OpenNextLevel();
    });
    UiDriver::add_command("give_diamonds", [](UiDriver&, const std::string& rest) {
        GameClient::PlayerInfo* player = GameClient::Client::Player();
        if (!player) throw DriverError("no player");
        player->GetDiamond(Number(rest, "amount"));
        // Diamonds are granted even when no HUD is up; only the label refresh depends on it.
        if (GamePlayBoard* hud = GamePlayBoard::Ins()) hud->UpdateDiamond();
    });
    UiDriver::add_command("expect_hero_hp", [](UiDriver&, const std::string& rest) {
        const int want = Number(rest, "hit points");
        const int got = MainHero().HP;
        if (got != want) throw DriverError("the hero has " + std::to_string(got) + " HP, not " + std::to_string(want));
    });
    UiDriver::add_command("expect_free_revives", [](UiDriver&, const std::string& rest) {
        const Games::GameManager* manager = Games::GameManager::Ins();
        if (!manager) throw DriverError("no level running");
        const int want = Number(rest, "count");
        if (manager->FreeTimes != want)
            throw DriverError(std::to_string(manager->FreeTimes) + " free revives, not " + std::to_string(want));
    });
}

}  // namespace UI
