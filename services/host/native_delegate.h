#pragma once
// The registries of the host bridge: one-shot result handlers by callback id and
// multicast handlers of named host events. Main thread only.
//
// Ids are issued from 1 up and never reused by one delegate; a handler is
// answered at most once and then forgotten, one frame after its result arrived
// (through the scheduler given at construction). An event is handed to its
// handlers at once. Results that are not JSON objects reach their handler as
// null; event contents that are not JSON objects reach the handlers as an empty
// object.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/events/event.h"
#include "foundation/json/json.h"

namespace GameClient {

using NativeResult = KorviPlugin::Data::Json::JRef<KorviPlugin::Data::Json::JObject>;
// A result handler: the result object, or null.
using NativeCallback = std::function<void(const NativeResult&)>;
// An event handler: the event's object, never null.
using NativeEventHandler = std::function<void(const NativeResult&)>;

class NativeDelegate {
public:
    // Runs a call one frame later.
    using Scheduler = std::function<void(std::function<void()>)>;
    explicit NativeDelegate(Scheduler nextFrame) : nextFrame_(std::move(nextFrame)) {}

    // The id under which the handler waits for its result; −1 (nothing stored) for a null handler.
    std::int32_t WrapCallback(NativeCallback handler);
    // A result: an id that is not waiting (never issued, already answered, −1) is ignored.
    void OnCallback(std::int32_t id, const std::string& content);
    // A named event: calls its handlers at once, in the order registered.
    void OnEvent(const std::string& evt, const std::string& content);

    // Adds a handler of the event; it stays until removed or the subscription is dropped.
    [[nodiscard]] engine::Subscription RegisterEvent(const std::string& evt, NativeEventHandler handler);
    // Removes that one handler (the token of the subscription's listener).
    void RemoveEvent(const std::string& evt, engine::Subscription& subscription) const;

    // The handlers waiting for a result.
    std::size_t PendingCallbacks() const { return cbList.size(); }
    std::int32_t LastCallbackID() const { return cbID; }

private:
    using EventList = engine::Event<void(const NativeResult&)>;
    std::map<std::string, std::unique_ptr<EventList>, std::less<>> evtList;
    std::map<std::int32_t, NativeCallback> cbList;
    std::int32_t cbID = 0;
    Scheduler nextFrame_;
};

}  // namespace GameClient
