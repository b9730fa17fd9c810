#pragma once
// Custom analytics events raised by the player's records (a hero unlocked).
// The platform services install the sender when their analytics module is
// created; without one an event is only logged. A sender that fails is logged:
// analytics never cuts a record operation short.
#include <functional>
#include <string>

namespace GameClient::AnalyticsEvents {

using Sender = std::function<void(const std::string& eventId)>;

// Installs the sender (an empty one removes it).
void SetSender(Sender sender);
// Sends the event with the single parameter "count" = 1.
void SetEvent(const std::string& eventId);

}  // namespace GameClient::AnalyticsEvents
