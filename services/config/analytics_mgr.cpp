#include "services/config/analytics_mgr.h"

namespace GameClient {

void AnalyticsMgr::SetEvent(const std::string& eventID) { SetEvent(eventID, {{"count", std::int32_t{1}}}); }

void AnalyticsMgr::SetEvent(const std::string& eventID, const EventParameters& parameters) {
    ModNative::ReportEvent(eventID, parameters);
}

}  // namespace GameClient
