#pragma once
// A bundle and the bundles offered at a show point, each read from its table
// row or from the server's JSON form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/data/item_data.h"
#include "client/data/table_rows.h"
#include "foundation/json/json.h"
#include "services/spree/cost_info.h"

namespace GameClient {

// The moments at which a bundle may be offered.
enum class ShowPoint : std::int32_t {
    None = -1,
    EnterGame = 0,
    MainMenu = 1,
    GameModStart = 2,
    ArmSupply = 3,
    BossLevelStart = 4,
    BossClear = 5,
    Survival = 6,
};

// The member name of a show point ("EnterGame"); empty for a value that names none.
std::string_view ToString(ShowPoint point);

// An element [item id, amount] of a server or host answer (two integers);
// none for anything else.
std::optional<AwardItem> AwardOf(const KorviPlugin::Data::Json::JToken& element);

// A bundle of up to three items.
struct SpreeData {
    // A row of "Spree" (read strictly): "ID", "Name", "BtnName", "IsHot",
    // "IsBuyMore", "CostType", "PayCode", "PayValue", "Award1" to "Award3"
    // ("item id|amount") and "Sort".
    explicit SpreeData(const TableRows& row);
    // The server form: "id", "name", "hot" and "buy_more" (1 = on), "btn_name",
    // "sort", "type" (1 = real money, then "pay_code" and "pay_value"), "award"
    // (arrays [item id, amount]). Numbers may come as text. std::invalid_argument
    // naming the member when a member is missing or not a number.
    explicit SpreeData(const KorviPlugin::Data::Json::JObject& json);

    std::int32_t SpreeID = 0;
    std::string SpreeName;
    // The buy button's label.
    std::string BtnName;
    // Display order.
    std::int32_t Sort = 0;
    bool IsHot = false;
    // May be bought again.
    bool IsBuyMore = false;
    GameClient::CostInfo CostInfo;
    std::vector<AwardItem> Contents;
};

// The bundles offered at one show point; 0 means none.
struct SpreeShowInfo {
    SpreeShowInfo(ShowPoint point, std::int32_t freeId, std::int32_t rmbId)
        : Point(point), FreeSpreeID(freeId), RMBSpreeID(rmbId) {}
    // A row of "SpreeShow" (read strictly): "ShowPoint", "Free", "RMB".
    explicit SpreeShowInfo(const TableRows& row);

    ShowPoint Point = ShowPoint::None;
    std::int32_t FreeSpreeID = 0;
    std::int32_t RMBSpreeID = 0;
};

}  // namespace GameClient
