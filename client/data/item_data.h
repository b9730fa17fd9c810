#pragma once
// Item rows ("ItemData"): everything that can be given or bought, with its price,
// currency and pick-up template; and the two small reward records.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "client/data/data_enums.h"
#include "client/data/table_rows.h"
#include "foundation/json/json.h"

namespace engine {
class Template;
}

namespace GameClient {

class ItemData {
public:
    // The row: "ID", "Name", "Price", "Type", "Prefab", "PriceType".
    explicit ItemData(const TableRows& row);
    // Copies ID, Name and price.
    static ItemData CopyOf(const ItemData& other);

    // Prices are in coins when PriceType is 1, in diamonds otherwise.
    bool PricedInCoins() const { return PriceType == 1; }

    std::int32_t ID = 0;
    std::string Name;
    std::int32_t price = 0;
    std::int32_t PriceType = 0;
    ItemType Type = ItemType::None;
    // Name of the template among the named resources, no folder prefix.
    std::string Prefab;
    // The pick-up template; null when there is no such resource.
    std::shared_ptr<const engine::Template> Go;

private:
    ItemData() = default;
};

// An item id with an amount, as granted by videos, bundles, purchases and codes.
class AwardItem {
public:
    AwardItem(std::int32_t itemId, std::int32_t amount) : ItemID(itemId), Amount(amount) {}
    // "101|80": item 101, amount 80. std::invalid_argument when the text is not
    // two decimal integers joined by a bar.
    explicit AwardItem(std::string_view str);
    explicit AwardItem(const char* str) : AwardItem(std::string_view(str)) {}
    // [101, 80]: each element's text as a decimal integer. std::invalid_argument
    // when the array has fewer than two elements or they do not convert.
    explicit AwardItem(const nlohmann::ordered_json& json);
    // The same from the in-house JSON model (AsInt of each element); its read errors pass on.
    explicit AwardItem(const KorviPlugin::Data::Json::JArray& json);

    std::int32_t ItemID = 0;
    std::int32_t Amount = 0;
};

// An item row with a count, as granted by drops, story triggers and runs.
class GameReward {
public:
    // Item is the row of itemId, null when the item table lacks it.
    GameReward(std::int32_t itemId, std::int32_t count);

    const ItemData* Item = nullptr;
    std::int32_t Count = 0;
};

}  // namespace GameClient
