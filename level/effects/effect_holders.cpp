#include "level/effects/effect_holders.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "level/effects/vund_blur.h"

namespace Games {

namespace {

// Reports a missing effect once per kind, so a scene without it stays quiet after the first time.
void ReportMissing(bool& reported, const std::string& what) {
    if (reported) return;
    reported = true;
    engine::log::error("[Effect] " + what + " is missing from the scene; its animation is skipped");
}

void WarnZeroTime(float time, const char* who) {
    if (!(time > 0))
        engine::log::warning(std::string("[Effect] ") + who + " started with a time of " + std::to_string(time) +
                             "; it jumps to its end");
}

}  // namespace

// --- QeltLuminanceHolder ---

void QeltLuminanceHolder::on_create() {
    ins_ = this;
    set_enabled(false);
}

void QeltLuminanceHolder::on_destroy() {
    if (ins_ == this) ins_ = nullptr;
}

void QeltLuminanceHolder::StartAnim(const engine::Curve& c, float t, bool disable) {
    WarnZeroTime(t, "Saturation holder");
    curve = c;
    time = t;
    disableAfterAnim = disable;
    timer = 0;
    set_enabled(true);
    if (QeltLuminance* effect = QeltLuminance::ins()) {
        effect->set_enabled(true);
    } else {
        static bool reported = false;
        ReportMissing(reported, "The saturation effect (QeltLuminance)");
    }
}

void QeltLuminanceHolder::on_update() {
    timer += engine::Component::time().delta_time();
    QeltLuminance* effect = QeltLuminance::ins();
    if (effect) effect->saturation = curve.evaluate(Progress(timer, time));
    if (timer >= time) {
        if (disableAfterAnim && effect) effect->set_enabled(false);
        set_enabled(false);
    }
}

void QeltLuminanceHolder::describe(engine::TypeBuilder<QeltLuminanceHolder>& t) {
    t.field("curve", &QeltLuminanceHolder::curve)
        .field("time", &QeltLuminanceHolder::time)
        .field("disableAfterAnim", &QeltLuminanceHolder::disableAfterAnim);
}

// --- VundBlurHolder ---

void VundBlurHolder::StartAnim(const engine::Curve& c, float t, bool disable) {
    WarnZeroTime(t, "Blur holder");
    amountCurve = c;
    time = t;
    disableAfterAnim = disable;
    timer = 0;
    set_enabled(true);
    if (VundBlur* effect = VundBlur::ins()) {
        effect->set_enabled(true);
    } else {
        static bool reported = false;
        ReportMissing(reported, "The blur effect (VundBlur)");
    }
}

void VundBlurHolder::on_update() {
    timer += engine::Component::time().delta_time();
    VundBlur* effect = VundBlur::ins();
    if (effect) effect->Amount = amountCurve.evaluate(Progress(timer, time));
    if (timer >= time) {
        if (disableAfterAnim && effect) effect->set_enabled(false);
        set_enabled(false);
    }
}

void VundBlurHolder::describe(engine::TypeBuilder<VundBlurHolder>& t) {
    t.field("amountCurve", &VundBlurHolder::amountCurve)
        .field("time", &VundBlurHolder::time)
        .field("disableAfterAnim", &VundBlurHolder::disableAfterAnim);
}

// --- colour holders ---

namespace {

template <class Effect>
void StartColor(engine::Component& holder, engine::Handle<Effect>& effect, float& time, float& timer,
                engine::Gradient& gradient, float t, const engine::Gradient& g, bool& reported, const char* what) {
    WarnZeroTime(t, what);
    time = t;
    gradient = g;
    timer = 0;
    holder.set_enabled(true);
    if (!effect) {
        ReportMissing(reported, std::string(what) + "'s effect");
        return;
    }
    effect->set_enabled(true);
    effect->color = engine::Color::white();
}

template <class Effect>
void StepColor(engine::Component& holder, engine::Handle<Effect>& effect, float time, float& timer,
               const engine::Gradient& gradient, float dt) {
    if (timer <= time) {
        timer += dt;
        if (effect) effect->color = gradient.evaluate(Progress(timer, time));
    } else {
        holder.set_enabled(false);
        if (effect) effect->set_enabled(false);
    }
}

}  // namespace

void QeltScreenColorMultiHolder::on_create() {
    ins_ = this;
    set_enabled(false);
    if (multiEffectCom) multiEffectCom->set_enabled(false);
}

void QeltScreenColorMultiHolder::on_destroy() {
    if (ins_ == this) ins_ = nullptr;
}

void QeltScreenColorMultiHolder::StartAnim(float t, const engine::Gradient& g) {
    static bool reported = false;
    StartColor(*this, multiEffectCom, time, timer, gradient, t, g, reported, "Colour multiply holder");
}

void QeltScreenColorMultiHolder::on_update() {
    StepColor(*this, multiEffectCom, time, timer, gradient, engine::Component::time().delta_time());
}

void QeltScreenColorMultiHolder::describe(engine::TypeBuilder<QeltScreenColorMultiHolder>& t) {
    t.field("multiEffectCom", &QeltScreenColorMultiHolder::multiEffectCom)
        .field("time", &QeltScreenColorMultiHolder::time)
        .field("gradient", &QeltScreenColorMultiHolder::gradient);
}

void VundScreenColorAddHolder::on_create() {
    Ins_ = this;
    set_enabled(false);
    if (addEffectCom) addEffectCom->set_enabled(false);
}

void VundScreenColorAddHolder::on_destroy() {
    if (Ins_ == this) Ins_ = nullptr;
}

void VundScreenColorAddHolder::StartAnim(float t, const engine::Gradient& g) {
    static bool reported = false;
    StartColor(*this, addEffectCom, time, timer, gradient, t, g, reported, "Colour add holder");
}

void VundScreenColorAddHolder::on_update() {
    StepColor(*this, addEffectCom, time, timer, gradient, engine::Component::time().delta_time());
}

void VundScreenColorAddHolder::describe(engine::TypeBuilder<VundScreenColorAddHolder>& t) {
    t.field("addEffectCom", &VundScreenColorAddHolder::addEffectCom)
        .field("time", &VundScreenColorAddHolder::time)
        .field("gradient", &VundScreenColorAddHolder::gradient);
}

void GradientContainer::describe(engine::TypeBuilder<GradientContainer>& t) {
    t.field("ColorGradient", &GradientContainer::ColorGradient);
}

}  // namespace Games
