#pragma once
// The blackboard of values that screens pass to each other.
#include <optional>
#include <string>
#include <vector>

#include "client/data/mod_hint.h"
#include "client/data/side_data.h"

namespace UI {

class UIInfo {
public:
    // Every loading hint, stored at the end of the client's start-up; unset before.
    static inline std::optional<std::vector<GameClient::HintData>> HintDatas;
    // The play time and stage number of the survival run just failed.
    static inline std::string SurvivalTime;
    static inline int SurvivalWaveCount = 0;
};

}  // namespace UI
