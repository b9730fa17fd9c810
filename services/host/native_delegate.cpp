/*
 * Keeps one-shot result handlers in one map and the handler lists of named events in another. A
 * result takes its handler out of the map and travels with it to the next frame, while an event is
 * parsed and raised within the call itself.
 */
#include "services/host/native_delegate.h"

#include "engine/base/log.h"

namespace GameClient {

using KorviPlugin::Data::Json::JNew;
using KorviPlugin::Data::Json::JObject;

std::int32_t NativeDelegate::WrapCallback(NativeCallback handler) {
    if (!handler) return -1;
    // The counter rises before use, so the first handler is stored under 1 and no id equals the −1
    // returned above.
    cbList.emplace(++cbID, std::move(handler));
    return cbID;
}

void NativeDelegate::OnCallback(std::int32_t id, const std::string& content) {
    const auto it = cbList.find(id);
    if (it == cbList.end()) return;
    NativeCallback handler = std::move(it->second);
    cbList.erase(it);
    NativeResult result = JObject::OptParse(content, nullptr);
    // The closure owns the handler and the result and does not capture the delegate, so it can run
    // after the delegate is gone.
    nextFrame_([id, handler = std::move(handler), result = std::move(result)] {
        try {
            handler(result);
        } catch (const std::exception& e) {
            engine::log::error("[ModNative] the handler of callback " + std::to_string(id) + " failed: " + e.what());
        }
    });
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
    const auto it = evtList.find(evt);
    if (it == evtList.end()) return;
    const NativeResult event = JObject::OptParse(content);
    it->second->invoke(event);
}

engine::Subscription NativeDelegate::RegisterEvent(const std::string& evt, NativeEventHandler handler) {
    auto& list = evtList[evt];
    if (!list) list = std::make_unique<EventList>();
    return list->subscribe(std::move(handler));
}

void NativeDelegate::RemoveEvent(const std::string& evt, engine::Subscription& subscription) const {
    if (evtList.contains(evt)) subscription.reset();
}

}  // namespace GameClient
