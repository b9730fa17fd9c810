/*
 * Builds item rows and the two small reward records. An award parsed from text or from the
 * nlohmann array throws std::invalid_argument when it does not convert, whereas a GameReward for
 * an unknown item is still made, with a null Item that callers have to check.
 */
#include "client/data/item_data.h"

#include <stdexcept>

#include "client/core/client.h"
#include "client/data/mod_item.h"
#include "client/data/string_ext.h"
#include "engine/base/number_text.h"

namespace GameClient {

ItemData::ItemData(const TableRows& row)
    : ID(row.Int("ID")),
      Name(row.String("Name")),
      price(row.Int("Price")),
      PriceType(row.Int("PriceType")),
      Type(row.Enum<ItemType>("Type")),
      Prefab(row.String("Prefab")) {}

// Type, PriceType, Prefab and Go keep their defaults, so PricedInCoins is false on a copy.
ItemData ItemData::CopyOf(const ItemData& other) {
    ItemData copy;
    copy.ID = other.ID;
    copy.Name = other.Name;
    copy.price = other.price;
    return copy;
}

AwardItem::AwardItem(std::string_view str) {
    if (!StringExt::TryGet2IntValue(str, ItemID, Amount))
        throw std::invalid_argument("AwardItem: \"" + std::string(str) +
                                    "\" is not an item id and an amount joined by |");
}

namespace {

std::int32_t ElementInt(const nlohmann::ordered_json& element) {
    // Each element's text form, as the award lists of bundles and codes carry
    // numbers and numeric texts alike.
    const std::string text = element.is_string() ? element.get<std::string>() : element.dump();
    // The number 80 dumps as 80, while the text "80" is taken without the quotes dump would add,
    // so both reach the parser alike.
    if (const auto value = engine::parse_int32(text)) return *value;
    throw std::invalid_argument("AwardItem: \"" + text + "\" is not an integer");
}

}  // namespace

AwardItem::AwardItem(const nlohmann::ordered_json& json) {
    // The size is checked first because indexing a const array past its end is undefined.
    if (!json.is_array() || json.size() < 2) throw std::invalid_argument("AwardItem: not an array of two elements");
    ItemID = ElementInt(json[0]);
    Amount = ElementInt(json[1]);
}

AwardItem::AwardItem(const KorviPlugin::Data::Json::JArray& json)
    : ItemID(json[0]->AsInt()), Amount(json[1]->AsInt()) {}

GameReward::GameReward(std::int32_t itemId, std::int32_t count) : Count(count) {
    if (const ModItem* items = Client::Item()) Item = items->Item(itemId);
}

}  // namespace GameClient
