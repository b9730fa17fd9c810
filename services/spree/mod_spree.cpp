#include "services/spree/mod_spree.h"

#include <string>

#include "engine/base/log.h"

namespace GameClient {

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
