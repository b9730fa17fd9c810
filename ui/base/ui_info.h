#pragma once
// The blackboard of values that screens hand to each other. The data rows it
// points to belong to the client's modules; a new "UI" root (after a language
// switch, which also makes a new client) forgets them (ForgetRows).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/data/item_data.h"
#include "client/data/side_data.h"
#include "engine/system/clock.h"

namespace GameClient {
class MapData;
class HeroData;
struct SpreeData;
struct CashData;
}  // namespace GameClient

namespace UI {

class UIInfo {
public:
    // The survival map chosen on the survival menu.
    static inline const GameClient::MapData* SurviveMapdata = nullptr;
    // Seconds of the black-screen fade.
    static inline float BlackScreenShowTime = 2;
    // The text of the next notice tip.
    static inline std::string TipDialogTxt;
    // The item index the purchase confirmation shows (nothing changes it).
    static inline std::int32_t SelectCPayItemID = 0;
    // The row of the enemy that killed the hero.
    static inline const GameClient::HeroData* MurdererHeroData = nullptr;
    // The bundle and the coin pack chosen on the pay boards.
    static inline GameClient::SpreeData* SelectBuySpree = nullptr;
    static inline const GameClient::CashData* SelectBuyCash = nullptr;
    // The play time and stage number of the survival run just failed.
    static inline std::string SurvivalTime;
    static inline int SurvivalWaveCount = 0;
    // Every loading hint, stored at the end of the client's start-up; unset before.
    static inline std::optional<std::vector<GameClient::HintData>> HintDatas;
    // The rewards of the last purchase, bundle or redeemed code.
    static inline std::vector<GameClient::AwardItem> RewardItems;
    // Chooses the failure boards' text (nothing changes it).
    static inline bool isRevive = true;
    // Diamonds per death for a paid revive.
    static inline std::int32_t reviveCost = 30;

    // Whole seconds from local midnight of 1 January 1970 to the local time
    // `t` (its calendar fields read as if they were UTC).
    static std::int64_t ConvertDateTimeLong(const engine::CivilTime& t) {
        return engine::unix_ms_from_utc(t.year, t.month, t.day, t.hour, t.minute, t.second) / 1000;
    }
    // Clears the row pointers (their tables die with the client).
    static void ForgetRows() {
        SurviveMapdata = nullptr;
        MurdererHeroData = nullptr;
        SelectBuySpree = nullptr;
        SelectBuyCash = nullptr;
    }
};

}  // namespace UI
