#pragma once
// The game event bus: numbered events from the run records, the game module,
// level objects and the profile to the level stories and the in-level HUD.
// Listeners run synchronously inside SendEvent, in the order they registered.
#include <any>
#include <map>
#include <vector>

#include "client/core/client_module.h"
#include "client/events/bound_action.h"
#include "client/events/event_enum.h"

namespace GameClient {

// The arguments of an event, in the order its table lists them.
using EventArgs = std::vector<std::any>;
using EventListener = BoundAction<void(EventEnum, const EventArgs&)>;

class ModEventManager : public ClientModule {
public:
    // Appends the listener to the chain of that id; the same listener may be registered more than once.
    void RegisterListener(EventEnum eventType, EventListener listener);
    // Removes the last registration of an equal listener; an emptied chain stays.
    void RemoveListener(EventEnum eventType, const EventListener& listener);
    // Delivers the event to the id's chain, then to the AllEvent chain. None and
    // AllEvent themselves are never delivered. A listener that throws is logged
    // and the others still run.
    void SendEvent(EventEnum eventType, const EventArgs& args = {});

    // Empties every chain.
    void ResetData() override;

    std::size_t ListenerCount(EventEnum eventType) const;

private:
    void Deliver(EventEnum chainId, EventEnum eventType, const EventArgs& args);

    std::map<EventEnum, std::vector<EventListener>> eventListener;
};

}  // namespace GameClient
