/*
 * Converts a fragment stack to and from its save object, storing the type as its enum number, so
 * renumbering ItemType would change saved stacks.
 */
#include "client/player/fragment.h"

#include "client/data/json_read.h"

namespace GameClient {

Fragment::Fragment(const nlohmann::ordered_json& json)
    : type(static_cast<ItemType>(JsonValue<std::int32_t>(json, "Type", 0))),
      Number(JsonValue<std::int32_t>(json, "Number", 0)) {}

nlohmann::ordered_json Fragment::ToJson() const {
    return {{"Type", static_cast<std::int32_t>(type)}, {"Number", Number}};
}

}  // namespace GameClient
