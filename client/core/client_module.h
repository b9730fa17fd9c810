#pragma once
// Base of the client's modules. The client finds its modules at creation and
// walks them in a fixed order through both start-up phases: first every
// module's InitData with the table store, then every module's InitInfo with the
// parsed save file. ResetData puts a module's share of the player's data back to
// its defaults when the player starts over. All three do nothing by default.
#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "foundation/tables/json_lite_db.h"

namespace GameClient {

using JsonLiteDB = KorviPlugin::Data::JsonLiteDB::JsonLiteDB;

class ClientModule : public engine::Component {
public:
    // Reads the module's tables from the static data document.
    virtual void InitData(JsonLiteDB& db);
    // Reads the module's part of the save file (the whole parsed save object).
    virtual void InitInfo(const nlohmann::ordered_json& json);
    // Restores the module's part of the player's data to its defaults.
    virtual void ResetData();
};

}  // namespace GameClient
