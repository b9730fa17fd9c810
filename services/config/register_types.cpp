/*
 * Adds three component types to the given registry, each under a text equal to its C++ class name.
 */
#include "services/config/register_types.h"

#include "services/config/analytics_mgr.h"

namespace GameClient {

void register_config_types(engine::TypeRegistry& types) {
    types.add_component<AnalyticsMgr>("AnalyticsMgr");
    types.add_component<AnalyticsManager>("AnalyticsManager");
    types.add_component<NotificationManager>("NotificationManager");
}

}  // namespace GameClient
