/*
 * Runs the life of one fight area: opened, entered by the hero, closed again. OpenArea opens the
 * doors and enables the spawn trigger; on_trigger_enter then shuts the hero in, records the area
 * numbers in SpawnAreaManager and has it close the other areas; OpenNeighbouringArea later reads
 * those numbers to choose the way on. The open flag ties this together, since an entry counts only
 * while it is set. Scene handles may be empty, so each is checked before use.
 */
#include "level/areas/spawn_area.h"

#include "battle/skills/pool.h"
#include "client/core/client.h"
#include "client/events/mod_event_manager.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/pools.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/system/random.h"
#include "level/areas/door.h"
#include "level/areas/spawn_area_manager.h"
#include "level/areas/trigger_base.h"
#include "level/areas/triggers.h"
#include "level/camera/qelt_camera.h"
#include "level/game/game_manager.h"

namespace Games {

namespace {

void LogProgress(const std::string& line) {
    if (GameClient::Client::ShowLog()) engine::log::info(line);
}

}  // namespace

// An area starts closed: open is false by default and the spawn trigger stays disabled until
// OpenArea enables it.
void SpawnArea::on_create() {
    if (!box) box = get_component<engine::BoxCollider>();
    DisableSpawnTrigger();
}

void SpawnArea::OpenArea() {
    LogProgress("[Client] Open Area " + name());
    OpenAllDoor();
    // The reset comes before enabling, so that an area used again starts afresh.
    ResetArea();
    EnableSpawnTrigger();
    open = true;
}

void SpawnArea::CloseArea() {
    LogProgress("[Client] Close Area " + name());
    CloseAllDoor();
    open = false;
    DisableShopPoint();
    DisableSpawnTrigger();
    DisableTeleportTrigger();
    ResetArea();
}

void SpawnArea::ResetArea() {
    if (EnemySpawnTrigger* trigger = SpawnTrigger.get()) trigger->Reset();
    DisableShopPoint();
}

void SpawnArea::OpenAllDoor() {
    for (const auto& door : EnterDoors)
        if (Door* d = door.get()) d->OpenDoor();
}

void SpawnArea::CloseAllDoor() {
    for (const auto& door : EnterDoors)
        if (Door* d = door.get()) d->CloseDoor();
}

void SpawnArea::EnableSpawnTrigger() {
    if (EnemySpawnTrigger* trigger = SpawnTrigger.get()) trigger->Enable();
}

void SpawnArea::DisableSpawnTrigger() {
    if (EnemySpawnTrigger* trigger = SpawnTrigger.get()) trigger->Disable();
}

void SpawnArea::ShowAreaShopPoint() {
    if (Games::SavePointTrigger* point = SavePointTrigger.get()) point->Enable();
}

void SpawnArea::DisableShopPoint() {
    if (Games::SavePointTrigger* point = SavePointTrigger.get()) point->Disable();
}

void SpawnArea::DisableTeleportTrigger() {
    for (const auto& teleport : TeleportTriggers)
        if (TeleportTrigger* t = teleport.get()) {
            t->Reset();
            t->Disable();
        }
}

void SpawnArea::ShowTeleportTrigger(std::int32_t mode, const std::function<void(int, engine::Transform&)>& showArrow,
                                    int startIndex) {
    constexpr std::int32_t kLevelMode = 1;
    int enabled = 0;
    for (std::size_t i = 0; i < TeleportTriggers.size(); ++i) {
        TeleportTrigger* t = TeleportTriggers[i].get();
        if (!t) continue;
        t->Reset();
        if (mode != kLevelMode) {
            t->Enable();
            // Outside mode 1 the arrow index follows the slot, so an empty slot leaves a gap: with
            // startIndex 0 and only slots 0 and 2 filled, the arrows are 0 and 2.
            if (showArrow) showArrow(startIndex + static_cast<int>(i), t->transform());
        } else if (t->showInLevelMode || t->GotoNextChapter) {
            t->Enable();
            // Here the index counts enabled teleports and is raised before use: with startIndex 0
            // the first one shown gets arrow 1, whatever its slot.
            ++enabled;
            if (showArrow) showArrow(startIndex + enabled, t->transform());
        }
    }
}

void SpawnArea::OpenNeighbouringArea() {
    const SpawnAreaManager* manager = SpawnAreaManager::Ins();
    // lastAreaIndex holds an AreaNumber, and a value below 1 means no area was left. Entering area
    // 1 and then area 2 makes it 1, so with neighbours 1 and 3 only area 3 opens.
    const SpawnArea* left = manager && manager->lastAreaIndex >= 1 ? manager->AreaByNumber(manager->lastAreaIndex)
                                                                   : nullptr;
    for (const auto& neighbour : NeighbourAreas) {
        SpawnArea* area = neighbour.get();
        if (!area) continue;
        // In a dead end the only neighbour is the way back, so it has to open or nothing would.
        if (area == left && NeighbourAreas.size() != 1) continue;
        area->OpenArea();
    }
}

void SpawnArea::on_trigger_enter(engine::Collider& other) {
    // Clearing open further down makes the rest run once per opening; later contacts of the hero,
    // and colliders that are not the hero's, end here.
    if (!open || !TriggerBase::HeroOf(other)) return;
    if (QeltCamera* camera = QeltCamera::Ins()) {
        camera->lerp = true;
        camera->SetAngle(CameraInfo.Angle, true);
        camera->SetDistance(CameraInfo.Distance, true);
    }
    SpawnAreaManager* manager = SpawnAreaManager::Ins();
    // The event carries the position on the road line, not AreaNumber.
    if (GameClient::ModEventManager* events = GameClient::Client::EventMgr())
        events->SendEvent(GameClient::EventEnum::Game_Enter_Area, {manager ? manager->currentAreaIndex : 0});

    LogProgress("[Client] Enter Area " + name());
    // Drops left lying and running effects of the area before vanish.
    world().pools().get("Effect").despawn_all();
    // CloseArea is not used here because it would also disable the spawn trigger, which the fight
    // inside still needs.
    CloseAllDoor();
    open = false;
    if (manager) {
        // The old number has to be saved before the next line overwrites it.
        manager->lastAreaIndex = manager->nowAreaIndex;
        manager->nowAreaIndex = AreaNumber;
        manager->CloseOtherExcept(*this);
    }
    GameManager* game = GameManager::Ins();
    if (auto* mode = game ? game->GetGameMode<GameLevelMode>() : nullptr)
        if (mode->mode == GameClient::GameMode::Survival || mode->mode == GameClient::GameMode::SurvivalTime)
            mode->NextLevel(AreaNumber);
}

engine::Vector3 SpawnArea::GetRandomPos() const {
    engine::Random& random = engine::shared_random();
    random.seed_from_millisecond();
    if (EnemySpawnPoint.empty()) return transform().position();
    const int index = random.range_int(0, static_cast<int>(EnemySpawnPoint.size()));
    const SpawnPoint* point = EnemySpawnPoint[static_cast<std::size_t>(index)].get();
    // An empty handle in the list also falls back to the area's own position.
    return point ? point->transform().position() : transform().position();
}

engine::Transform* SpawnArea::BossSpawnPos() const {
    SpawnPoint* point = BossSpawnPoint.get();
    return point ? &point->transform() : nullptr;
}

engine::Transform* SpawnArea::HeroSpawnPos() const {
    SpawnPoint* point = HeroSpawnPoint.get();
    return point ? &point->transform() : nullptr;
}

// open is left out, being run state that starts false and changes with opening, entering and
// closing.
void SpawnArea::describe(engine::TypeBuilder<SpawnArea>& t) {
    t.field("AreaNumber", &SpawnArea::AreaNumber)
        .field("box", &SpawnArea::box)
        .field("HeroSpawnPoint", &SpawnArea::HeroSpawnPoint)
        .field("BossSpawnPoint", &SpawnArea::BossSpawnPoint)
        .field("SpawnTrigger", &SpawnArea::SpawnTrigger)
        .field("SavePointTrigger", &SpawnArea::SavePointTrigger)
        .field("TeleportTriggers", &SpawnArea::TeleportTriggers)
        .field("EnterDoors", &SpawnArea::EnterDoors)
        .field("NeighbourAreas", &SpawnArea::NeighbourAreas)
        .field("EnemySpawnPoint", &SpawnArea::EnemySpawnPoint)
        .field("CameraInfo", &SpawnArea::CameraInfo);
}

}  // namespace Games
