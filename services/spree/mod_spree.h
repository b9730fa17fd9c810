#pragma once
// Bundles: the "Spree" and "SpreeShow" tables and the show points at which the
// game may offer a bundle.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/item_data.h"
#include "client/data/row_table.h"

namespace GameClient {

// The moments at which a bundle may be offered.
enum class ShowPoint : std::int32_t {
    None = -1, EnterGame = 0, MainMenu = 1, GameModStart = 2, ArmSupply = 3, BossLevelStart = 4, BossClear = 5,
    Survival = 6,
};

// The member name of a show point ("EnterGame"); empty for a value that names none.
std::string_view ToString(ShowPoint point);

// A bundle (row of "Spree"); its cost comes as the cost type, pay code and pay value.
struct SpreeData {
    explicit SpreeData(const TableRows& row);
    std::int32_t ID = 0;
    std::string Name;
    std::string BtnName;
    bool IsHot = false;
    bool IsBuyMore = false;
    std::int32_t CostType = 0;
    std::int32_t PayCode = 0;
    std::int32_t PayValue = 0;
    std::vector<AwardItem> Awards;
    std::int32_t Sort = 0;
};

// The bundles offered at a show point (row of "SpreeShow"); 0 means none.
struct SpreeShowInfo {
    explicit SpreeShowInfo(const TableRows& row);
    ShowPoint Point = ShowPoint::None;
    std::int32_t FreeSpreeID = 0;
    std::int32_t RMBSpreeID = 0;
};

class ModSpree : public ClientModule {
public:
    // Reads "Spree", then "SpreeShow".
    void InitData(JsonLiteDB& db) override;
    // Logs the point; offering a bundle at it comes with the bundle service.
    void OnArriveShowPoint(ShowPoint point);

    SpreeData* Item(std::int32_t id) const { return SpreeDatas.Item(id); }
    SpreeShowInfo* ShowInfo(ShowPoint point) const { return SpreeShowInfos.Item(static_cast<std::int32_t>(point)); }

private:
    RowTable<SpreeData> SpreeDatas;
    RowTable<SpreeShowInfo> SpreeShowInfos;
};

}  // namespace GameClient
