/*
 * Runs a story level from the hero's creation to the win, the failure or the way into the next
 * chapter. OnBegin reads the level row, creates the hero and opens the current area. After that
 * OnFrame keeps the clocks for the multi-kill count and the boss reinforcements, while enemy
 * deaths drive the waves. The last wave or the boss's death sets levelEnd, and once the field is
 * empty OnAreaEnd shows the teleports or opens the next level. ModGame holds the progress and
 * LevelScreens the display. Steps with a wait are routines that look up the hero and the managers
 * again afterwards.
 */
#include "level/modes/game_level_mode.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/buffs/buff_kinds.h"
#include "battle/buffs/character_buff.h"
#include "battle/characters/character_despawn.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/fsm.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/skill_template_values.h"
#include "battle/control/ui_interface.h"
#include "battle/hud/direction_indicator.h"
#include "battle/hud/lock_mark.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/pool.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_info.h"
#include "client/core/client.h"
#include "client/core/screens.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/level_data.h"
#include "client/data/map_data.h"
#include "client/data/mod_dribble.h"
#include "client/data/mod_item.h"
#include "client/data/mod_map.h"
#include "client/data/mod_skill.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/events/mod_event_manager.h"
#include "client/game/level_info.h"
#include "client/game/mod_game.h"
#include "client/game/run_calls.h"
#include "client/player/mod_player.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/system/random.h"
#include "foundation/localization/localized_util.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/areas/triggers.h"
#include "level/camera/qelt_camera.h"
#include "level/effects/effect_holders.h"
#include "level/game/game_manager.h"
#include "level/game/gloab_resource.h"
#include "level/game/level_screens.h"
#include "level/modes/table_names.h"
#include "level/pickups/drop_item.h"

namespace Games {

namespace {

using GameClient::Client;

// Progress lines depend on the client's log switch; errors go straight to the engine log and
// appear regardless.
void LogProgress(const std::string& line) {
    if (Client::ShowLog()) engine::log::info(line);
}

// Asked for at each use and not kept, so an answer the UI layer installs later is picked up.
LevelScreens& Screens() { return LevelScreens::Current(); }

// Can be null, so callers check it before use.
GameClient::ModGame* Game() { return Client::Game(); }

// Living enemies of the registry (the dead one of an event is no longer listed).
std::vector<Game::CharacterBase*> LivingEnemies() {
    // A list of its own, so callers can destroy enemies or change the registry while they walk it.
    std::vector<Game::CharacterBase*> out;
    for (const auto& handle : Game::CharacterManager::Enemies)
        if (Game::CharacterBase* c = handle.get(); c && c->IsAlive()) out.push_back(c);
    return out;
}

// A character without a health component counts as a plain monster, and so takes part in the wave
// count.
Game::RoleType RoleOf(const Game::CharacterBase* c) {
    return c && c->characterHealth ? c->characterHealth->RoleType : Game::RoleType::Monster;
}

// A new slot on the living hero for a granted skill; false when it has no
// room (three sub-weapons) or no skill component.
bool AddSkillSlot(Game::CharacterBase* hero, GameClient::SkillInfo& skill) {
    return hero && hero->characterSkill && hero->characterSkill->AddSkill(skill.shared_from_this()) != nullptr;
}

void InitSkillSlots(Game::CharacterBase* hero, const GameClient::HeroInfo& info) {
    if (hero && hero->characterSkill) hero->characterSkill->InitSkillWithInfo(info.Skills);
}

constexpr float kBossIntroDistance = 7;
constexpr engine::Vector3 kBossIntroOffset{0, 4, 0};
// The count at which the kill-all effect fires. It also ends the attack bonus, which covers 11 to
// 49 kills.
constexpr int kKillAllCount = 50;

}  // namespace

GameLevelMode::GameLevelMode() = default;

// Null until SetLevelData has found the scene's area manager.
SpawnArea* GameLevelMode::CurrentArea() const { return sam ? sam->CurrentSpawnArea() : nullptr; }

// Keeps the HUD arrow and the indicator in the world on the same target. An area without a trigger
// passes null on, so an arrow left from the last area does not keep its target.
void GameLevelMode::PointAtSpawnTrigger() {
    SpawnArea* area = CurrentArea();
    EnemySpawnTrigger* trigger = area ? area->SpawnTrigger.get() : nullptr;
    Screens().ShowArrow(0, trigger ? &trigger->transform() : nullptr);
    if (Game::DirectionIndicator* arrow = Game::DirectionIndicator::Ins()) {
        arrow->SetIndicatorPos(trigger ? &trigger->transform() : nullptr);
        arrow->Show(trigger != nullptr);
    }
}

// Called before the run is handed on: at the area's end, a win, a failure and game over. A report
// at 40 s adds 40, the next one at 65 s adds 25.
void GameLevelMode::ReportPlayTime() {
    GameClient::ModGame* game = Game();
    // Returns before the mark below moves, so seconds that could not be booked are still part of
    // the next report.
    if (!game) return;
    // The run counters grow by the seconds since the last report only: they
    // may have been reset meanwhile (a win), and the records add what is new.
    game->Info.PlayTime += playTime - reportedPlayTime_;
    reportedPlayTime_ = playTime;
}

// --- start ---

void GameLevelMode::OnBegin() {
    // The callback holds this, so the subscription kept in enemyDeath_ must not outlive the mode.
    if (Game::CharacterManager* registry = Game::CharacterManager::Ins())
        enemyDeath_ = registry->OnEnemyDead.subscribe([this](Game::CharacterBase* enemy) { OnEnemyDead(enemy); });
    StartAudio();
    // Must come before CreateHero, which takes the hero's place and camera setting from the area
    // found here.
    SetLevelData();
    CreateHero();
    mutilKillCount = 0;
    preKillTime = host ? host->time().time() : 0.0f;
    secondTimer = 0;
    playTime = 0;
    reportedPlayTime_ = 0;
    allLevelClear = false;

    GameClient::ModGame* game = Game();
    if (game) {
        const GameClient::GameInfo& info = game->Info;
        minBossEnemyCount = info.BossEnemyMinCount();
        minEnemyCount = info.EnemyMinCount();
        // A missing interval would check every frame: the constructor's value stays.
        const float interval = info.BossMinEnemyCheckInterval();
        if (interval > 0)
            bossLevelSpawnInterval = interval;
        else
            engine::log::warning("[Game] No boss-level reinforcement interval; checking every " +
                                 std::to_string(static_cast<int>(bossLevelSpawnInterval)) + " s");
        multiKillInterval = info.MultiKillInterval();
    }
    // Comes after the counters are reset and the limits are read: at a passed save point it runs
    // OnAreaEnd, which books play time and may open the next level at once.
    CheckSavePointPassed();
    if (GameManager* manager = GameManager::Ins()) {
        manager->DeadCount = 0;
        manager->FreeTimes = 3;
    }
    GameClient::ArriveShowPoint(GameClient::RunShowPoint::GameModStart);
}

void GameLevelMode::StartAudio() {
    const GameClient::ModGame* game = Game();
    audio = game && game->MapData ? game->MapData->BGMusic : std::string();
    // An unknown name costs the level its music and nothing more.
    if (!Screens().PlayGameMusic(audio))
        engine::log::error("[Game] Convert " + audio + " to Enum failed!");
}

// Run at the start, for each further level and on the return to the save point. ModGame must
// already hold the new level; CurrentArea answers for it only after the road line has been set
// here.
void GameLevelMode::SetLevelData() {
    GameClient::ModGame* game = Game();
    levelData = game ? game->LevelData : nullptr;
    levelArgs = levelData ? levelData->Args : 0;
    sam = SpawnAreaManager::Ins();
    const std::string road = levelData ? levelData->RoadLine : std::string();
    LogProgress("[Game] Start Level At RoadLine " + road);
    if (sam) sam->SetRoadLine(road);
}

void GameLevelMode::CreateHero() {
    GameClient::PlayerInfo* player = Client::Player();
    SpawnArea* area = CurrentArea();
    // Without one of these the level runs on with no hero, which is why the other methods check
    // mainHero.
    if (!player || !player->MainHeroInfo || !area) {
        engine::log::error("[Game] No hero or no area to create it in");
        return;
    }
    // An area without a spawn point takes the hero at its own position, unturned.
    engine::Transform* point = area->HeroSpawnPos();
    const engine::Vector3 at = point ? point->position() : area->transform().position();
    const engine::Quaternion turn = point ? point->rotation() : engine::Quaternion::identity();
    Game::CharacterBase* hero = InitMainHero(*player->MainHeroInfo, at, turn);
    if (!hero) return;
    curretnCameraInfo = area->CameraInfo;
    // Subscribed for this hero's own health component; a hero created anew needs its own
    // subscriptions.
    if (Game::CharacterHealth* health = hero->characterHealth) {
        heroHurt_ = health->OnHurt.subscribe([this](int) { OnHeroHurt(); });
        heroDeath_ = health->OnDead.subscribe([this](Game::CharacterBase* murderer) { OnHeroDead(murderer); });
    }
    if (QeltCamera* camera = QeltCamera::Ins()) {
        camera->SetAngle(curretnCameraInfo.Angle, false);
        camera->SetDistance(curretnCameraInfo.Distance, false);
        camera->SetTarget(hero);
    }
    Game::UIInterface::Init(hero);
    l = hero->object().transform().get_component_in_children<engine::Light>(true);
    if (Game::DirectionIndicator* arrow = Game::DirectionIndicator::Ins()) arrow->SetFollowTarget(&hero->transform());
}

// Shared by the start and the return to the save point. A level already passed goes straight to
// the area's end, with nothing to fight; otherwise the area opens with its doors shut and the
// arrow leads to the spawn trigger.
void GameLevelMode::CheckSavePointPassed() {
    // Closing everything first leaves just the area opened below.
    if (sam) sam->CloseAllArea();
    const GameClient::ModGame* game = Game();
    if (game && game->CurrentLevelPasssed) {
        OnAreaEnd();
        return;
    }
    if (SpawnArea* area = CurrentArea()) {
        area->OpenArea();
        area->CloseAllDoor();
    }
    PointAtSpawnTrigger();
}

// --- per frame ---

void GameLevelMode::OnFrame() {
    if (!host) return;
    const float dt = host->time().delta_time();
    secondTimer += dt;
    // Fires on the first frame past one second and drops the remainder: with frames of 0.4 s the
    // tick comes at 1.2 s and counts as one second.
    if (secondTimer > 1) {
        secondTimer = 0;
        ++playTime;
        SecondUpdate();
    }
    // True on each frame without a recent kill, not just once, so HideBatters has to bear repeated
    // calls.
    if (host->time().time() - preKillTime > multiKillInterval) {
        mutilKillCount = 0;
        Screens().HideBatters();
    }
    GameClient::ModGame* game = Game();
    if (game && game->Info.BossLevel) {
        // Runs during a boss level only; OnEnemyDead sets it back to zero when a wave's end leads
        // into one.
        bossLevelSpawnIntervalTimer += dt;
        if (bossLevelSpawnIntervalTimer > bossLevelSpawnInterval) {
            int monsters = 0;
            // Adds 1 for each monster and 0 for other roles, so the boss does not count: a boss
            // with two monsters gives 2.
            for (Game::CharacterBase* enemy : LivingEnemies()) monsters += RoleOf(enemy) == Game::RoleType::Monster;
            // A reinforcement still on its way counts as living: a slow wave
            // must not be joined by another at every check.
            if (monsters <= minBossEnemyCount && !spawning)
                if (SpawnArea* area = CurrentArea()) SpawnWave(*area, mainHero, 1);
            // Starts again whether or not a wave was sent, so the next check is a full interval
            // away.
            bossLevelSpawnIntervalTimer = 0;
        }
    }
}

// --- kills ---

void GameLevelMode::OnEnemyDead(Game::CharacterBase* enemy) {
    if (!enemy) return;
    // Comes before the kill is counted, so the reward is worked out from the kills before it: the
    // third kill in a row passes 2.
    CreateDropItem(enemy);
    AddMutilKillCount();
    Screens().UpdateExpHUD();

    GameClient::ModGame* game = Game();
    if (!game) return;
    const Game::RoleType role = RoleOf(enemy);
    // During a boss level a monster's death gives its reward but moves nothing on; the boss's
    // death decides.
    if (game->Info.BossLevel) {
        if (role != Game::RoleType::Boss) return;
        if (QeltCamera* camera = QeltCamera::Ins()) camera->SetBossDead();
        // Ends the reinforcement checks in OnFrame. Monsters that outlive the boss now take the
        // ordinary path below, where levelEnd keeps new waves away and the last death ends the
        // area.
        game->Info.BossLevel = false;
        levelEnd = true;
        // With others still alive or on their way, the end of the area is left to a later death.
        if (LivingEnemies().empty() && !spawning) {
            LogProgress("[Game] Area end");
            GameClient::ArriveShowPoint(GameClient::RunShowPoint::BossClear);
            OnAreaEnd();
            Screens().ShowLevelClear();
        }
        return;
    }
    // Roles other than Monster do not advance the waves.
    if (role != Game::RoleType::Monster) return;
    const std::size_t living = LivingEnemies().size();
    // The next wave comes before the field is empty: with a minimum of 2 and five enemies, the
    // third death calls it. The spawning flag keeps further deaths from calling a second wave
    // while one is arriving, and levelEnd stops the calls after the last.
    if (static_cast<int>(living) <= minEnemyCount && !spawning && !levelEnd) {
        const bool last = game->LastWave();
        LogProgress(std::string("[Game] Enemy Wave End Last wave == ") + (last ? "True" : "False"));
        if (last) {
            levelEnd = true;
        } else {
            // ModGame must hear of the wave's end before the next wave is asked for. If it
            // switches to a boss level in doing so, the reinforcement clock starts from zero.
            OnWaveEnd();
            if (SpawnArea* area = CurrentArea()) SpawnWave(*area, mainHero, 0);
            if (game->Info.BossLevel) bossLevelSpawnIntervalTimer = 0;
        }
    }
    // A check of its own and no else branch: with a minimum of 2 the last wave sets levelEnd while
    // two enemies still live, and a later death ends the area. With a minimum of 0 both happen in
    // the same call.
    if (levelEnd && LivingEnemies().empty() && !spawning) {
        LogProgress("[Game] Area end");
        // Clears levelEnd, so one area cannot end twice.
        OnAreaEnd();
        Screens().ShowLevelClear();
    }
}

void GameLevelMode::CreateDropItem(Game::CharacterBase* enemy) {
    GameClient::ModGame* game = Game();
    const Game::CharacterHealth* health = enemy ? enemy->characterHealth : nullptr;
    // Something without a record (a misbuilt destructible) yields nothing.
    if (!game || !health || !health->HeroInfo) return;
    // This call also reports the kill to ModGame, so it has to run even for an enemy that drops
    // nothing. No reward, or one without an item, ends here.
    const std::optional<GameClient::GameReward> reward = game->OnKillEnemy(*health->HeroInfo, mutilKillCount);
    if (!reward || !reward->Item) return;
    const GameClient::ItemData& item = *reward->Item;
    if (!item.Go) {
        engine::log::error("[Game] No pick-up template for item " + std::to_string(item.ID) + "; nothing dropped");
        return;
    }
    engine::Random& random = engine::shared_random();
    random.seed_from_millisecond();
    // A random turn about the vertical axis in whole degrees; the pick-up stays upright.
    const int angle = random.range_int(0, 360);
    engine::Transform& made = Game::Pool::SpawnEffect(
        *item.Go, enemy->Position(), engine::Quaternion::euler({0, static_cast<float>(angle), 0}));
    // The object comes from the pool, so id and count are written on each use; values from an
    // earlier drop must not remain.
    if (auto* drop = made.object().get_component<DropItem>()) {
        drop->ItemId = item.ID;
        drop->Count = reward->Count;
    }
}

// Three stages: from 11 to 49 each kill renews an attack bonus, the 50th fires the kill-all effect
// once, and later kills just raise the counter until a pause resets it.
void GameLevelMode::AddMutilKillCount() {
    ++mutilKillCount;
    Game::CharacterBase* hero = mainHero;
    if (mutilKillCount > 10 && mutilKillCount < kKillAllCount) {
        const GameClient::ModDribble* dribble = Client::Dribble();
        const GameClient::DribbleData* row = dribble ? dribble->GetDribbleDataByCount(mutilKillCount) : nullptr;
        if (row && hero && hero->characterBuff && hero->characterBuff->buffAttackPowerUp) {
            Game::BuffAttackPowerUp& buff = *hero->characterBuff->buffAttackPowerUp;
            // A running buff is stopped first, so Start begins with the new bonus and the full
            // time. It lasts as long as the multi-kill interval, so without a further kill it
            // fades with the streak.
            if (buff.started) buff.BuffStop();
            buff.Start(multiKillInterval, nullptr, static_cast<float>(row->BonusCount));
        }
    } else if (mutilKillCount == kKillAllCount) {
        const GloabResource* shared = GloabResource::Ins();
        if (shared && shared->KillAllEnemyEffect && hero && hero->characterSkill) {
            const engine::Template& effect = *shared->KillAllEnemyEffect;
            hero->characterSkill->SpawnSkillAtMp(effect, Game::SkillTemplateValues::Of(effect).Mp);
        }
    }
    if (mutilKillCount > 1) Screens().ShowBatters(mutilKillCount);
    // The time OnFrame measures from: with an interval of 5 s and a kill at 100 s, the count falls
    // back to 0 on the first frame past 105 s.
    preKillTime = host ? host->time().time() : 0.0f;
}

// --- rewards ---

void GameLevelMode::GetDropItem(const GameClient::GameReward& reward) {
    GameClient::PlayerInfo* player = Client::Player();
    const GameClient::ItemData* item = reward.Item;
    // Leaves before the screens are refreshed, since nothing has changed.
    if (!item || !player) {
        engine::log::error("[Game] A reward of an unknown item grants nothing");
        return;
    }
    Game::CharacterBase* hero = mainHero;
    // Captures by reference, which is fine as long as it is called within this method. Five of an
    // item named Coin read "Coin+5".
    const auto showOverHero = [&] {
        if (hero && hero->characterHealth)
            hero->characterHealth->GetItem(item->Name + "+" + std::to_string(reward.Count));
    };
    using GameClient::ItemType;
    const auto type = static_cast<std::int32_t>(item->Type);
    switch (item->Type) {
        case ItemType::Coin:
            player->GetCoin(reward.Count, true);
            showOverHero();
            break;
        case ItemType::Diamond:
            player->GetDiamond(reward.Count);
            showOverHero();
            break;
        case ItemType::SubWeapon: {
            const GameClient::ModSkill* skills = Client::Skill();
            GameClient::SkillData* row = skills ? skills->Item(item->ID) : nullptr;
            GameClient::SkillInfo* skill = row ? row->MySkillInfo.get() : nullptr;
            if (!skill) {
                engine::log::error("[Game] No skill row for item " + std::to_string(item->ID) + "; nothing granted");
                break;
            }
            // A skill already in a slot just gets the amount; neither slots nor buttons change.
            if (skill->Equiped()) {
                skill->GetSkill(reward.Count);
                break;
            }
            // Unlocked before the amount is added. Both steps stay in force even if there is no
            // slot for the skill below.
            if (!skill->Unlocked) skill->UnLock();
            skill->GetSkill(reward.Count);
            int subWeapons = 0;
            // Starts true, so a hero without skills counts as having no magic skill and can take
            // one.
            bool allSubWeapons = true;
            if (player->MainHeroInfo)
                for (const auto& owned : player->MainHeroInfo->Skills) {
                    const bool sub = owned && owned->Data && owned->Data->Type == GameClient::SkillType::HeroSubWeapon;
                    subWeapons += sub;
                    allSubWeapons = allSubWeapons && sub;
                }
            const GameClient::SkillType kind = row->Type;
            // Room for three sub-weapons and one skill of another kind. A hero with two
            // sub-weapons and a magic skill can take a third sub-weapon, as 2 passes the limit,
            // but no second magic skill, because not all its skills are sub-weapons.
            const bool equip = (kind == GameClient::SkillType::HeroSubWeapon && subWeapons <= 2) ||
                               (kind == GameClient::SkillType::MagicPropSkill && allSubWeapons);
            if (equip) {
                skill->Euquip({});
                // The button is added only when the living hero really got the slot, so the HUD
                // shows no skill that cannot be used.
                if (AddSkillSlot(hero, *skill)) Screens().AddSkillButotn(*skill);
            }
            break;
        }
        case ItemType::Buff: {
            const GameClient::ModSkill* skills = Client::Skill();
            GameClient::SkillData* row = skills ? skills->Item(item->ID) : nullptr;
            if (!row || !row->MySkillInfo) {
                engine::log::error("[Game] No skill row for item " + std::to_string(item->ID) + "; nothing granted");
                break;
            }
            std::shared_ptr<engine::Template> source;
            // The table's text becomes part of a resource path, so it is checked first; a refused
            // name leaves source empty and ends in the error below.
            if (host && IsSafeTableName(row->Prefab)) {
                // Loading can throw; caught here, a bad template costs the reward and not the
                // whole frame.
                try {
                    source = host->world().resources().load<engine::Template>("skill/" + row->Prefab);
                } catch (const std::exception& e) {
                    engine::log::error(std::string("[Game] ") + e.what());
                }
            }
            if (!source || !hero) {
                engine::log::error("[Game] No skill template skill/" + row->Prefab + "; nothing granted");
                break;
            }
            // A buff works at once, as a skill cast on the hero with the row's arguments; it takes
            // no slot and is not kept.
            if (hero->characterSkill) hero->characterSkill->SpawnSkill(*source, row->MySkillInfo->Args);
            if (hero->characterHealth) hero->characterHealth->GetItem(item->Name);
            break;
        }
        default:
            // Relies on the fragment kinds having consecutive values from Fragment1 to Fragment5.
            if (type >= static_cast<std::int32_t>(ItemType::Fragment1) &&
                type <= static_cast<std::int32_t>(ItemType::Fragment5)) {
                player->GetFragment(item->Type, reward.Count);
                showOverHero();
            }
            // Main weapons, magic weapons and None grant nothing here.
            break;
    }
    // Reached by each case of the switch, also by those that granted nothing.
    Screens().UpdateInfo();
}

// --- area cycle ---

void GameLevelMode::OnAreaEnd() {
    // Must be cleared before the next level: while it is set, OnEnemyDead calls no further wave.
    levelEnd = false;
    // Booked before AreaEnd, so ModGame closes the area with the play time up to now.
    ReportPlayTime();
    if (GameClient::ModGame* game = Game()) game->AreaEnd();
    SpawnArea* area = CurrentArea();
    // One teleport marked for level mode is enough. The hero then has to use it, and the next
    // level opens in TeleportHeroToNextArea; without one it opens right here.
    bool marked = false;
    if (area)
        for (const auto& t : area->TeleportTriggers) marked = marked || (t && t->showInLevelMode);
    if (marked) {
        area->ShowTeleportTrigger(1, [](int index, engine::Transform& at) { Screens().ShowArrow(index, &at); }, 0);
        return;
    }
    OpenNextLevel();
}

void GameLevelMode::ShowShopPoint() {
    if (SpawnArea* area = CurrentArea()) area->ShowAreaShopPoint();
}

void GameLevelMode::OpenNextLevel() {
    GameClient::ModGame* game = Game();
    // A true answer means that the current map goes on with another level, already set in ModGame
    // for SetLevelData to read.
    if (game && game->LevelEnd()) {
        SetLevelData();
        if (SpawnArea* area = CurrentArea()) area->OpenArea();
        // Comes before PointAtSpawnTrigger, which would otherwise have its new arrow hidden again.
        Screens().HideArrows();
        PointAtSpawnTrigger();
        return;
    }
    const GameClient::ModMap* maps = Client::Map();
    // Chapters follow one another by map id: after map 1002 comes 1003. An id without a row, or a
    // map without levels, means the game is finished.
    GameClient::MapData* next = game && game->MapData && maps ? maps->Item(game->MapData->ID + 1) : nullptr;
    GameClient::PlayerInfo* player = Client::Player();
    if (next && !next->Levels.empty() && next->Levels.front() && player) {
        GameClient::LevelData* first = next->Levels.front();
        // The player's progress moves to the next chapter and is saved before the win is
        // announced. MapInfo is set now, because TeleportToNextChapterDelay starts whatever it
        // finds there.
        player->CurrentLevel = first;
        player->CurrentLevelPassed = false;
        game->MapInfo = first->MyLevelInfo;
        Client::Save(true);
        GameWin();
    } else {
        LogProgress("[Game] All Level Passed Game End");
        // Makes TeleportToNextChapter show the game's clearance screen instead of starting another
        // map.
        allLevelClear = true;
    }
    SpawnArea* area = CurrentArea();
    if (!area) return;
    // Passes no callback, so the teleports get no arrows of their own; the loop below points at
    // the chapter's exit alone.
    area->ShowTeleportTrigger(1, nullptr, 0);
    Screens().HideArrows();
    for (const auto& t : area->TeleportTriggers)
        if (TeleportTrigger* teleport = t.get(); teleport && teleport->GotoNextChapter) {
            Screens().ShowArrow(0, &teleport->transform());
            break;
        }
}

void GameLevelMode::TeleportHeroToNextArea(SpawnArea* /*area*/) {
    // Comes first, as it changes the current area: the spawn point and camera setting below belong
    // to the new one.
    OpenNextLevel();
    SpawnArea* area = CurrentArea();
    engine::Transform* point = area ? area->HeroSpawnPos() : nullptr;
    if (!point) return;
    RunRoutine(TelePortHeroToPos(point->position(), area->CameraInfo));
}

// Takes its arguments by value, because the routine goes on after its caller has returned and
// references could be dangling after the wait.
engine::Routine GameLevelMode::TelePortHeroToPos(engine::Vector3 position, GameClient::CameraInfo cameraInfo) {
    if (GameManager* manager = GameManager::Ins()) manager->PauseGame();
    Screens().ShowBlackScreen(2);
    // Gives the black screen time to cover the view, so the jump of hero and camera is not seen.
    co_await engine::wait_seconds(0.3f);
    // Read after the wait, since the hero may have gone in the meantime.
    Game::CharacterBase* hero = mainHero;
    if (hero && hero->characterMove) hero->characterMove->Teleport(position);
    if (QeltCamera* camera = QeltCamera::Ins()) {
        camera->SetTarget(hero);
        camera->SetDistance(cameraInfo.Distance, false);
        camera->SetAngle(cameraInfo.Angle, false);
    }
    if (GameManager* manager = GameManager::Ins()) manager->ResumeGame();
}

void GameLevelMode::TeleportToNextChapter() {
    if (allLevelClear) {
        GameClient::Screens::Current().ShowGameClearance();
        return;
    }
    RunRoutine(TeleportToNextChapterDelay());
}

engine::Routine GameLevelMode::TeleportToNextChapterDelay() {
    if (GameManager* manager = GameManager::Ins()) manager->PauseGame();
    Screens().ShowBlackScreen(2);
    // Half of the black screen's two seconds, so the new map starts while the view is covered.
    co_await engine::wait_seconds(1);
    GameClient::ModGame* game = Game();
    if (game && game->MapInfo) game->MapInfo->StartGame();
    Screens().EnterGameScene();
}

// --- win, death, failure, game over ---

void GameLevelMode::GameWin() {
    LogProgress("[Game] Game Win");
    if (Game::LockMark* mark = Game::LockMark::ins()) mark->UnLock();
    if (GameManager* manager = GameManager::Ins()) manager->PauseGame();
    // Booked before ModGame hears of the win a second later, because a win may reset the run
    // counters.
    ReportPlayTime();
    RunRoutine(BeforGameWin());
}

engine::Routine GameLevelMode::BeforGameWin() {
    co_await engine::wait_seconds(1);
    if (GameClient::ModGame* game = Game()) game->GameWin();
}

void GameLevelMode::OnHeroDead(Game::CharacterBase* murderer) {
    if (GameClient::PlayerInfo* player = Client::Player()) player->Die();
    const Game::CharacterHealth* health = murderer ? murderer->characterHealth : nullptr;
    // Set before GameFailed, so the failure board has the row when it comes up. A death without a
    // known killer leaves the entry alone.
    if (health && health->HeroInfo && health->HeroInfo->Data) Screens().SetMurderer(health->HeroInfo->Data);
    GameFailed();
}

void GameLevelMode::GameFailed() {
    LogProgress("[Game] Game Failed");
    GameManager* manager = GameManager::Ins();
    if (manager) manager->PauseGame();
    if (Game::LockMark* mark = Game::LockMark::ins()) mark->UnLock();
    // Comes before ModGame's GameFailed below, so the failed run includes its last seconds.
    ReportPlayTime();
    // The whole screen greys out over a second and stays grey until a revive.
    if (QeltLuminanceHolder* grey = QeltLuminanceHolder::ins(); grey && manager)
        grey->StartAnim(manager->DeadColorCure, 1, false);
    if (GameClient::ModGame* game = Game()) game->GameFailed();
}

// Puts play, boss bar, arrows and music to rest. Unlike a win or a failure it does not call
// ModGame back.
void GameLevelMode::GameOver() {
    LogProgress("[Game] Game Over ============ ");
    if (GameManager* manager = GameManager::Ins()) manager->PauseGame();
    Screens().HideBossHud();
    Screens().HideArrows();
    ReportPlayTime();
    Screens().StopGameMusic();
}

// --- pause ---

void GameLevelMode::PauseGame() {
    StopAllHero();
    StopAllEnemy();
    ShowAllEnemyHud(false);
}

void GameLevelMode::ResumeGame() {
    // Just the enemies' buffs are resumed, as the pause stopped no others; the hero was merely
    // sent back to idle and needs no counterpart.
    for (Game::CharacterBase* enemy : LivingEnemies())
        if (enemy->characterBuff) enemy->characterBuff->ResumeAllBuff();
    ShowAllEnemyHud(true);
}

void GameLevelMode::StopAllHero() {
    Game::CharacterBase* hero = mainHero;
    if (!hero) return;
    if (hero->characterAttack && hero->characterAttack->IsAttacking) hero->characterAttack->StopShoot(false);
    if (hero->characterState) hero->characterState->ProcessEvent(Game::FSM::Event::Back_To_Idle);
    if (hero->characterMove) hero->characterMove->Stop();
}

void GameLevelMode::StopAllEnemy() {
    for (Game::CharacterBase* enemy : LivingEnemies()) {
        if (enemy->characterState) enemy->characterState->ProcessEvent(Game::FSM::Event::Back_To_Idle);
        if (Game::CharacterBuff* buffs = enemy->characterBuff) {
            buffs->PauseAllBuff();
            // A running sprint is ended and not just paused, so the enemy does not dash on when
            // play resumes.
            if (buffs->buffSprint && buffs->buffSprint->started) buffs->buffSprint->BuffStop();
        }
    }
}

void GameLevelMode::ShowAllEnemyHud(bool show) {
    for (Game::CharacterBase* enemy : LivingEnemies())
        if (Game::CharacterHealth* health = enemy->characterHealth) show ? health->ShowHud() : health->HideHud();
}

// --- waves and the hero ---

void GameLevelMode::SpawnEnemy() {
    if (SpawnArea* area = CurrentArea()) SpawnWave(*area, mainHero, 0);
}

void GameLevelMode::OnWaveEnd() {
    if (GameClient::ModGame* game = Game()) game->OnWaveEnd();
}

void GameLevelMode::OnHeroHurt() {
    if (GameClient::ModGame* game = Game()) game->OnHeroHurt();
}

void GameLevelMode::OnHeroLevelUp() {
    GameClient::PlayerInfo* player = Client::Player();
    // The lasting record goes up first, then the character in the level that shows it.
    if (player && player->MainHeroInfo) player->MainHeroInfo->LevelUp();
    if (mainHero && mainHero->characterHealth) mainHero->characterHealth->LevelUp();
}

void GameLevelMode::UpdateHeroEuqipment() {
    GameClient::PlayerInfo* player = Client::Player();
    Game::CharacterBase* hero = mainHero;
    // Brings the living hero in line with the player's record after a change of equipment: weapons
    // and skill slots first, then the buttons, which are built from those slots.
    if (!player || !player->MainHeroInfo || !hero) return;
    if (hero->characterWeapon) hero->characterWeapon->InitWeaponWithWeaponInfo(player->MainHeroInfo->Weapons);
    InitSkillSlots(hero, *player->MainHeroInfo);
    Screens().InitSkillButton();
}

// --- the save point ---

void GameLevelMode::ResetGameToSavePoint() { RunRoutine(SetGameToSavePoint()); }

// Puts the level back to the saved state in two steps: the hero is moved behind the black screen
// at once, and a second later it is revived, the field is cleared and the area is set up again.
engine::Routine GameLevelMode::SetGameToSavePoint() {
    if (sam) sam->CloseAllArea();
    SetLevelData();
    // Runs beside this routine: it pauses play, moves the hero after 0.3 s and resumes, so it is
    // normally through when the wait of one second below ends.
    if (SpawnArea* area = CurrentArea())
        if (engine::Transform* point = area->HeroSpawnPos())
            RunRoutine(TelePortHeroToPos(point->position(), area->CameraInfo));
    co_await engine::wait_seconds(1);

    GameClient::PlayerInfo* player = Client::Player();
    Game::CharacterBase* hero = mainHero;
    if (hero && hero->characterHealth && player && player->MainHeroInfo) {
        Game::CharacterHealth& health = *hero->characterHealth;
        health.HeroInfo = player->MainHeroInfo;
        // Saved health is a share of full life, rounded down: 0.5 of 301 gives 150.
        const int hp = static_cast<int>(std::floor(player->HP * static_cast<float>(player->MainHeroInfo->Life)));
        health.Revive(hero, hp, false);
    }
    const GameClient::ModGame* game = Game();
    LogProgress(std::string("[Game] Current level passed ") + (game && game->CurrentLevelPasssed ? "True" : "False"));
    for (Game::CharacterBase* enemy : LivingEnemies())
        if (enemy->characterDespawn) enemy->characterDespawn->Destroy();
    // The loop above reaches just the living; this also drops entries of the dead, so no old enemy
    // counts in the area opened next.
    Game::CharacterManager::Enemies.clear();
    CheckSavePointPassed();
    Screens().UpdateExpHUD();
    Screens().HideBossHud();
}

// --- the boss ---

engine::Routine GameLevelMode::OnBossPreSpawn() {
    // The first second lets the screen go black, so the hidden HUD and the camera's turn to the
    // boss's place are not seen happening.
    Screens().ShowBlackScreen(2);
    co_await engine::wait_seconds(1);
    Screens().ShowGameBoard(false);
    if (QeltCamera* camera = QeltCamera::Ins())
        if (engine::Transform* point = sam ? sam->CurrentAreaBossSpawnPoint() : nullptr)
            camera->SetLookAtPos(point->position(), kBossIntroDistance, kBossIntroOffset);
    // Play stays paused through the boss's entrance; it goes on when OnBossPostSpawn reaches
    // BossLevelStart.
    if (GameManager* manager = GameManager::Ins()) manager->PauseGame();
    co_await engine::next_frame();
}

engine::Routine GameLevelMode::OnBossPostSpawn(Game::CharacterBase* /*boss*/) {
    // A boss level ends by the boss's death, so a flag left from the waves before must not end it
    // early.
    levelEnd = false;
    co_await engine::wait_seconds(1);
    // A second black screen covers the way back: a second into it the game menu returns and the
    // camera goes from the boss to the hero.
    Screens().ShowBlackScreen(2);
    co_await engine::wait_seconds(1);
    Screens().ShowGameMenu();
    if (QeltCamera* camera = QeltCamera::Ins()) camera->SetTarget(mainHero);
    co_await engine::wait_seconds(1);
    // The bundle service's handling of this point resumes play.
    GameClient::ArriveShowPoint(GameClient::RunShowPoint::BossLevelStart);
    co_await engine::next_frame();
}

}  // namespace Games
