/*
 * Converts between three-component vectors and "x,y,z" text for JSON, one class per direction.
 * Reading throws on malformed text, while writing passes through whatever does not have the
 * expected shape.
 */
#include "client/data/vector_text.h"

#include <string>
#include <string_view>

#include "engine/base/number_text.h"

namespace GameClient {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

engine::Vector3 StringToVectorConvet::ReadJson(const nlohmann::ordered_json& value) {
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    float parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // For "1, 2,3,4" the parts are "1", "2" after trimming, and "3"; the fourth is never
        // looked at. "1,2" throws at the second part, because no comma follows it.
        const std::size_t comma = text.find(',', start);
        const std::string_view part = Trim(
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        const auto number = engine::parse_double(part);
        if (!number || part.empty()) throw std::invalid_argument("\"" + text + "\" is not a vector x,y,z");
        parts[i] = static_cast<float>(*number);
        if (comma == std::string::npos && i < 2) throw std::invalid_argument("\"" + text + "\" is not a vector x,y,z");
        // After a third part without a comma this wraps round to 0, which does no harm because the
        // loop ends there.
        start = comma + 1;
    }
    return {parts[0], parts[1], parts[2]};
}

engine::Vector3 VectorToStringConvert::ReadJson(const nlohmann::ordered_json&) {
    throw std::logic_error("Unnecessary because CanRead is false. The type will skip the converter.");
}

nlohmann::ordered_json VectorToStringConvert::WriteJson(const nlohmann::ordered_json& area) {
    if (!area.is_object()) return area;
    nlohmann::ordered_json out = area;
    const auto it = out.find("CameraAngle");
    if (it == out.end() || !it->is_object()) return out;
    const nlohmann::ordered_json& angle = *it;
    // Checked first because operator[] on a const JSON object requires the key to exist.
    if (!angle.contains("x") || !angle.contains("y") || !angle.contains("z")) return out;
    // Numbers go through double, so 1.5, 0.25 and -2.5 become "1.5,0.25,-2.5". A component that is
    // not a number is written as its JSON text, so a string keeps its quotes.
    auto text = [](const nlohmann::ordered_json& v) {
        return v.is_number() ? engine::format_round_trip(v.get<double>()) : v.dump();
    };
    *it = text(angle["x"]) + "," + text(angle["y"]) + "," + text(angle["z"]);
    return out;
}

}  // namespace GameClient
