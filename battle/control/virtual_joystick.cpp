/*
 * Turns pointer events on a UI rectangle into an axis and a matching thumb position. The events
 * only store the axis; on_update reports it, so a finger held still keeps steering. Enabled
 * joysticks enter themselves in a shared registry, which Find searches by object name.
 */
#include "battle/control/virtual_joystick.h"

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"

namespace Game {

namespace {
// The enabled joysticks, in the order they were enabled.
std::vector<engine::Handle<VirtualJoystick>>& Registry() {
    static std::vector<engine::Handle<VirtualJoystick>> joysticks;
    return joysticks;
}
}  // namespace

VirtualJoystick* VirtualJoystick::Find(std::string_view name) {
    // Entries are in enabling order, so of two joysticks with the same name the one enabled
    // earlier is found.
    for (const auto& h : Registry())
        if (VirtualJoystick* j = h.get(); j && j->name() == name) return j;
    return nullptr;
}

engine::ui::RectTransform* VirtualJoystick::Thumb() const {
    const auto& children = transform().children();
    if (children.empty()) return nullptr;
    return engine::ui::rect_transform_of(children.front()->object());
}

void VirtualJoystick::on_enable() {
    // Removing its own entry first keeps a joystick from being listed twice; dead handles go in
    // the same pass.
    std::erase_if(Registry(), [this](const engine::Handle<VirtualJoystick>& h) { return !h || h.get() == this; });
    Registry().emplace_back(this);
    if (engine::ui::RectTransform* thumb = Thumb()) center_ = thumb->anchored_position();
    axis_ = {};
    pressed_ = false;
}

void VirtualJoystick::on_disable() {
    // Puts the thumb back before the next enable reads its position as the centre; otherwise the
    // centre would shift.
    ResetThumb();
    pressed_ = false;
    std::erase_if(Registry(), [this](const engine::Handle<VirtualJoystick>& h) { return !h || h.get() == this; });
}

void VirtualJoystick::ResetThumb() {
    axis_ = {};
    if (engine::ui::RectTransform* thumb = Thumb()) thumb->set_anchored_position(center_);
}

void VirtualJoystick::PointAt(engine::Vector2 screen) {
    const auto* area = engine::ui::rect_transform_of(object());
    if (!area || Radius <= 0) return;
    pressed_ = true;
    engine::Vector2 offset = area->world_to_local(screen) - area->rect().center();
    // With Radius 80, a pointer 120 to the right is held at 80 and gives axis (1, 0); an offset of
    // (30, 40) gives (0.375, 0.5).
    if (offset.length() > Radius) offset = offset.normalized() * Radius;
    axis_ = offset * (1.0f / Radius);
    // Only the axis is zeroed, and the thumb still follows: at the default values an offset of 3
    // units gives 0.0375, which counts as centred.
    if (axis_.length() < DeadZone) axis_ = {};
    if (engine::ui::RectTransform* thumb = Thumb()) thumb->set_anchored_position(center_ + offset);
}

void VirtualJoystick::Release() {
    if (!pressed_) return;
    pressed_ = false;
    ResetThumb();
    // Raised last, so listeners already see a zero axis and no press.
    OnTouchUp.invoke();
}

void VirtualJoystick::on_update() {
    if (axis_.x != 0 || axis_.y != 0) OnMove.invoke(axis_);
}

bool VirtualJoystick::handles(engine::ui::EventKind kind) const {
    using K = engine::ui::EventKind;
    return kind == K::PointerDown || kind == K::PointerUp || kind == K::InitializePotentialDrag ||
           kind == K::BeginDrag || kind == K::Drag || kind == K::EndDrag;
}

void VirtualJoystick::on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) {
    using K = engine::ui::EventKind;
    switch (kind) {
        case K::PointerDown:
        case K::InitializePotentialDrag:
        case K::BeginDrag:
        case K::Drag: PointAt(data.position); break;
        case K::PointerUp: Release(); break;
        // EndDrag ends up here without effect, since PointerUp does the release.
        default: break;
    }
}

void VirtualJoystick::describe(engine::TypeBuilder<VirtualJoystick>& t) {
    t.field("Radius", &VirtualJoystick::Radius).field("DeadZone", &VirtualJoystick::DeadZone);
}

}  // namespace Game
