#pragma once
// A listener of every pointer and selection event of its object: each event
// calls its callback (when set) with the object. Screens register their
// button handlers through GetListener.
#include <any>
#include <array>
#include <functional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/event_handler.h"

namespace UI {

using UIDelegate = std::function<void(engine::Object&)>;

class EventTriggerListener : public engine::Component, public engine::ui::EventHandler {
public:
    UIDelegate onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick, onInitializePotentialDrag,
        onBeginDrag, onDrag, onEndDrag, onDrop, onScroll, onUpdateSelected, onSelect, onDeselect, onMove, onSubmit,
        onCancel;
    // Free for the user of the listener.
    std::any parameter;
    // The pointer position at the last begin-drag, drag or end-drag (screen pixels).
    engine::Vector2 position;

    // The object's listener, added when it has none.
    static EventTriggerListener& GetListener(engine::Object& object);

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;

private:
    UIDelegate* Callback(engine::ui::EventKind kind);
};

}  // namespace UI
