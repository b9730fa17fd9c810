/*
 * Keeps one help container current and switches its overlay objects on and off by name. Overlays
 * come from the static cache, then from an active object of that name in the world, and only then
 * from a new one created under this root. The click guide builds on this: it opens its container
 * first, then places the touch area and the spotlight window.
 */
#include "ui/roots/help_root_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "level/story/dark_hole.h"
#include "ui/roots/ui_objects.h"

namespace UI {

void HelpRootController::on_create() {
    ins_ = this;
    if (Helps.empty() && !containerData.empty()) Helps = ContainerData::Load(world(), containerData).Helps;
}

void HelpRootController::on_destroy() {
    if (ins_.get() == this) ins_ = nullptr;
}

engine::Object* HelpRootController::Overlay(HelpName name) {
    // A destroyed or dying entry reads as null, and SetHelpActive then overwrites it with a fresh
    // object.
    const auto it = HelpGO.find(name);
    engine::Object* o = it == HelpGO.end() ? nullptr : it->second.get();
    return o && !o->is_destroying() ? o : nullptr;
}

void HelpRootController::SetHelpActive(const HelpContainer& container, bool isActive) {
    for (HelpName name : container.helpItems) {
        engine::Object* overlay = Overlay(name);
        if (!overlay) {
            const std::string_view key = ToString(name);
            overlay = FindActiveObject(world(), key);
            if (!overlay) overlay = CreateUIObject(world(), key, transform());
            if (!overlay) continue;
            HelpGO[name] = overlay;
        }
        overlay->set_active(isActive);
    }
}

void HelpRootController::InitHelp(HelpType type) {
    // The old help is hidden before the new one is shown, because both may name the same overlay;
    // the other way round, that overlay would end up hidden.
    if (CurrentHelp_) SetHelpActive(*CurrentHelp_, false);
    CurrentHelp_.reset();
    for (const HelpContainer& container : Helps) {
        if (container.type != type) continue;
        CurrentHelp_ = container;
        SetHelpActive(container, true);
        break;
    }
}

void HelpRootController::ShowHelp() {
    // Does nothing after CloseHelp, which forgets the container; only InitHelp makes one current
    // again.
    if (CurrentHelp_) SetHelpActive(*CurrentHelp_, true);
}

void HelpRootController::CloseHelp() {
    if (CurrentHelp_) SetHelpActive(*CurrentHelp_, false);
    CurrentHelp_.reset();
}

// Without a touch area the window comes from the arguments alone: x 200, y 100, r 50 gives a 50 by
// 50 square with its corner at (175, 75).
void HelpRootController::ShowClickGuide(float x, float y, float r) {
    InitHelp(HelpType::Click_Guide);
    // The spotlight's window goes over the guide ring: its screen rectangle,
    // (x - r/2, y - r/2, r, r) where canvas units are pixels from the lower left.
    engine::Rect window(x - r / 2, y - r / 2, r, r);
    if (engine::Object* area = object().find("TouchArea"))
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&area->transform())) {
            rect->set_size_delta({r, r});
            rect->set_anchored_position({x, y});
            // Laid out now (not at the frame's end) so that its screen place is known.
            engine::ui::UISystem::of(world()).update_layout();
            window = engine::ui::screen_rect(*rect);
        }
    if (engine::Object* spot = object().find("DarkHole"))
        if (auto* hole = spot->get_component<Games::DarkHole>()) hole->Set(window);
}

void BackgroundRoot::OpenCamera() {
    // The hook is a plain pointer that is not owned here, so whoever installs it must reset it
    // before the object goes away.
    if (showcases) showcases->SetCameras(true);
}

void BackgroundRoot::CloseCamera() {
    if (showcases) showcases->SetCameras(false);
}

}  // namespace UI
