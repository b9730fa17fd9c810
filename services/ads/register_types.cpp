/*
 * Registers the cool-down counter and the daily-limit component, each under its own class name.
 */
#include "services/ads/register_types.h"

#include "services/ads/time_counter.h"
#include "services/ads/tomorrow_refresh.h"

namespace GameClient {

void register_ads_types(engine::TypeRegistry& types) {
    types.add_component<TimeCounter>("TimeCounter");
    types.add_component<TomorrowRefresh>("TomorrowRefresh");
}

}  // namespace GameClient
