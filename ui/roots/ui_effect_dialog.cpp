/*
 * Builds the tweens of the dialog effects and plays them forward or backwards. Each effect makes a
 * tween once and keeps it for both directions; the two dialog classes pass theirs to PlayTweens
 * with the parts wanted for that direction, while the backdrop drives its single fade itself.
 * Every tween is killed in on_destroy.
 */
#include "ui/roots/ui_effect_dialog.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace UI {
namespace {

constexpr float kDialogSeconds = 0.2f;   // scale and alpha of a dialog
constexpr float kSettingSeconds = 0.5f;  // the settings panel's slide

bool Has(UIAnimationClass c, UIAnimationClass part) { return (int(c) & int(part)) != 0; }
// The values are bits: Both is 3, and 3 & 2 is not 0, so Both includes Alpha, while Move (1 & 2 =
// 0) does not.
bool Has(UIAnimationC c, UIAnimationC part) { return (int(c) & int(part)) != 0; }

// Gives a tween a test that turns false once the component is gone. It holds a handle, so it does
// not depend on the component staying in memory.
std::function<bool()> AliveWhile(const engine::Component& c) {
    return [h = engine::Handle<const engine::Component>(&c)] { return h.get() != nullptr; };
}

}  // namespace

// --- UIEffectDialog ---

void UIEffectDialog::Prepare() {
    if (mode == UIAnimationMode::None) return;
    auto& tweens = engine::tweens_of(world());
    // One tween serves opening and closing, so it is made when either of them uses the part.
    // Prepare runs at each enabling, and the alive check keeps it from making a second tween.
    if ((Has(openClass, UIAnimationClass::Scale) || Has(closeClass, UIAnimationClass::Scale)) && !tweScale_.alive()) {
        // Puts the dialog at the tween's start value at once, before anything is played.
        transform().set_local_scale({0, 0, 0});
        tweScale_ = engine::tween_local_scale(
            tweens, transform(), {.from = engine::Vector3{0, 0, 0}, .to = engine::Vector3{1, 1, 1}}, kDialogSeconds);
        // The finished tween is kept because closing plays the same one backwards. The callback
        // holds a bare this, which is why on_destroy has to kill the tween.
        tweScale_.keep_after_finish().on_finished([this] { OnFinished(); });
    }
    if ((Has(openClass, UIAnimationClass::Alpha) || Has(closeClass, UIAnimationClass::Alpha)) && !tweAlpha_.alive()) {
        auto& group = object().get_or_add_component<engine::ui::CanvasGroup>();
        group.alpha = 0;
        tweAlpha_ = tweens.fade(
            [g = engine::Handle<engine::ui::CanvasGroup>(group)](float a) {
                // The group has a handle of its own, since it can go away before the dialog
                // component does.
                if (auto* gr = g.get()) gr->alpha = a;
            },
            0, 1, kDialogSeconds, this, AliveWhile(*this));
        tweAlpha_.keep_after_finish().on_finished([this] { OnFinished(); });
    }
}

void UIEffectDialog::on_enable() {
    Prepare();
    PlayUIAnimation(true);
}

void UIEffectDialog::on_destroy() {
    tweScale_.kill();
    tweAlpha_.kill();
}

void UIEffectDialog::PlayUIAnimation(bool show) {
    // Opening and closing can use different parts: with openClass Both and closeClass Alpha, the
    // scale takes part only in the opening.
    const UIAnimationClass cls = show ? openClass : closeClass;
    PlayTweens(show, Has(cls, UIAnimationClass::Scale), Has(cls, UIAnimationClass::Alpha), tweScale_, tweAlpha_,
               show ? moreOpen : moreClose);
}

// --- UIEffectGameSettingDialog ---

void UIEffectGameSettingDialog::on_create() {
    if (mode == UIAnimationMode::None) return;
    auto& tweens = engine::tweens_of(world());
    // Without a rectangle set, the object's own transform is used; if that is not a RectTransform
    // either, no move is made and only the alpha can play.
    if (!rt.get()) rt = dynamic_cast<engine::ui::RectTransform*>(&transform());
    if ((Has(openClass, UIAnimationC::Move) || Has(closeClass, UIAnimationC::Move)) && rt.get()) {
        // Read once at creation, so the template's position is the far end of the slide: from
        // (600, 0) the panel opens to (0, 0) and closes back to (600, 0).
        const engine::Vector2 from = rt->anchored_position();
        tweMove_ = tweens.value<engine::Vector2>(
            {},
            [r = rt](const engine::Vector2& p) {
                if (auto* x = r.get()) x->set_anchored_position(p);
            },
            {.from = from, .to = engine::Vector2{0, 0}}, kSettingSeconds, this, AliveWhile(*this));
        tweMove_.ease(engine::Ease::OutCirc).keep_after_finish().on_finished([this] { OnFinished(); });
    }
    if (Has(openClass, UIAnimationC::Alpha) || Has(closeClass, UIAnimationC::Alpha)) {
        auto& group = object().get_or_add_component<engine::ui::CanvasGroup>();
        group.alpha = 0;
        tweAlpha_ = tweens.fade(
            [g = engine::Handle<engine::ui::CanvasGroup>(group)](float a) {
                if (auto* gr = g.get()) gr->alpha = a;
            },
            0, 1, kSettingSeconds, this, AliveWhile(*this));
        tweAlpha_.keep_after_finish().on_finished([this] { OnFinished(); });
    }
}

void UIEffectGameSettingDialog::on_enable() { PlayUIAnimation(true); }

void UIEffectGameSettingDialog::on_destroy() {
    tweMove_.kill();
    tweAlpha_.kill();
}

void UIEffectGameSettingDialog::PlayUIAnimation(bool show) {
    const UIAnimationC cls = show ? openClass : closeClass;
    PlayTweens(show, Has(cls, UIAnimationC::Move), Has(cls, UIAnimationC::Alpha), tweMove_, tweAlpha_,
               show ? moreOpen : moreClose);
}

// --- UIEffectDialogBackground ---

void UIEffectDialogBackground::on_create() {
    auto* graphic = get_component<engine::ui::Graphic>();
    if (!graphic) return;
    // The fade ends at the alpha the template gives: a backdrop set to 0.6 goes from 0 to 0.6, not
    // to 1.
    const float target = graphic->color().a;
    tweAlpha_ = engine::tweens_of(world()).fade(
        [g = engine::Handle<engine::ui::Graphic>(graphic)](float a) {
            if (auto* gr = g.get()) {
                // The colour is read anew at each step, so a change of its red, green or blue
                // during the fade is kept.
                engine::Color c = gr->color();
                c.a = a;
                gr->set_color(c);
            }
        },
        0, target, duration, this, AliveWhile(*this));
    tweAlpha_.keep_after_finish();
}

void UIEffectDialogBackground::on_enable() {
    // Rewinding first makes each showing start at alpha 0, even if the closing fade had not
    // reached its end.
    tweAlpha_.rewind();
    tweAlpha_.play_forward();
}

void UIEffectDialogBackground::on_disable() { tweAlpha_.play_backward(); }

void UIEffectDialogBackground::on_destroy() { tweAlpha_.kill(); }

}  // namespace UI
