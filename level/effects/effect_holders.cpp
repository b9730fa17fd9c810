/*
 * Animates screen effects through small components that sleep until StartAnim is called. StartAnim
 * stores the curve or gradient and the time, rewinds the timer and enables the holder; on_update
 * then writes one value per frame to the effect until the time has passed and the holder disables
 * itself. The curve holders find their effect through its static ins(), the colour holders through
 * a handle set on the component. Both pairs share template helpers, which differ in how they end.
 */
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
    // The flag belongs to the caller: each StartAnim passes its own function-local static, so it
    // lasts for the whole run and is shared by all instances of that holder class.
    if (reported) return;
    reported = true;
    engine::log::error("[Effect] " + what + " is missing from the scene; its animation is skipped");
}

// Only warns; the start goes on. The negated test also catches a NaN time, which time <= 0 would
// let through.
void WarnZeroTime(float time, const char* who) {
    if (!(time > 0))
        engine::log::warning(std::string("[Effect] ") + who + " started with a time of " + std::to_string(time) +
                             "; it jumps to its end");
}

}  // namespace

// --- curve holders ---

namespace {

// Switches the holder and its effect on; the effect may be missing from the scene.
void StartCurve(engine::Component& holder, engine::Component* effect, float time, bool& reported, const char* what) {
    WarnZeroTime(time, what);
    // The holder is enabled even when the effect is missing: it then just runs its timer out and
    // switches itself off again.
    holder.set_enabled(true);
    if (effect) effect->set_enabled(true);
    else ReportMissing(reported, std::string(what) + "'s effect");
}

// One frame: the effect's value follows the curve; past the time the holder
// (and, when asked, the effect) switches off.
template <class Effect>
void StepCurve(engine::Component& holder, Effect* effect, float Effect::*value, const engine::Curve& curve, float time,
               float& timer, bool disableAfterAnim, float dt) {
    // The timer moves before the curve is read, so the first frame shows the value at dt, not at
    // 0. With time 0.5 and dt 0.2 the timer reads 0.2, 0.4, 0.6; the third update writes a last
    // value and stops in the same call.
    timer += dt;
    if (effect) effect->*value = curve.evaluate(Progress(timer, time));
    if (timer >= time) {
        // Without disableAfterAnim the effect stays enabled and keeps the last value written, so a
        // grey-out can hold until another StartAnim changes it.
        if (disableAfterAnim && effect) effect->set_enabled(false);
        holder.set_enabled(false);
    }
}

}  // namespace

void QeltLuminanceHolder::on_create() {
    // Registered before switching off, so ins() finds the holder while it sleeps and StartAnim can
    // wake it.
    ins_ = this;
    set_enabled(false);
}

void QeltLuminanceHolder::on_destroy() {
    // Clears the pointer only if it is still this one; a holder created later may already have
    // replaced it.
    if (ins_ == this) ins_ = nullptr;
}

void QeltLuminanceHolder::StartAnim(const engine::Curve& c, float t, bool disable) {
    curve = c;
    time = t;
    disableAfterAnim = disable;
    // Rewinding lets a call during a running animation replace it and begin again from the start.
    timer = 0;
    static bool reported = false;
    StartCurve(*this, QeltLuminance::ins(), t, reported, "Saturation holder");
}

void QeltLuminanceHolder::on_update() {
    // The effect is looked up anew each update, so no pointer to it is kept between frames. The
    // time() call is qualified because the field named time hides the inherited method.
    StepCurve(*this, QeltLuminance::ins(), &QeltLuminance::saturation, curve, time, timer, disableAfterAnim,
              engine::Component::time().delta_time());
}

void QeltLuminanceHolder::describe(engine::TypeBuilder<QeltLuminanceHolder>& t) {
    t.field("curve", &QeltLuminanceHolder::curve)
        .field("time", &QeltLuminanceHolder::time)
        .field("disableAfterAnim", &QeltLuminanceHolder::disableAfterAnim);
}

void VundBlurHolder::StartAnim(const engine::Curve& c, float t, bool disable) {
    amountCurve = c;
    time = t;
    disableAfterAnim = disable;
    timer = 0;
    static bool reported = false;
    StartCurve(*this, VundBlur::ins(), t, reported, "Blur holder");
}

void VundBlurHolder::on_update() {
    StepCurve(*this, VundBlur::ins(), &VundBlur::Amount, amountCurve, time, timer, disableAfterAnim,
              engine::Component::time().delta_time());
}

void VundBlurHolder::describe(engine::TypeBuilder<VundBlurHolder>& t) {
    t.field("amountCurve", &VundBlurHolder::amountCurve)
        .field("time", &VundBlurHolder::time)
        .field("disableAfterAnim", &VundBlurHolder::disableAfterAnim);
}

// --- colour holders ---

namespace {

// Common start of both colour holders. The settings are stored and the holder enabled before the
// effect is checked, so a missing effect is reported but the timer still runs. The effect shows
// white until the first StepColor writes the gradient's colour.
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

// Tests the timer before advancing it, unlike StepCurve, so the switch-off comes one update after
// the last colour. With time 0.5 and dt 0.2, updates one to three write at 0.2, 0.4 and 0.6, and
// the fourth disables. The effect is always switched off with the holder; there is no option to
// keep it.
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
    // The effect sleeps along with its holder, so it does not tint the scene before the first
    // StartAnim.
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
