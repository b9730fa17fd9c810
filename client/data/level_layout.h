#pragma once
// The layout of a level or survival stage: its fight areas, their enemy waves
// and the monsters of each wave, written as a JSON object inside a table cell;
// and the drop list, a JSON array in another cell.
//
//     {"SpawnData": [{"CameraDistance": 12,
//                     "Waves": [{"Monsters": [{"ID": 9001, "Level": 3, "Count": 4, "Type": 101}]}]}]}
//     [{"ID": 1, "Probability": 30, "Min": 5, "DropMonster": 0, "Max": 10}]
//
// Members are matched by these JSON names; other members are ignored and a
// missing (or null) member keeps the field's initial value. Enumerations are
// their numbers. A value of the wrong kind makes the whole text invalid.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/data/data_enums.h"
#include "engine/math/vector.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace GameClient {

struct MonsterData {
    std::int32_t ID = 0;                  // "ID": the monster's row in the hero table
    std::int32_t Level = 0;               // "Level"
    std::int32_t Count = 0;               // "Count": how many spawn
    EliteType Type = EliteType::Agility;  // "Type"; Agility when missing
};

struct WaveData {
    std::vector<MonsterData> Monsters;  // "Monsters"
};

struct SpawnAreaData {
    engine::Vector3 Angle{};           // never read or written
    float CameraDistance = 0;          // "CameraDistance"
    std::vector<WaveData> EnemyWaves;  // "Waves"
};

// The whole layout.
struct Level {
    std::string RoadLine;                 // "RoadLine"
    GameMode Mode{};                      // "Gatetype"
    std::int32_t Args = 0;                // "Args"
    std::vector<SpawnAreaData> AreaData;  // "SpawnData": the fight areas in order
};

struct DropItem {
    std::int32_t ID = 0;           // "ID": item id
    std::int32_t Probability = 0;  // "Probability": chance in percent
    std::int32_t Min = 0;          // "Min": least count
    std::int32_t DropMonster = 0;  // "DropMonster": monster row id, 0 for any monster
    std::int32_t Max = 0;          // "Max": greatest count (inclusive)
};

// The camera setting of a fight area (set in the level scene).
struct CameraInfo {
    engine::Vector3 Angle{};  // Euler degrees
    float Distance = 0;       // metres
    static void describe(engine::TypeBuilder<CameraInfo>& t);
};

// A layout or drop text that is not valid.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Read a layout object / a drop array; LayoutError when the text is not one.
Level ReadLevelLayout(std::string_view text);
std::vector<DropItem> ReadDropItems(std::string_view text);

// The JSON form under the same names (Angle is left out).
nlohmann::ordered_json ToJson(const Level& level);
nlohmann::ordered_json ToJson(const std::vector<DropItem>& drops);

}  // namespace GameClient
