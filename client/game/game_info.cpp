/*
 * Looks up the spawn tuning values under a key picked by the current game mode, and tracks which
 * seconds of play time have been handed to the profile.
 */
#include "client/game/game_info.h"

#include <string_view>

#include "client/core/client.h"
#include "client/data/mod_system.h"
#include "client/game/mod_game.h"

namespace GameClient {
namespace {

bool StoryMode() {
    // Without a game module the story keys are used.
    const ModGame* game = Client::Game();
    return !game || game->Mode == GameMode::Level;
}

template <class T>
T Misc(std::string_view key) {
    const ModSystem* system = Client::System();
    return system ? system->GetMiscValue<T>(key) : T{};
}

}  // namespace

float GameInfo::EnemySpawnInterval() const {
    return Misc<float>(StoryMode() ? "Level.EnemySpawnInterval" : "Survival.EnemySpawnInterval");
}

std::int32_t GameInfo::EnemyMinCount() const {
    return Misc<std::int32_t>(StoryMode() ? "Level.EnemySpawnMinCount" : "Survival.EnemySpawnMinCount");
}

std::int32_t GameInfo::BossEnemyMinCount() const { return Misc<std::int32_t>("Level.BossEnemySpawnMinCount"); }

float GameInfo::BossMinEnemyCheckInterval() const { return Misc<float>("Level.BossEnemyCheckInterval"); }

float GameInfo::MultiKillInterval() const { return Misc<float>("General.MultiKillInterval"); }

std::int32_t GameInfo::TakeNewPlayTime() {
    // With PlayTime 90 and PlayTimeAdded 60 this gives 30, and a second call gives 0. A total
    // below the added mark gives 0, and the mark then moves down to it.
    const std::int32_t fresh = PlayTime > PlayTimeAdded ? PlayTime - PlayTimeAdded : 0;
    PlayTimeAdded = PlayTime;
    return fresh;
}

void GameInfo::Reset() { *this = GameInfo{}; }

}  // namespace GameClient
