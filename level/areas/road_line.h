#pragma once
// Road-line objects of a level scene that the game modes do not use: a road
// line as a list of areas with its own cursor, a manager of several road
// lines, and Area, a rectangle on the floor for random positions.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace GameClient {
struct Level;
}

namespace Games {

class SpawnArea;

struct RoadArea {
    engine::Handle<Games::SpawnArea> SpawnArea;
    static void describe(engine::TypeBuilder<RoadArea>& t);
};

class RoadLine : public engine::Component {
public:
    std::vector<RoadArea> Areas;
    std::int32_t areaIndex = 0;
    std::int32_t maxAreaIndex = 0;

    // Takes the layout's area count as the last index; logs when the layout
    // has more areas than this road line.
    void InitWithSpawnAreaDatas(const GameClient::Level& layout);
    SpawnArea* CurrentSpawnArea() const;
    SpawnArea* NextSpawnArea() const;
    SpawnArea* PreSpawnArea() const;
    void NextArea() { ++areaIndex; }
    void SetCurrentArea(std::int32_t index) { areaIndex = index; }
    bool LastArea() const { return areaIndex == maxAreaIndex; }
    engine::Transform* CurrentAreaHeroSpawnPoint() const;
    engine::Transform* CurrentAreaBossSpawnPoint() const;

    static void describe(engine::TypeBuilder<RoadLine>& t);

private:
    SpawnArea* At(std::int32_t index) const;
};

class RoadLineManager : public engine::Component {
public:
    static RoadLineManager* Ins() { return ins_; }
    std::vector<engine::Handle<RoadLine>> RoadLines;
    engine::Handle<RoadLine> CurrentRoadLine;

    // Makes road line n (counted from 1) current; null when there is none.
    RoadLine* ChooseRoadLine(std::int32_t n);

    static void describe(engine::TypeBuilder<RoadLineManager>& t);

protected:
    void on_create() override { ins_ = this; }
    void on_destroy() override {
        if (ins_ == this) ins_ = nullptr;
    }

private:
    static inline RoadLineManager* ins_ = nullptr;
};

// A Width x Length rectangle (metres) centred on its object.
class Area : public engine::Component {
public:
    float Width = 10;
    float Length = 10;

    // A random point of the rectangle at the object's height (the generator
    // re-seeded from the current millisecond first).
    engine::Vector3 GetRandomPos() const;

    static void describe(engine::TypeBuilder<Area>& t);
};

}  // namespace Games
