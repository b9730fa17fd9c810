/*
 * Keeps a chain of listeners per event number and calls them synchronously when an event is sent.
 * SendEvent runs the event's own chain and then the AllEvent chain, both through Deliver, which
 * contains exceptions listener by listener. Listeners bound to an object hold a plain pointer, so
 * the object must remove them before it is destroyed.
 */
#include "client/events/mod_event_manager.h"

#include <exception>
#include <string>

#include "engine/base/log.h"

namespace GameClient {

void ModEventManager::RegisterListener(EventEnum eventType, EventListener listener) {
    eventListener[eventType].push_back(std::move(listener));
}

void ModEventManager::RemoveListener(EventEnum eventType, const EventListener& listener) {
    if (auto it = eventListener.find(eventType); it != eventListener.end()) RemoveLast(it->second, listener);
}

void ModEventManager::SendEvent(EventEnum eventType, const EventArgs& args) {
    // Drops None (0) and AllEvent (1); without this, sending AllEvent would run its chain twice.
    if (static_cast<int>(eventType) < 2) return;
    Deliver(eventType, eventType, args);
    Deliver(EventEnum::AllEvent, eventType, args);
}

// chainId picks the listeners, while eventType is what they are told, so AllEvent listeners see
// the real event.
void ModEventManager::Deliver(EventEnum chainId, EventEnum eventType, const EventArgs& args) {
    const auto it = eventListener.find(chainId);
    if (it == eventListener.end() || it->second.empty()) return;
    // A copy: listeners may register or remove listeners while the event is delivered.
    const std::vector<EventListener> chain = it->second;
    // A listener removed during this loop is still called this time; one added to this chain waits
    // for the next event.
    for (const EventListener& listener : chain) {
        try {
            listener(eventType, args);
        } catch (const std::exception& e) {
            engine::log::exception("[Client] Event " + std::to_string(static_cast<int>(eventType)) +
                                   " listener failed: " + e.what());
        } catch (...) {
            engine::log::exception("[Client] Event " + std::to_string(static_cast<int>(eventType)) +
                                   " listener failed");
        }
    }
}

void ModEventManager::ResetData() { eventListener.clear(); }

std::size_t ModEventManager::ListenerCount(EventEnum eventType) const {
    const auto it = eventListener.find(eventType);
    return it == eventListener.end() ? 0 : it->second.size();
}

}  // namespace GameClient
