/*
 * Loads the item rows with their templates and offers a price lookup that ModSkill uses to sort
 * its shop lists.
 */
#include "client/data/mod_item.h"

#include "client/core/client.h"
#include "client/data/template_preload.h"

namespace GameClient {

void ModItem::InitData(JsonLiteDB& db) {
    TemplatePreload templates(*this);
    items.Load(
        db, "ItemData", "ID",
        [&](const TableRows& rows) {
            auto item = std::make_unique<ItemData>(rows);
            item->Go = templates.Load(item->Prefab);
            return item;
        },
        [](const ItemData& item) { return item.ID; });
    templates.Report("ItemData");
}

std::int32_t ItemPriceOf(std::int32_t id) {
    const ModItem* items = Client::Item();
    // A missing item module is treated like a missing row, so the price is 0 in both cases.
    const ItemData* item = items ? items->Item(id) : nullptr;
    return item ? item->price : 0;
}

}  // namespace GameClient
