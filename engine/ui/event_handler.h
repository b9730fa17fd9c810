#pragma once
// Components that take UI events implement this interface; the UI delivers an
// event to every active handler of the object that the event system chose.
#include "engine/ui/event_system.h"

namespace engine::ui {

class EventHandler {
public:
    virtual ~EventHandler() = default;
    virtual bool handles(EventKind kind) const = 0;
    virtual void on_event(EventKind kind, PointerEventData& data) = 0;
};

}  // namespace engine::ui
