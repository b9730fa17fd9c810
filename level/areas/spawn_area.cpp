#include "level/areas/spawn_area.h"

#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/system/random.h"

namespace Games {

engine::Vector3 SpawnArea::GetRandomPos() const {
    engine::Random& random = engine::shared_random();
    random.seed_from_millisecond();
    if (EnemySpawnPoint.empty()) return transform().position();
    const int index = random.range_int(0, static_cast<int>(EnemySpawnPoint.size()));
    const SpawnPoint* point = EnemySpawnPoint[static_cast<std::size_t>(index)].get();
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

void SpawnArea::describe(engine::TypeBuilder<SpawnArea>& t) {
    t.field("HeroSpawnPoint", &SpawnArea::HeroSpawnPoint)
        .field("BossSpawnPoint", &SpawnArea::BossSpawnPoint)
        .field("EnemySpawnPoint", &SpawnArea::EnemySpawnPoint);
}

}  // namespace Games
