#pragma once
// A stack of weapon fragments of one kind, and the profile's stacks in the order
// the save listed them (the fragment upgrade picks a stack by its position).
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "client/data/data_enums.h"
#include "client/data/ordered_map.h"

namespace GameClient {

class Fragment {
public:
    Fragment(ItemType type, std::int32_t number) : type(type), Number(number) {}
    // {"Type", "Number"}; a missing member reads as 0.
    explicit Fragment(const nlohmann::ordered_json& json);

    nlohmann::ordered_json ToJson() const;

    // Fragment1 .. Fragment5.
    ItemType type = ItemType::None;
    // The count held.
    std::int32_t Number = 0;
};

// The profile and its save point share one map object.
using FragmentMap = OrderedMap<ItemType, Fragment>;

}  // namespace GameClient
