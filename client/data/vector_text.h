#pragma once
// Three-component vectors as text in the level layouts: "x,y,z".
//
// StringToVectorConvet reads (and does not write): the JSON value taken as text,
// split at every comma, the first three parts read as decimal floats. No field
// the layouts read today is a vector, so the layout readers do not call it yet.
// VectorToStringConvert writes (and does not read): an area object written out
// gets its "CameraAngle" object {"x", "y", "z"} replaced by the text
// "{x},{y},{z}"; any other value is written unchanged.
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/math/vector.h"

namespace GameClient {

class StringToVectorConvet {
public:
    static constexpr bool CanRead = true;
    static constexpr bool CanWrite = false;
    // Throws std::invalid_argument when the text has fewer than three numbers.
    static engine::Vector3 ReadJson(const nlohmann::ordered_json& value);
};

class VectorToStringConvert {
public:
    static constexpr bool CanRead = false;
    static constexpr bool CanWrite = true;
    // Always throws std::logic_error: this converter only writes.
    static engine::Vector3 ReadJson(const nlohmann::ordered_json& value);
    static nlohmann::ordered_json WriteJson(const nlohmann::ordered_json& area);
};

}  // namespace GameClient
