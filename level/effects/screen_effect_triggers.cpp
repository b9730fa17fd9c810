/*
 * Starts a screen effect whenever the component is enabled, either at once or by arming a flag
 * that the updates count down. Both triggers end in Fire, which passes the settings to an effect
 * found through a static instance, so a template needs no reference to the camera. Without that
 * instance nothing is shown and an error is logged.
 */
#include "level/effects/screen_effect_triggers.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "level/effects/effect_holders.h"
#include "level/effects/radial_blur.h"

namespace Games {

void ScreenRadialBlur::on_enable() {
    delayStared = false;
    delayTimer = 0;
    StartEffect();
}

void ScreenRadialBlur::StartEffect() {
    // Arms the wait without touching the timer, so a second call during a wait does not prolong
    // it; on_enable does the reset.
    if (Delay) delayStared = true;
    else Fire();
}

void ScreenRadialBlur::on_update() {
    if (!delayStared) return;
    delayTimer += time().delta_time();
    // Reaching the delay is enough here, while ScreenColorAdd has to pass it: with a delay of 0.5
    // and frames of 0.25 seconds this fires on the second update, that one on the third.
    if (delayTimer >= DelayTime) {
        delayStared = false;
        delayTimer = 0;
        Fire();
    }
}

void ScreenRadialBlur::Fire() {
    QeltRadialBlur::StartAnimation(AnimationCurve, RadialTime, DisableTime, Target.get(), ScreenPos);
}

void ScreenRadialBlur::describe(engine::TypeBuilder<ScreenRadialBlur>& t) {
    t.field("Delay", &ScreenRadialBlur::Delay)
        .field("DelayTime", &ScreenRadialBlur::DelayTime)
        .field("AnimationCurve", &ScreenRadialBlur::AnimationCurve)
        .field("RadialTime", &ScreenRadialBlur::RadialTime)
        .field("DisableTime", &ScreenRadialBlur::DisableTime)
        .field("Target", &ScreenRadialBlur::Target)
        .field("ScreenPos", &ScreenRadialBlur::ScreenPos);
}

void ScreenColorAdd::on_enable() { StartEffect(); }

void ScreenColorAdd::StartEffect() {
    if (Delay) {
        started = true;
        // Unlike the radial trigger, a repeated call starts the wait over.
        timer = 0;
    } else {
        Fire();
    }
}

void ScreenColorAdd::on_update() {
    if (!started) return;
    timer += time().delta_time();
    if (timer > DelayTime) {
        Fire();
        started = false;
        timer = 0;
    }
}

void ScreenColorAdd::Fire() {
    if (VundScreenColorAddHolder* holder = VundScreenColorAddHolder::Ins()) {
        holder->StartAnim(ColorAddTime, Color);
        return;
    }
    // Shared by all ScreenColorAdd components, so a scene without the holder logs one line rather
    // than one per flash.
    static bool reported = false;
    if (!reported) engine::log::error("[Effect] The colour add holder is missing from the scene; the flash is skipped");
    reported = true;
}

void ScreenColorAdd::describe(engine::TypeBuilder<ScreenColorAdd>& t) {
    t.field("Delay", &ScreenColorAdd::Delay)
        .field("DelayTime", &ScreenColorAdd::DelayTime)
        .field("ColorAddTime", &ScreenColorAdd::ColorAddTime)
        .field("Color", &ScreenColorAdd::Color);
}

}  // namespace Games
