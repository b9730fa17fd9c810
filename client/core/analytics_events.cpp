/*
 * Routes event ids to one program-wide sender, or to the log when none is installed.
 */
#include "client/core/analytics_events.h"

#include <exception>

#include "engine/base/log.h"

namespace GameClient::AnalyticsEvents {

namespace {
Sender& Current() {
    // Built on first use, so SetSender works even when called during another file's static
    // initialisation.
    static Sender sender;
    return sender;
}
}  // namespace

void SetSender(Sender sender) { Current() = std::move(sender); }

void SetEvent(const std::string& eventId) {
    if (!Current()) {
        engine::log::info("[Analytics] " + eventId);
        return;
    }
    try {
        Current()(eventId);
    } catch (const std::exception& e) {
        engine::log::error("[Analytics] the event \"" + eventId + "\" was not sent: " + e.what());
    }
}

}  // namespace GameClient::AnalyticsEvents
