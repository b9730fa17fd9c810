/*
 * Chooses the mode object for a level and does the work the modes share: creating the hero and the
 * enemies, replacing their shadows, opening and closing navigation areas for the hero, and running
 * waves as routines. SpawnWave starts SpawnEnemy, which takes a wave from the map's run record,
 * picks positions, creates the enemies through InstantiateEnemy and awaits the two boss hooks that
 * a mode may override. The world and the routines come from `host`; without it nothing is created
 * or started. `spawning` stays true from SpawnWave until the last overlapping wave has ended.
 */
#include "level/modes/game_mode_base.h"

#include <exception>
#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_utility.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/hud/play_board.h"
#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/side_data.h"
#include "client/events/mod_event_manager.h"
#include "client/game/mod_game.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "level/areas/spawn_area.h"
#include "level/camera/qelt_camera.h"
#include "level/modes/game_level_mode.h"
#include "level/modes/game_survival_mode.h"
#include "level/modes/minor_modes.h"
#include "level/modes/table_names.h"

namespace Games {

namespace {

// Multiplies the template's own scale, so an elite whose template stands at 1.0 ends at 1.3.
constexpr float kEliteScale = 1.3f;

// Depends on the order of the enumerators: kinds numbered above Boss are elites, while Boss itself
// and those below it are not.
bool IsElite(GameClient::EliteType type) {
    return static_cast<std::int32_t>(type) > static_cast<std::int32_t>(GameClient::EliteType::Boss);
}

// Turns `o` to face `target` at its own height.
void FaceAtOwnHeight(engine::Transform& o, engine::Vector3 target) {
    const engine::Vector3 at = o.position();
    const engine::Vector3 flat{target.x, at.y, target.z};
    // A target straight above or below, within 0.0001 units horizontally, gives no usable
    // direction, so the old rotation is kept.
    if ((flat - at).squared_length() > 1e-8f) o.look_at(flat);
}

void LogProgress(std::string_view line) {
    if (GameClient::Client::ShowLog()) engine::log::info(line);
}

}  // namespace

// Empty for normal enemies and bosses. An elite gets its prefix and name joined with no separator,
// or the name alone when it has no elite record.
std::string EnemyHudText(const GameClient::HeroInfo& info) {
    if (!IsElite(info.EliteType) || !info.Data) return {};
    const GameClient::EliteData* elite = info.EliteData();
    return (elite ? elite->Prefix : std::string()) + info.Data->Name;
}

std::unique_ptr<GameModeBase> GameModeBase::SelectGameMode(std::int32_t mode) {
    // Tested before the cast, so 0 or 7 yields null instead of falling into the default case and
    // running as the story mode. Callers must cope with null.
    if (mode < 1 || mode > 6) {
        engine::log::error("[Game] Unknown game mode " + std::to_string(mode) + "; the level runs without one");
        return nullptr;
    }
    // Every mode derives from the story level mode; the survival, time, kill
    // and test modes add their own rules to it.
    const auto number = static_cast<GameClient::GameMode>(mode);
    std::unique_ptr<GameLevelMode> made;
    switch (number) {
        case GameClient::GameMode::Time: made = std::make_unique<GameTimeMode>(); break;
        case GameClient::GameMode::Kill: made = std::make_unique<GameKillMode>(); break;
        case GameClient::GameMode::SurvivalTime:
        case GameClient::GameMode::Survival: made = std::make_unique<GameSurvivalMode>(); break;
        case GameClient::GameMode::Test: made = std::make_unique<GameTestMode>(); break;
        default: made = std::make_unique<GameLevelMode>(); break;
    }
    // Only the story and kill modes have boss levels with reinforcements.
    if (number != GameClient::GameMode::Level && number != GameClient::GameMode::Kill) made->bossLevelSpawnInterval = 0;
    // Set after construction, so a mode's constructor cannot read the chosen number from it.
    made->mode = number;
    return made;
}

// Both hooks finish at once by default, which lets SpawnEnemy await them without asking whether
// the mode has a boss sequence.
engine::Routine GameModeBase::OnBossPostSpawn(Game::CharacterBase* /*boss*/) { co_return; }

engine::Routine GameModeBase::OnBossPreSpawn() { co_return; }

// Every early return comes before shared state is touched, so after a failure the hero slot and
// `mainHero` keep their former values.
Game::CharacterBase* GameModeBase::InitMainHero(const GameClient::HeroInfo& info, engine::Vector3 position,
                                                engine::Quaternion rotation) {
    if (!host) return nullptr;
    if (!IsSafeTableName(info.Data ? info.Data->Prefab : std::string())) {
        engine::log::error("[Game] Hero template name rejected");
        return nullptr;
    }
    // shared_from_this needs a record already owned by a shared_ptr; a HeroInfo on the stack would
    // throw here.
    Game::CharacterHealth* hero = Game::CharacterUtility::CreateHero(
        host->world(), std::const_pointer_cast<GameClient::HeroInfo>(info.shared_from_this()), position, rotation);
    if (!hero) return nullptr;
    hero->InitHud(true);
    if (hero->characterAttack) hero->characterAttack->UseAi = false;
    Game::Hero::Heros[Game::Hero::mainHeroIndex] = hero;
    // The hero kind registers the hero on its first frame.
    Game::Services().SetGlobalHUDValue(hero->MaxHP, hero->GetHpFloatValue(), false);
    if (hero->characterSkill) Game::Board().InitSkillButton(*hero->characterSkill, info);
    Game::Board().UpdateExpHUD();
    // From here on the walk mask methods have a hero to act on; before this they do nothing.
    mainHero = hero;
    return hero;
}

// Returns null when the enemy cannot be created. `hero` is used only for facing and may be null.
Game::CharacterBase* GameModeBase::InstantiateEnemy(const GameClient::HeroInfo& info, engine::Vector3 position,
                                                    const Game::CharacterBase* hero) {
    if (!host) return nullptr;
    const bool boss = info.EliteType == GameClient::EliteType::Boss;
    if (!IsSafeTableName(info.Data ? info.Data->Prefab : std::string())) {
        engine::log::error("[Game] Enemy template name rejected");
        return nullptr;
    }
    Game::CharacterHealth* enemy = Game::CharacterUtility::CreateEnemy(
        host->world(), std::const_pointer_cast<GameClient::HeroInfo>(info.shared_from_this()), position,
        engine::Quaternion::identity());
    if (!enemy) return nullptr;
    enemy->Team = Game::CharacterTeam::Team2;
    enemy->InitHud(false);
    if (enemy->characterAttack) enemy->characterAttack->UseAi = true;
    // The monster and boss kinds register the enemy on its first frame.
    engine::Transform& t = enemy->transform();
    // A boss keeps the identity rotation here; SpawnEnemy then turns the enemies of a boss wave to
    // the camera, if there is one.
    if (!boss && hero) FaceAtOwnHeight(t, hero->Position());
    if (IsElite(info.EliteType)) t.set_local_scale(t.local_scale() * kEliteScale);
    enemy->SetHudText(EnemyHudText(info));
    SetShadow(enemy->object());
    return enemy;
}

// Swaps the character's own "Shadow" child for a holder of the same name carrying the shared
// shadow template. A character without such a child is left unchanged.
void GameModeBase::SetShadow(engine::Object& character) {
    engine::Transform* old = character.transform().find("Shadow");
    if (!old) return;
    engine::World& world = character.world();
    engine::Object& shadow = world.create_object("Shadow", &character.transform());
    // The size must be copied before the old object is destroyed below.
    shadow.transform().set_local_scale(old->local_scale());
    shadow.transform().set_local_position(engine::Vector3::zero());
    world.destroy(old->object());
    std::shared_ptr<engine::Template> shared;
    try {
        shared = world.resources().load<engine::Template>("Shadow");
    } catch (const std::exception& e) {
        engine::log::error(std::string("[Game] Shadow could not be read: ") + e.what());
    }
    // The old shadow is already gone by now, so a failed load leaves an empty holder and the
    // character has no shadow.
    if (!shared) return;
    engine::InstantiateOptions options;
    options.parent = &shadow.transform();
    engine::Object& blob = world.instantiate(*shared, options);
    // With scale one and no offset, the size comes from the holder alone.
    blob.transform().set_local_scale(engine::Vector3::one());
    blob.transform().set_local_position(engine::Vector3::zero());
}

// `doorMask` is a bit index, not a mask: 3 turns an area mask of 3 into 11, since 1 << 3 is 8.
// Indexes outside 0 to 31 are ignored, as such a shift would be undefined.
void GameModeBase::AddHeroWalkMask(int doorMask) {
    if (mainHero && mainHero->characterMove && mainHero->characterMove->agent && doorMask >= 0 && doorMask < 32) {
        engine::NavMeshAgent& agent = *mainHero->characterMove->agent;
        agent.set_area_mask(agent.area_mask() | (1u << doorMask));
    }
}

// Clears just the one bit, so index 3 turns 11 back into 3 and the other areas stay open.
void GameModeBase::RemoveHeroWalkMask(int doorMask) {
    if (mainHero && mainHero->characterMove && mainHero->characterMove->agent && doorMask >= 0 && doorMask < 32) {
        engine::NavMeshAgent& agent = *mainHero->characterMove->agent;
        agent.set_area_mask(agent.area_mask() & ~(1u << doorMask));
    }
}

// The routine keeps the reference to `area` and the `hero` pointer across its waits, so both must
// outlive the wave. With an inactive host nothing is counted or started.
void GameModeBase::SpawnWave(SpawnArea& area, Game::CharacterBase* hero, float delay) {
    if (!host || !host->is_active_and_enabled()) return;
    // Counted before the routine runs: its first step may already end an empty wave.
    ++runningWaves_;
    spawning = true;
    LogProgress("[Game] Start Sapwn Enemy");
    host->start_routine(SpawnEnemy(area, hero, delay));
}

engine::Routine GameModeBase::SpawnEnemy(SpawnArea& area, Game::CharacterBase* hero, float delay) {
    if (delay > 0) co_await engine::wait_seconds(delay);
    GameClient::ModGame* game = GameClient::Client::Game();
    std::vector<std::shared_ptr<GameClient::HeroInfo>> wave;
    // Fetched after the delay, so the run record is asked at the moment the wave really begins. An
    // empty wave goes straight to the count at the end.
    if (game && game->MapInfo) wave = game->MapInfo->SpawnEnemy();

    if (!wave.empty()) {
        std::shared_ptr<GameClient::HeroInfo> bossInfo;
        for (const auto& info : wave)
            if (info && info->EliteType == GameClient::EliteType::Boss) {
                // One boss entry makes the whole list a boss wave, and the first one found is the
                // boss that is presented.
                bossInfo = info;
                break;
            }
        const bool bossWave = bossInfo != nullptr;

        // One position per frame, the first a frame after the list was fetched.
        std::vector<engine::Vector3> positions;
        positions.reserve(wave.size());
        for (const auto& info : wave) {
            co_await engine::next_frame();
            engine::Transform* bossPoint = area.BossSpawnPos();
            // Null entries take a position too, so positions[i] always belongs to wave[i]. The
            // boss uses a random position when the area has no boss point.
            positions.push_back(info == bossInfo && bossPoint ? bossPoint->position() : area.GetRandomPos());
        }

        if (bossWave) {
            if (GameClient::ModEventManager* events = GameClient::Client::EventMgr())
                events->SendEvent(GameClient::EventEnum::Game_Boss_PreSpawn, {bossInfo, area.BossSpawnPos()});
            // No enemy of the wave is created until this hook has finished.
            co_await OnBossPreSpawn();
        }

        const bool survival = mode == GameClient::GameMode::Survival;
        float interval = game ? game->Info.EnemySpawnInterval() : 0;
        // Replaces the normal gap between creations for boss waves, except in Survival.
        if (bossWave && !survival && game && game->MapInfo) interval = game->MapInfo->GetBossPreSpawnTime();

        Game::CharacterBase* boss = nullptr;
        Game::CharacterBase* last = nullptr;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            // The wait comes before each creation, the first included: three enemies at an
            // interval of 2 appear after about 2, 4 and 6 seconds.
            co_await engine::wait_seconds(interval);
            if (!wave[i]) continue;
            // A missing template is logged by the creation and skipped.
            Game::CharacterBase* enemy = InstantiateEnemy(*wave[i], positions[i], hero);
            if (!enemy) continue;
            last = enemy;
            if (wave[i] == bossInfo) boss = enemy;
            if (bossWave)
                if (QeltCamera* camera = QeltCamera::Ins())
                    FaceAtOwnHeight(enemy->transform(), camera->transform().position());
        }

        if (bossWave) {
            // The boss itself: an intro presents the boss, not the minion created last.
            Game::CharacterBase* presented = boss ? boss : last;
            if (GameClient::ModEventManager* events = GameClient::Client::EventMgr())
                events->SendEvent(GameClient::EventEnum::Game_Boss_PostSpawned, {presented});
            const float post = game && game->MapInfo ? game->MapInfo->GetBossPostSpawnTime() : 0;
            if (post > 0) co_await engine::wait_seconds(post);
            // Runs even when nothing was created: the mode's follow-up resumes play.
            co_await OnBossPostSpawn(presented);
        }
    }

    LogProgress("[Game] Spawned End");
    // Balances the increment in SpawnWave. An early exit added above must still pass here, or
    // `spawning` stays true. With two waves running, the first to end leaves the count at 1 and
    // the flag set.
    --runningWaves_;
    spawning = runningWaves_ > 0;
}

// An empty name starts a routine that StopRoutine cannot reach. Reusing a name replaces the stored
// handle without stopping the earlier routine.
void GameModeBase::RunRoutine(engine::Routine routine, const std::string& name) {
    if (!host) return;
    engine::RoutineHandle handle = host->start_routine(std::move(routine));
    if (!name.empty()) namedRoutines_[name] = handle;
}

void GameModeBase::StopRoutine(const std::string& name) {
    auto it = namedRoutines_.find(name);
    // Stopping an unknown or already stopped name does nothing.
    if (it == namedRoutines_.end()) return;
    if (host) host->stop_routine(it->second);
    namedRoutines_.erase(it);
}

}  // namespace Games
