/*
 * Parses the JSON texts of level layouts and drop lists into nested structs and writes them back
 * under the same member names. A layout descends from level to spawn areas, waves and monsters,
 * with ReadList applying the reader of the next stage to each element. Absence is tolerated, wrong
 * form is not: a missing or null member keeps the struct's default, but a value of the wrong kind
 * throws LayoutError and no partial result is returned. Renaming a member means changing its
 * reader and its ToJson together.
 */
#include "client/data/level_layout.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/number_text.h"
#include "engine/scene/type_registry.h"

namespace GameClient {

namespace {

using ojson = nlohmann::ordered_json;

[[noreturn]] void Invalid(std::string_view name, std::string_view problem) {
    throw LayoutError("\"" + std::string(name) + "\": " + std::string(problem));
}

// The member, or null when it is missing or JSON null.
const ojson* Member(const ojson& object, std::string_view name) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

// An integer: a whole number, or a text of a decimal integer.
std::int32_t ToInt(const ojson& value, std::string_view name) {
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        // Has to look at the unsigned value: 18446744073709551615 read as a signed 64-bit number
        // becomes -1 and would pass the range test below.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
            Invalid(name, "out of range");
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            Invalid(name, "out of range");
        return static_cast<std::int32_t>(v);
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // Accepts 3.0 and 1e3, which JSON parses as floating point, and rejects 3.5. Both limits
        // are exact as doubles, so the comparison does not round.
        if (std::trunc(v) != v || v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            Invalid(name, "not an integer");
        return static_cast<std::int32_t>(v);
    }
    // A text that does not parse falls through to the same error as a value of another kind.
    if (value.is_string()) {
        if (const auto v = engine::parse_int32(value.get_ref<const std::string&>())) return *v;
    }
    Invalid(name, "not an integer");
}

float ToFloat(const ojson& value, std::string_view name) {
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) {
        if (const auto v = engine::parse_float(value.get_ref<const std::string&>())) return *v;
    }
    Invalid(name, "not a number");
}

// The field is written only when the member is present, so the caller's initial value serves as
// the default.
void ReadInt(const ojson& object, std::string_view name, std::int32_t& field) {
    if (const ojson* v = Member(object, name)) field = ToInt(*v, name);
}

// The number is cast without a membership test, so a value outside the enumeration is kept as it
// stands.
template <class E>
void ReadEnum(const ojson& object, std::string_view name, E& field) {
    if (const ojson* v = Member(object, name)) field = static_cast<E>(ToInt(*v, name));
}

void ReadFloat(const ojson& object, std::string_view name, float& field) {
    if (const ojson* v = Member(object, name)) field = ToFloat(*v, name);
}

// Unlike the number readers this does not convert: a number where a text belongs is an error.
void ReadString(const ojson& object, std::string_view name, std::string& field) {
    const ojson* v = Member(object, name);
    if (!v) return;
    if (!v->is_string()) Invalid(name, "not a text");
    field = v->get<std::string>();
}

const ojson& RequireObject(const ojson& value, std::string_view name) {
    if (!value.is_object()) Invalid(name, "not an object");
    return value;
}

template <class T, class ReadOne>
void ReadList(const ojson& object, std::string_view name, std::vector<T>& field, ReadOne read) {
    const ojson* v = Member(object, name);
    if (!v) return;
    if (!v->is_array()) Invalid(name, "not an array");
    // A present array replaces the field's contents, so [] empties the list while a missing member
    // leaves it alone. A null element is an error, although a null member counts as missing.
    field.clear();
    for (const ojson& item : *v) field.push_back(read(RequireObject(item, name)));
}

MonsterData ReadMonster(const ojson& json) {
    MonsterData m;
    ReadInt(json, "ID", m.ID);
    ReadInt(json, "Level", m.Level);
    ReadInt(json, "Count", m.Count);
    ReadEnum(json, "Type", m.Type);
    return m;
}

WaveData ReadWave(const ojson& json) {
    WaveData w;
    ReadList(json, "Monsters", w.Monsters, ReadMonster);
    return w;
}

SpawnAreaData ReadArea(const ojson& json) {
    SpawnAreaData a;
    ReadFloat(json, "CameraDistance", a.CameraDistance);
    // The JSON name is "Waves" although the field is EnemyWaves; ToJson writes the same name.
    ReadList(json, "Waves", a.EnemyWaves, ReadWave);
    return a;
}

DropItem ReadDrop(const ojson& json) {
    DropItem d;
    ReadInt(json, "ID", d.ID);
    ReadInt(json, "Probability", d.Probability);
    ReadInt(json, "Min", d.Min);
    ReadInt(json, "DropMonster", d.DropMonster);
    ReadInt(json, "Max", d.Max);
    return d;
}

ojson Parse(std::string_view text) {
    try {
        return ojson::parse(text);
    } catch (const ojson::parse_error& e) {
        // Rewrapped as LayoutError because that is the type ReadLayoutCell and ReadDropCell catch.
        throw LayoutError(e.what());
    }
}

}  // namespace

Level ReadLevelLayout(std::string_view text) {
    const ojson json = Parse(text);
    // Without this test a text such as 5 would pass as a layout made only of defaults, since find
    // on a value that is not an object finds nothing.
    if (!json.is_object()) throw LayoutError("the layout is not a JSON object");
    Level level;
    ReadString(json, "RoadLine", level.RoadLine);
    ReadEnum(json, "Gatetype", level.Mode);
    ReadInt(json, "Args", level.Args);
    ReadList(json, "SpawnData", level.AreaData, ReadArea);
    return level;
}

std::vector<DropItem> ReadDropItems(std::string_view text) {
    const ojson json = Parse(text);
    if (!json.is_array()) throw LayoutError("the drop list is not a JSON array");
    std::vector<DropItem> drops;
    // "DropItems" serves only as the name in the error message; the text itself is the bare array.
    for (const ojson& item : json) drops.push_back(ReadDrop(RequireObject(item, "DropItems")));
    return drops;
}

// Builds from the inside out, moving each finished array into its parent instead of copying it.
// Enumerations are written as numbers, the form ReadEnum takes, and ordered_json keeps the members
// in the order given here.
ojson ToJson(const Level& level) {
    ojson areas = ojson::array();
    for (const SpawnAreaData& area : level.AreaData) {
        ojson waves = ojson::array();
        for (const WaveData& wave : area.EnemyWaves) {
            ojson monsters = ojson::array();
            for (const MonsterData& m : wave.Monsters)
                monsters.push_back({{"ID", m.ID},
                                    {"Level", m.Level},
                                    {"Count", m.Count},
                                    {"Type", static_cast<std::int32_t>(m.Type)}});
            waves.push_back({{"Monsters", std::move(monsters)}});
        }
        areas.push_back({{"CameraDistance", area.CameraDistance}, {"Waves", std::move(waves)}});
    }
    return {{"RoadLine", level.RoadLine},
            {"Gatetype", static_cast<std::int32_t>(level.Mode)},
            {"Args", level.Args},
            {"SpawnData", std::move(areas)}};
}

ojson ToJson(const std::vector<DropItem>& drops) {
    // Starts as an array so that no drops give [], which ReadDropItems accepts; a
    // default-constructed value would be null, which it rejects.
    ojson list = ojson::array();
    for (const DropItem& d : drops)
        list.push_back({{"ID", d.ID},
                        {"Probability", d.Probability},
                        {"Min", d.Min},
                        {"DropMonster", d.DropMonster},
                        {"Max", d.Max}});
    return list;
}

// Names both fields for the engine's type builder; field returns the builder, which lets the calls
// chain.
void CameraInfo::describe(engine::TypeBuilder<CameraInfo>& t) {
    t.field("Angle", &CameraInfo::Angle).field("Distance", &CameraInfo::Distance);
}

}  // namespace GameClient
