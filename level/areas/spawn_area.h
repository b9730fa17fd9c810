#pragma once
// A fight area of a level scene: a box with a hero spawn point, a boss spawn
// point, the monsters' spawn points, the enemy-spawn trigger that starts its
// waves, a save/shop point, teleports, entry doors, neighbours and a camera
// setting. An open area takes the hero in: entering closes its doors and
// every other area, so the hero fights inside it until the mode opens
// something again.
#include <cstdint>
#include <functional>
#include <vector>

#include "client/data/level_layout.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "level/areas/spawn_point.h"

namespace engine {
class BoxCollider;
class Collider;
class Transform;
}  // namespace engine

namespace Games {

class Door;
class EnemySpawnTrigger;
class SavePointTrigger;
class TeleportTrigger;

class SpawnArea : public engine::Component {
public:
    // The area's number in the scene (SpawnArea<n> has n), counted from 1.
    std::int32_t AreaNumber = 0;
    engine::Handle<engine::BoxCollider> box;
    engine::Handle<SpawnPoint> HeroSpawnPoint;
    engine::Handle<SpawnPoint> BossSpawnPoint;
    engine::Handle<EnemySpawnTrigger> SpawnTrigger;
    engine::Handle<Games::SavePointTrigger> SavePointTrigger;
    std::vector<engine::Handle<TeleportTrigger>> TeleportTriggers;
    std::vector<engine::Handle<Door>> EnterDoors;
    std::vector<engine::Handle<SpawnArea>> NeighbourAreas;
    std::vector<engine::Handle<SpawnPoint>> EnemySpawnPoint;
    GameClient::CameraInfo CameraInfo;
    // The area accepts the hero (OpenArea sets it; CloseArea and entering clear it).
    bool open = false;

    void OpenArea();
    void CloseArea();
    // Resets the spawn trigger and disables the save point.
    void ResetArea();
    void OpenAllDoor();
    void CloseAllDoor();
    void EnableSpawnTrigger();
    void DisableSpawnTrigger();
    void ShowAreaShopPoint();
    void DisableShopPoint();
    // Reset, then Disable, on every teleport.
    void DisableTeleportTrigger();
    // Resets and enables the teleports for `mode` (in a story level, mode 1,
    // only those marked showInLevelMode or GotoNextChapter), calling
    // `showArrow` with (arrow index, teleport) for each enabled one.
    void ShowTeleportTrigger(std::int32_t mode, const std::function<void(int, engine::Transform&)>& showArrow,
                             int startIndex);
    // Opens every neighbour but the one left last (unless it is the only one).
    void OpenNeighbouringArea();

    // The position of a random monster spawn point (the generator re-seeded from
    // the current millisecond first); the area's own position when it has none.
    engine::Vector3 GetRandomPos() const;
    // The transforms of the two points; null when the scene lacks them.
    engine::Transform* BossSpawnPos() const;
    engine::Transform* HeroSpawnPos() const;
    bool Open() const { return open; }

    static void describe(engine::TypeBuilder<SpawnArea>& t);

protected:
    void on_create() override;
    void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace Games
