#pragma once
// The item table "ItemData": every thing that can be given or bought, by id.
#include <cstdint>
#include <memory>

#include "client/core/client_module.h"
#include "client/data/item_data.h"
#include "client/data/row_table.h"

namespace GameClient {

class ModItem : public ClientModule {
public:
    // Reads "ItemData", loading each row's pick-up template.
    void InitData(JsonLiteDB& db) override;

    // The item row; null when the table lacks it.
    ItemData* Item(std::int32_t ItemID) const { return items.Item(ItemID); }
    ItemData* operator[](std::int32_t ItemID) const { return Item(ItemID); }

    RowTable<ItemData> items;
};

// The price of the client's item row under an id (weapons and skills have item
// rows under their own ids); 0 when there is none.
std::int32_t ItemPriceOf(std::int32_t id);

}  // namespace GameClient
