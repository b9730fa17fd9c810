#pragma once
// The lucky draw of the "ShopItem" table: rows drawn by their probability
// number. A component of its own, not one of the client's modules.
#include <cstdint>
#include <functional>
#include <vector>

#include "client/data/row_table.h"
#include "engine/scene/component.h"
#include "foundation/tables/json_lite_db.h"

namespace GameClient {

// A row of "ShopItem" (read strictly).
struct ShopData {
    explicit ShopData(const TableRows& row);
    ShopData(const ShopData& other) = default;
    std::int32_t ID = 0;
    // The draw number (0 to 98) that picks the row.
    std::int32_t Probability = 0;
    std::int32_t OpenLevel = 0;
    std::int32_t CloseLevel = 0;
    std::int32_t ItemID = 0;
};

class ModShop : public engine::Component {
public:
    // Draws a number from 0 to 98 (inclusive).
    using Roll = std::function<std::int32_t()>;

    void InitData(const KorviPlugin::Data::JsonLiteDB::JsonLiteDB& db);
    void InitInfo() {}
    void ResetData() {}

    // Fills the draw with `showCount` rows: each roll takes, in table order, the
    // rows whose Probability equals it, until enough are held; a roll that
    // matches none is rolled again. A row may come more than once. When no row
    // has a Probability from 0 to 98 nothing can match: the draw stays empty.
    // `currentLevel` is not used.
    const std::vector<ShopData>& GetLuckyDraw(std::int32_t currentLevel, std::int32_t showCount);
    // One row of the last draw, drawn uniformly; null when the draw is empty.
    const ShopData* GetLuckyDraw() const;
    ShopData* Item(std::int32_t id) const { return shopDatas.Item(id); }

    // Replaces the random roll (tests).
    void SetRoll(Roll roll) { roll_ = std::move(roll); }

private:
    RowTable<ShopData> shopDatas;
    std::vector<ShopData> showItems;
    Roll roll_;
};

}  // namespace GameClient
