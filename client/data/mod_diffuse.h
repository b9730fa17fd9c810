#pragma once
// The difficulty degrees of the "Diffuse" table.
#include <cstdint>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "client/data/side_data.h"

namespace GameClient {

class ModDiffuse : public ClientModule {
public:
    void InitData(JsonLiteDB& db) override;

    // The degree; null when the table lacks it.
    DiffuseData* Item(std::int32_t id) const { return diffuseDatas.Item(id); }
    DiffuseData* operator[](std::int32_t id) const { return Item(id); }
    std::vector<DiffuseData*> GetAllDiffuseDatas() const { return diffuseDatas.All(); }

    RowTable<DiffuseData> diffuseDatas;
};

}  // namespace GameClient
