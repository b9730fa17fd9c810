/*
 * Loads "ShopItem" and draws rows from it at random. One GetLuckyDraw fills showItems with a new
 * selection; the other picks from that selection, so it gives null until a draw has put rows
 * there.
 */
#include "services/spree/mod_shop.h"

#include <memory>
#include <random>

#include "engine/base/log.h"

namespace GameClient {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// Inclusive: the built-in roll is uniform over 0 to 98.
constexpr std::int32_t kHighestRoll = 98;

}  // namespace

ShopData::ShopData(const TableRows& row)
    : ID(row.Int("ID")),
      Probability(row.Int("Probability")),
      OpenLevel(row.Int("OpenLevel")),
      CloseLevel(row.Int("CloseLevel")),
      ItemID(row.Int("ItemID")) {}

void ModShop::InitData(const KorviPlugin::Data::JsonLiteDB::JsonLiteDB& db) {
    shopDatas.Load(
        db, "ShopItem", "ID", [](const TableRows& rows) { return std::make_unique<ShopData>(rows); },
        [](const ShopData& row) { return row.ID; });
}

const std::vector<ShopData>& ModShop::GetLuckyDraw(std::int32_t /*currentLevel*/, std::int32_t showCount) {
    showItems.clear();
    const std::vector<ShopData*> rows = shopDatas.All();
    bool canMatch = false;
    // Without a row that a roll can match, the loop below would never fill the list.
    for (const ShopData* row : rows) canMatch = canMatch || (row->Probability >= 0 && row->Probability <= kHighestRoll);
    if (!canMatch) {
        if (showCount > 0) engine::log::warning("[Shop] No row of \"ShopItem\" can be drawn");
        return showItems;
    }
    const auto count = static_cast<std::size_t>(std::max(showCount, 0));
    while (showItems.size() < count) {
        const std::int32_t roll = roll_ ? roll_()
                                        : std::uniform_int_distribution<std::int32_t>(0, kHighestRoll)(Generator());
        for (const ShopData* row : rows) {
            if (showItems.size() >= count) break;
            // Probability is matched for equality, not used as a weight: a roll of 40 adds the
            // rows holding 40 until the count is reached. Later rolls can add the same row again.
            if (row->Probability == roll) showItems.push_back(*row);
        }
    }
    return showItems;
}

const ShopData* ModShop::GetLuckyDraw() const {
    if (showItems.empty()) return nullptr;
    // Both bounds are inclusive, hence size - 1, which would wrap around on an empty list.
    std::uniform_int_distribution<std::size_t> pick(0, showItems.size() - 1);
    return &showItems[pick(Generator())];
}

}  // namespace GameClient
