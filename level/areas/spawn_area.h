#pragma once
// A fight area of a level scene: a box with a hero spawn point, a boss spawn
// point and the monsters' spawn points. The game modes spawn their waves at
// these points. The area's triggers, doors, neighbours and camera setting are
// added with the rest of the area's behaviour.
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "level/areas/spawn_point.h"

namespace Games {

class SpawnArea : public engine::Component {
public:
    engine::Handle<SpawnPoint> HeroSpawnPoint;
    engine::Handle<SpawnPoint> BossSpawnPoint;
    std::vector<engine::Handle<SpawnPoint>> EnemySpawnPoint;

    // The position of a random monster spawn point (the generator re-seeded from
    // the current millisecond first); the area's own position when it has none.
    engine::Vector3 GetRandomPos() const;
    // The transforms of the two points; null when the scene lacks them.
    engine::Transform* BossSpawnPos() const;
    engine::Transform* HeroSpawnPos() const;

    static void describe(engine::TypeBuilder<SpawnArea>& t);
};

}  // namespace Games
