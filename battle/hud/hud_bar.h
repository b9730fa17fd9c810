#pragma once
// A bar widget: a filled image that masks the lost part of a value 0..1 (by
// default its fill is 1 - value, so a full bar shows an empty mask; reversed,
// the fill is the value itself), eased toward its target each frame, and an
// optional label. Characters' health bars, the HUD board's bars and the boss
// bar use it.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Game {

class HUDBar : public engine::Component {
public:
    bool FillAmoutReverse = false;
    engine::Handle<engine::ui::Image> HpMaskImage;
    engine::Handle<engine::ui::Text> Text;  // optional
    float TargetHpFillAmount = 0;

    // Eased toward the value's fill unless `lerp` is off.
    void UpdateFillAmoutValue(float val, bool lerp);
    // At once.
    void InitFillAmoutValue(float val);
    void SetText(const std::string& text);

    // The mask's fill now (kept also without an image).
    float FillAmount() const { return fill_; }
    // Easing: each frame closes this share (per second) of the remaining gap.
    static constexpr float kEaseRate = 0.6f;

    static void describe(engine::TypeBuilder<HUDBar>& t);

protected:
    void on_update() override;

private:
    float Target(float val) const { return FillAmoutReverse ? val : 1.0f - val; }
    void SetFill(float fill);
    float fill_ = 0;
};

}  // namespace Game
