/*
 * Holds two fills, the one shown and the one aimed at, and on_update moves the first toward the
 * second. An eased update changes the aim alone; the other updates set both, so no easing is left
 * over.
 */
#include "battle/hud/hud_bar.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {

void HUDBar::SetFill(float fill) {
    fill_ = std::clamp(fill, 0.0f, 1.0f);
    if (engine::ui::Image* image = HpMaskImage.get()) image->set_fill_amount(fill_);
}

void HUDBar::UpdateFillAmoutValue(float val, bool lerp) {
    TargetHpFillAmount = Target(val);
    if (!lerp) SetFill(TargetHpFillAmount);
}

void HUDBar::InitFillAmoutValue(float val) {
    TargetHpFillAmount = Target(val);
    SetFill(TargetHpFillAmount);
}

void HUDBar::SetText(const std::string& text) {
    if (engine::ui::Text* label = Text.get()) {
        label->set_text(text);
        label->object().set_active(true);
    }
}

void HUDBar::on_update() {
    // A frame of 0.05 s gives t = 0.03, so a gap of 0.5 shrinks by 0.015. The upper clamp stops a
    // very long frame from overshooting the target.
    const float t = std::clamp(time().delta_time() * kEaseRate, 0.0f, 1.0f);
    SetFill(fill_ + (TargetHpFillAmount - fill_) * t);
}

void HUDBar::describe(engine::TypeBuilder<HUDBar>& t) {
    t.field("FillAmoutReverse", &HUDBar::FillAmoutReverse)
        .field("HpMaskImage", &HUDBar::HpMaskImage)
        .field("Text", &HUDBar::Text);
}

}  // namespace Game
