/*
 * Passes each UI event of an object on to the delegate member for its kind. GetListener finds or
 * adds the listener, callers assign its delegates, and on_event picks one through Callback and
 * calls it with the object. An event whose delegate is unset has no effect beyond the stored drag
 * position.
 */
#include "ui/toolkit/event_trigger_listener.h"

namespace UI {

using engine::ui::EventKind;

EventTriggerListener& EventTriggerListener::GetListener(engine::Object& object) {
    return object.get_or_add_component<EventTriggerListener>();
}

// Null only for a kind outside the cases; an unset delegate still gives a valid pointer, which is
// why on_event tests both.
UIDelegate* EventTriggerListener::Callback(EventKind kind) {
    switch (kind) {
        case EventKind::PointerEnter: return &onPointerEnter;
        case EventKind::PointerExit: return &onPointerExit;
        case EventKind::PointerDown: return &onPointerDown;
        case EventKind::PointerUp: return &onPointerUp;
        case EventKind::PointerClick: return &onPointerClick;
        case EventKind::InitializePotentialDrag: return &onInitializePotentialDrag;
        case EventKind::BeginDrag: return &onBeginDrag;
        case EventKind::Drag: return &onDrag;
        case EventKind::EndDrag: return &onEndDrag;
        case EventKind::Drop: return &onDrop;
        case EventKind::Scroll: return &onScroll;
        case EventKind::UpdateSelected: return &onUpdateSelected;
        case EventKind::Select: return &onSelect;
        case EventKind::Deselect: return &onDeselect;
        case EventKind::Move: return &onMove;
        case EventKind::Submit: return &onSubmit;
        case EventKind::Cancel: return &onCancel;
    }
    return nullptr;
}

bool EventTriggerListener::handles(EventKind) const { return true; }

void EventTriggerListener::on_event(EventKind kind, engine::ui::PointerEventData& data) {
    // Stored before the callback runs, so a drag handler reads the position of the event it is
    // handling.
    if (kind == EventKind::BeginDrag || kind == EventKind::Drag || kind == EventKind::EndDrag) position = data.position;
    UIDelegate* callback = Callback(kind);
    if (callback && *callback) {
        // The copy keeps the running function and its captures alive until the call returns.
        const UIDelegate keep = *callback;  // the callback may replace itself
        keep(object());
    }
}

}  // namespace UI
