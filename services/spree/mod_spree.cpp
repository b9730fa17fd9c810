#include "services/spree/mod_spree.h"

#include <string>

#include "engine/base/log.h"

namespace GameClient {

void ModSpree::OnArriveShowPoint(ShowPoint point) {
    engine::log::info("==>Arrive ShowPoint : " + std::to_string(static_cast<int>(point)));
}

}  // namespace GameClient
