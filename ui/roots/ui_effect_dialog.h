#pragma once
// The open and close animations of a dialog: its scale from 0 to 1 and its
// canvas group's alpha from 0 to 1 over 0.2 s, played forward to open and
// backwards to close (UIEffectDialog); or a move of a rectangle from where it
// stands in the template to (0, 0) with the alpha, over 0.5 s, easing out
// (UIEffectGameSettingDialog). With mode Both, an opening that interrupts a
// closing (or the reverse) goes on from the present point. Further tweens of
// the template (moreOpen, moreClose) are restarted with each play.
#include <vector>

#include "engine/scene/handle.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "ui/roots/base_effect.h"

namespace UI {

class UIEffectDialog : public BaseEffect {
public:
    UIAnimationClass openClass = UIAnimationClass::Both;
    UIAnimationClass closeClass = UIAnimationClass::Both;
    // Extra tweens played on opening and closing (made by whoever owns the dialog).
    std::vector<engine::Tween> moreOpen, moreClose;

    void PlayUIAnimation(bool show) override;

    static void describe(engine::TypeBuilder<UIEffectDialog>& t) {
        t.base<BaseEffect>()
            .field("openClass", &UIEffectDialog::openClass)
            .field("closeClass", &UIEffectDialog::closeClass);
    }

    // The working tweens (not made before the first showing).
    engine::Tween& tweScale() { return tweScale_; }
    engine::Tween& tweAlpha() { return tweAlpha_; }

protected:
    void on_enable() override;
    void on_destroy() override;

private:
    void Prepare();

    engine::Tween tweScale_, tweAlpha_;
};

enum class UIAnimationC { None = 0, Move = 1, Alpha = 2, Both = 3 };

class UIEffectGameSettingDialog : public BaseEffect {
public:
    UIAnimationC openClass = UIAnimationC::Both;
    UIAnimationC closeClass = UIAnimationC::Both;
    // The rectangle moved (the object's own when unset).
    engine::Handle<engine::ui::RectTransform> rt;
    std::vector<engine::Tween> moreOpen, moreClose;

    void PlayUIAnimation(bool show) override;

    static void describe(engine::TypeBuilder<UIEffectGameSettingDialog>& t) {
        t.base<BaseEffect>()
            .field("openClass", &UIEffectGameSettingDialog::openClass)
            .field("closeClass", &UIEffectGameSettingDialog::closeClass)
            .field("rt", &UIEffectGameSettingDialog::rt);
    }

protected:
    void on_create() override;
    void on_enable() override;
    void on_destroy() override;

private:
    engine::Tween tweMove_, tweAlpha_;
};

// A dialog backdrop's fade: its image's alpha from 0 to the template's alpha
// over `duration`, forward when switched on, backwards when switched off.
class UIEffectDialogBackground : public engine::Component {
public:
    float duration = 0.2f;

    static void describe(engine::TypeBuilder<UIEffectDialogBackground>& t) {
        t.field("duration", &UIEffectDialogBackground::duration);
    }

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    engine::Tween tweAlpha_;
};

}  // namespace UI
