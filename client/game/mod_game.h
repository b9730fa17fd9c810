#pragma once
// The game module: the state of the game being played (its mode, chapter and
// level layout, the current run record and the run counters) and the load of
// the run's scene behind the loading bar. Level play reports kills, hurts,
// wave ends, area ends, wins and failures here; the module hands them to the
// current run record and sends the matching game events.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/core/client_module.h"
#include "client/data/data_enums.h"
#include "client/data/item_data.h"
#include "client/game/game_info.h"
#include "client/game/level_scene_load.h"
#include "client/game/mode_base_info.h"

namespace GameClient {

class HeroInfo;
class MapData;
class SkillInfo;
struct Level;

class ModGame : public ClientModule {
public:
    // Makes new run counters; the save's contents are not read.
    void InitInfo(const nlohmann::ordered_json& json) override;

    // Loads the scene behind the loading bar: the display counts up by at most
    // one percent a frame to the load's progress, the scene activates once the
    // display has reached 100, then the run record hears that its scene has
    // loaded and the loading bar finishes. A second load while one is running
    // is ignored (and logged).
    void StartGame(std::string_view sceneName);
    // The run record's scene-loaded hook.
    void OnLoadFinish();

    // One killed enemy with the current multi-kill count: counts the kill,
    // keeps the best multi-kill, sends Game_KillEnemy [kills, best multi-kill]
    // and answers the record's drop for the enemy.
    std::optional<GameReward> OnKillEnemy(const HeroInfo& heroInfo, std::int32_t mutilkillCount);
    // Sends Player_Hurt [the run counters] and runs the HUD's low-health warning.
    void OnHeroHurt();
    // Send Player_Use_SubWeapon / Player_Use_MagicWeapon [the run counters].
    void OnUseSubweapon(const SkillInfo& info);
    void OnUseMagicWeapon(const SkillInfo& info);
    // Forwarded to the current run record (these need one).
    void AreaEnd();
    void OnWaveEnd();
    void GameFailed();
    // The record's win, then the counters are reset.
    void GameWin();
    // True when a story record has made its next level current.
    bool LevelEnd();
    bool LastWave();
    // The player leaves or restarts the level: game over in the level, the
    // record closes the run, the counters are reset and the story dialogs cleared.
    void CloseGame();
    // The failure board's restart: the save point's state and level record are
    // restored, the record and the counters reset, and the level restarts there.
    void ResetGameToSavePoint();

    // Mode of the game being played; level play builds its game mode from it.
    GameMode Mode = GameMode::Level;
    // Chapter and level layout being played.
    GameClient::MapData* MapData = nullptr;
    GameClient::Level* LevelData = nullptr;
    // The current run record; null until the first run is chosen.
    std::shared_ptr<ModeBaseInfo> MapInfo;
    GameInfo Info;
    // The save point's passed flag, taken when a level record starts or resets:
    // the save point's area counts as already cleared.
    bool CurrentLevelPasssed = false;
    bool isLoadingScene = false;
    std::shared_ptr<LevelSceneLoad> asyncOp;
    // Load progress shown on the loading bar, 0..100 percent.
    std::int32_t displayProgress = 0;

    // Starts the load of a scene; the engine's asynchronous load unless replaced (tests).
    std::function<std::shared_ptr<LevelSceneLoad>(std::string_view)> SceneLoader;

protected:
    void on_update() override;

private:
    engine::Routine LoadSceneAsync(std::string sceneName);
    std::string loadingScene_;
};

}  // namespace GameClient
