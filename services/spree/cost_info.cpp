#include "services/spree/cost_info.h"

#include "engine/base/log.h"

namespace GameClient {

void CostInfo::Finish(bool success) {
    if (!_onDone) {
        engine::log::warning("==>CostInfo onDone is null");
        return;
    }
    // Cleared first: the completion may start the next payment of this cost.
    Done onDone = std::move(_onDone);
    _onDone = nullptr;
    onDone(success);
}

}  // namespace GameClient
