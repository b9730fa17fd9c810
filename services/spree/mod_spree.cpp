#include "services/spree/mod_spree.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"

namespace GameClient {

SpreeData::SpreeData(const TableRows& row)
    : ID(row.Int("ID")),
      Name(row.String("Name")),
      BtnName(row.String("BtnName")),
      IsHot(row.Bool("IsHot")),
      IsBuyMore(row.Bool("IsBuyMore")),
      CostType(row.Int("CostType")),
      PayCode(row.Int("PayCode")),
      PayValue(row.Int("PayValue")),
      Sort(row.Int("Sort")) {
    for (const char* column : {"Award1", "Award2", "Award3"}) {
        try {
            Awards.emplace_back(std::string_view(row.String(column)));
        } catch (const std::invalid_argument& e) {
            row.Fail(column, e.what());
        }
    }
}

SpreeShowInfo::SpreeShowInfo(const TableRows& row)
    : Point(row.Enum<ShowPoint>("ShowPoint")), FreeSpreeID(row.Int("Free")), RMBSpreeID(row.Int("RMB")) {}

void ModSpree::InitData(JsonLiteDB& db) {
    SpreeDatas.Load(
        db, "Spree", "ID", [](const TableRows& rows) { return std::make_unique<SpreeData>(rows); },
        [](const SpreeData& spree) { return spree.ID; });
    SpreeShowInfos.Load(
        db, "SpreeShow", "ShowPoint", [](const TableRows& rows) { return std::make_unique<SpreeShowInfo>(rows); },
        [](const SpreeShowInfo& info) { return static_cast<std::int32_t>(info.Point); });
}

std::string_view ToString(ShowPoint point) {
    static constexpr std::string_view kNames[] = {"None",      "EnterGame",      "MainMenu",  "GameModStart",
                                                  "ArmSupply", "BossLevelStart", "BossClear", "Survival"};
    const int index = static_cast<int>(point) + 1;
    return index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : std::string_view();
}

void ModSpree::OnArriveShowPoint(ShowPoint point) {
    engine::log::info("==>Arrive ShowPoint : " + std::string(ToString(point)));
}

}  // namespace GameClient
