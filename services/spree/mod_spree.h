#pragma once
// Bundles: the "Spree" and "SpreeShow" tables and the show points at which the
// game may offer a bundle.
#include <cstdint>
#include <string_view>

#include "client/core/client_module.h"

namespace GameClient {

// The moments at which a bundle may be offered.
enum class ShowPoint : std::int32_t {
    None = -1, EnterGame = 0, MainMenu = 1, GameModStart = 2, ArmSupply = 3, BossLevelStart = 4, BossClear = 5,
    Survival = 6,
};

// The member name of a show point ("EnterGame"); empty for a value that names none.
std::string_view ToString(ShowPoint point);

class ModSpree : public ClientModule {
public:
    // Logs the point; the offer of a bundle at it comes with the bundle service.
    void OnArriveShowPoint(ShowPoint point);
};

}  // namespace GameClient
