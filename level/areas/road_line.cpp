/*
 * Steps through an ordered list of spawn areas with a cursor, picks one of several such lines, and
 * draws random floor positions. RoadLine sends its current, next and previous lookups through At,
 * so a cursor outside the list yields null instead of a bad access. The cursor itself moves
 * without checks, so callers have to handle null.
 */
#include "level/areas/road_line.h"

#include <string>

#include "client/data/level_layout.h"
#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/system/random.h"
#include "level/areas/spawn_area.h"

namespace Games {

void RoadArea::describe(engine::TypeBuilder<RoadArea>& t) { t.field("SpawnArea", &RoadArea::SpawnArea); }

void RoadLine::InitWithSpawnAreaDatas(const GameClient::Level& layout) {
    const auto count = static_cast<std::int32_t>(layout.AreaData.size());
    if (count > static_cast<std::int32_t>(Areas.size()))
        engine::log::error("[Game] Level Spawn Area Data Great Than Scene Design Data Area Count = " +
                           std::to_string(count) + " But Areas Cout = " + std::to_string(Areas.size()));
    // Set from the layout even after the error above: 4 layout areas give 3, so LastArea is true
    // at areaIndex 3, and an empty layout gives -1.
    maxAreaIndex = count - 1;
}

SpawnArea* RoadLine::At(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(Areas.size())) return nullptr;
    return Areas[static_cast<std::size_t>(index)].SpawnArea.get();
}

SpawnArea* RoadLine::CurrentSpawnArea() const { return At(areaIndex); }
SpawnArea* RoadLine::NextSpawnArea() const { return At(areaIndex + 1); }
SpawnArea* RoadLine::PreSpawnArea() const { return At(areaIndex - 1); }

engine::Transform* RoadLine::CurrentAreaHeroSpawnPoint() const {
    SpawnArea* area = CurrentSpawnArea();
    return area ? area->HeroSpawnPos() : nullptr;
}

engine::Transform* RoadLine::CurrentAreaBossSpawnPoint() const {
    SpawnArea* area = CurrentSpawnArea();
    return area ? area->BossSpawnPos() : nullptr;
}

void RoadLine::describe(engine::TypeBuilder<RoadLine>& t) {
    t.field("Areas", &RoadLine::Areas).field("areaIndex", &RoadLine::areaIndex);
}

// n = 1 picks RoadLines[0]. An n out of range leaves CurrentRoadLine as it was.
RoadLine* RoadLineManager::ChooseRoadLine(std::int32_t n) {
    if (n < 1 || n > static_cast<std::int32_t>(RoadLines.size())) return nullptr;
    CurrentRoadLine = RoadLines[static_cast<std::size_t>(n - 1)];
    return CurrentRoadLine.get();
}

void RoadLineManager::describe(engine::TypeBuilder<RoadLineManager>& t) {
    t.field("RoadLines", &RoadLineManager::RoadLines);
}

engine::Vector3 Area::GetRandomPos() const {
    engine::Random& random = engine::shared_random();
    random.seed_from_millisecond();
    engine::Vector3 p = transform().position();
    // With Width 10 the offset lies between -5 and 5. It is added straight to x and z, so the
    // object's rotation does not turn the rectangle.
    p.x += random.range(-Width / 2, Width / 2);
    p.z += random.range(-Length / 2, Length / 2);
    return p;
}

void Area::describe(engine::TypeBuilder<Area>& t) { t.field("Width", &Area::Width).field("Length", &Area::Length); }

}  // namespace Games
