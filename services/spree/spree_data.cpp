/*
 * Builds bundles and show points from table rows or server JSON, and turns award elements into
 * pairs of item and amount. The two bundle constructors fill the same fields but treat bad input
 * differently: the table form hands a bad award to the row's Fail with its column, while the
 * server form throws std::invalid_argument for the caller to catch. Number and Member give the
 * server form its tolerance for numbers sent as text.
 */
#include "services/spree/spree_data.h"

#include <iterator>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace GameClient {

using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JToken;

std::string_view ToString(ShowPoint point) {
    static constexpr std::string_view kNames[] = {"None",      "EnterGame",      "MainMenu",  "GameModStart",
                                                  "ArmSupply", "BossLevelStart", "BossClear", "Survival"};
    // Shifted by one because None is -1: None gives index 0, and BossLevelStart, which is 4, gives
    // 5. A server show point beyond the names, such as 7, gives index 8 and so an empty text.
    const int index = static_cast<int>(point) + 1;
    return index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : std::string_view();
}

SpreeData::SpreeData(const TableRows& row)
    : SpreeID(row.Int("ID")),
      SpreeName(row.String("Name")),
      BtnName(row.String("BtnName")),
      Sort(row.Int("Sort")),
      IsHot(row.Bool("IsHot")),
      IsBuyMore(row.Bool("IsBuyMore")),
      CostInfo(row.Enum<GameClient::CostType>("CostType"), row.Int("PayCode"), row.Int("PayValue")) {
    for (const char* column : {"Award1", "Award2", "Award3"}) {
        try {
            Contents.emplace_back(std::string_view(row.String(column)));
        } catch (const std::invalid_argument& e) {
            row.Fail(column, e.what());
        }
    }
}

namespace {

// A whole number given as a number or as its text.
std::int32_t Number(const JToken& token, std::string_view name) {
    if (token.IsNumber()) return token.AsInt();
    if (token.IsString())
        if (const auto value = engine::parse_int32(token.AsString())) return *value;
    // Missing members, other JSON types and text that does not parse as a number all end here.
    throw std::invalid_argument("bundle member \"" + std::string(name) + "\" is missing or not a number");
}

std::int32_t Member(const JObject& json, std::string_view name) { return Number(*json[name], name); }

}  // namespace

SpreeData::SpreeData(const JObject& json)
    : SpreeID(Member(json, "id")),
      SpreeName(json["name"]->OptString()),
      BtnName(json["btn_name"]->OptString()),
      Sort(Member(json, "sort")),
      IsHot(Member(json, "hot") == 1),
      IsBuyMore(Member(json, "buy_more") == 1) {
    // For another type the pay members are not read and may be absent; CostInfo keeps its default.
    if (Member(json, "type") == 1) {
        const std::int32_t payValue = Member(json, "pay_value");
        engine::log::info("==>payvalue : " + std::to_string(payValue));
        CostInfo = GameClient::CostInfo(GameClient::CostType::RMB, Member(json, "pay_code"), payValue);
    }
    const auto awards = json["award"]->GetArray();
    if (!awards) throw std::invalid_argument("bundle member \"award\" is missing or not an array");
    for (const auto& award : *awards) {
        const auto pair = award->GetArray();
        // Elements after the second are ignored, unlike in AwardOf, which wants exactly two.
        if (!pair || pair->Count() < 2) throw std::invalid_argument("a bundle award is not [item id, amount]");
        Contents.emplace_back(Number(*(*pair)[0], "award"), Number(*(*pair)[1], "award"));
    }
}

std::optional<AwardItem> AwardOf(const JToken& element) {
    const auto pair = element.GetArray();
    if (!pair || pair->Count() != 2) return std::nullopt;
    const JToken& id = *(*pair)[0];
    const JToken& amount = *(*pair)[1];
    // Text is refused here: [12, 3] gives item 12 with amount 3, but ["12", 3] gives none.
    if (!id.IsNumber() || !amount.IsNumber()) return std::nullopt;
    const auto idValue = id.GetInt();
    const auto amountValue = amount.GetInt();
    if (!idValue || !amountValue) return std::nullopt;
    return AwardItem(*idValue, *amountValue);
}

SpreeShowInfo::SpreeShowInfo(const TableRows& row)
    : Point(row.Enum<ShowPoint>("ShowPoint")), FreeSpreeID(row.Int("Free")), RMBSpreeID(row.Int("RMB")) {}

}  // namespace GameClient
