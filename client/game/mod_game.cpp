/*
 * Loads the run's scene in a routine spread over frames and passes the reports of level play on to
 * the record in MapInfo. Calls that need a record do nothing or return a fixed answer while there
 * is none. Where a run ends, the record acts before Info is reset, because it still reads the
 * counters.
 */
#include "client/game/mod_game.h"

#include "client/core/client.h"
#include "client/core/screens.h"
#include "client/data/hero_info.h"
#include "client/data/mod_level.h"
#include "client/events/mod_event_manager.h"
#include "client/game/level_info.h"
#include "client/game/level_play.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace GameClient {
namespace {

void Send(EventEnum id, const EventArgs& args) {
    if (ModEventManager* events = Client::EventMgr()) events->SendEvent(id, args);
}

}  // namespace

void ModGame::InitInfo(const nlohmann::ordered_json& json) {
    (void)json;
    Info = GameInfo{};
}

void ModGame::StartGame(std::string_view sceneName) {
    // Two routines would overwrite each other's displayProgress and loadingScene_, so the second
    // request is dropped, not queued.
    if (isLoadingScene) {
        engine::log::warning("[Client] Load of scene " + std::string(sceneName) + " ignored: scene " + loadingScene_ +
                             " is still loading");
        return;
    }
    start_routine(LoadSceneAsync(std::string(sceneName)));
}

// The name is taken by value because the routine outlives the call that started it.
engine::Routine ModGame::LoadSceneAsync(std::string sceneName) {
    isLoadingScene = true;
    loadingScene_ = sceneName;
    displayProgress = 0;
    std::int32_t target = 0;
    // The routine keeps the load even when CloseGame drops asyncOp.
    std::shared_ptr<LevelSceneLoad> load = SceneLoader ? SceneLoader(sceneName) : LoadEngineScene(world(), sceneName);
    asyncOp = load;
    for (;;) {
        if (load->failed()) {
            engine::log::error("[Client] Scene " + sceneName + " could not be loaded");
            // Clearing the flag lets another load start; the record and the loading screen are not
            // told of the failure.
            isLoadingScene = false;
            co_return;
        }
        const float p = load->progress();
        // The load stops at 0.9 until activation is allowed, so 0.9 has to count as complete: 0.5
        // shows 50, while 0.9 shows 100. Waiting for 1.0 would never end.
        target = p >= 0.9f ? 100 : static_cast<std::int32_t>(p * 100.0f);
        // One percent a frame at most, never past the load's progress.
        while (displayProgress < target) {
            ++displayProgress;
            co_await engine::next_frame();
        }
        if (displayProgress >= 100) break;
        // When the display has caught up, the inner loop does not suspend, and without this wait
        // the routine would spin inside one frame.
        co_await engine::next_frame();
    }
    load->allow_activation();
    if (MapInfo) MapInfo->OnSceneLoadFinish();
    isLoadingScene = false;
    Screens::Current().StartGame();
}

void ModGame::on_update() {
    if (!isLoadingScene) return;
    Screens& screens = Screens::Current();
    if (screens.LoadingShown()) screens.SetLoadProgress(static_cast<float>(displayProgress) / 100.0f);
}

void ModGame::OnLoadFinish() {
    if (MapInfo) MapInfo->OnSceneLoadFinish();
}

std::optional<GameReward> ModGame::OnKillEnemy(const HeroInfo& heroInfo, std::int32_t mutilkillCount) {
    ++Info.EnemyKillCount;
    // Updated before the event is sent, so listeners get a best count that includes this kill.
    if (mutilkillCount > Info.MaxMutilKillCount) Info.MaxMutilKillCount = mutilkillCount;
    Send(EventEnum::Game_KillEnemy, {Info.EnemyKillCount, Info.MaxMutilKillCount});
    return MapInfo ? MapInfo->OnKillEnemy(heroInfo) : std::nullopt;
}

void ModGame::OnHeroHurt() {
    // The event carries the address of the live counters, not a snapshot, so a listener that keeps
    // it sees later changes and resets.
    Send(EventEnum::Player_Hurt, {&Info});
    Screens::Current().ShowLessBlood();
}

void ModGame::OnUseSubweapon(const SkillInfo& info) {
    (void)info;
    Send(EventEnum::Player_Use_SubWeapon, {&Info});
}

void ModGame::OnUseMagicWeapon(const SkillInfo& info) {
    (void)info;
    Send(EventEnum::Player_Use_MagicWeapon, {&Info});
}

void ModGame::AreaEnd() {
    if (MapInfo) MapInfo->AreaEnd();
}

void ModGame::OnWaveEnd() {
    if (MapInfo) MapInfo->WaveEnd();
}

void ModGame::GameFailed() {
    if (MapInfo) MapInfo->GameFailed();
}

void ModGame::GameWin() {
    if (MapInfo) MapInfo->GameWin();
    // Comes after the record's win, which still takes the unsaved play time from Info.
    Info.Reset();
}

bool ModGame::LevelEnd() { return MapInfo && MapInfo->LevelEnd(); }

// Without a record there are no waves left to wait for, so the answer is true, whereas LevelEnd
// answers false.
bool ModGame::LastWave() { return !MapInfo || MapInfo->LastWave(); }

void ModGame::CloseGame() {
    LevelPlay::Current().GameOver();
    engine::log::info("[Client] Close Game");
    asyncOp.reset();
    // The record adds the play time and saves, so it must run before the counters are cleared.
    if (MapInfo) MapInfo->CloseGame();
    Info.Reset();
    Screens::Current().ClearAllStoryDialog();
}

void ModGame::ResetGameToSavePoint() {
    // The save point's record is put in place first so that the Reset below acts on it; without a
    // level module the current record is restarted.
    if (ModLevel* levels = Client::Level()) MapInfo = levels->GetSavePoint();
    // A save point without a recorded HP (-1) or a broken one restarts at full life.
    if (PlayerInfo* player = Client::Player(); player && player->HP < 0) player->HP = 1;
    if (MapInfo) MapInfo->Reset();
    // Clears BossLevel before level play restarts, so the first spawn uses the record's wave 0 and
    // not a reinforcement.
    Info.Reset();
    LevelPlay::Current().ResetGameToSavePoint();
}

}  // namespace GameClient
