#include "level/effects/fade_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"

namespace Games {

void FadeController::on_create() {
    if (Fades.empty()) {
        // The object's own parts whatever its state: a controller that starts
        // switched off (a hint) is created inactive and would find none, and
        // its fades would then cut off without fading.
        std::vector<FadeBase*> parts;
        object().get_components(parts);
        for (engine::Transform* child : transform().children())
            child->object().get_components_in_children(parts, false);
        for (FadeBase* part : parts) Fades.emplace_back(part);
    }
    object().set_active(DefaultActive);
}

void FadeController::on_enable() {
    if (!DefaultActive) FadeIn();
    timer_ = 0;
    if (AutoFadeOut) faded_ = false;
    fading_ = false;
}

void FadeController::on_update() {
    if (!AutoFadeOut || faded_) return;
    timer_ += time().delta_time();
    if (timer_ > FadeOutTime) {
        FadeOut();
        faded_ = true;
        timer_ = 0;
    }
}

void FadeController::FadeIn() {
    // A fade-in wins over a fade-out's pending switch-off: the object stays on.
    if (disable_) stop_routine(disable_);
    disable_ = {};
    fading_ = false;
    object().set_active(true);
    for (const auto& part : Fades)
        if (FadeBase* fade = part.get()) fade->FadeIn();
}

void FadeController::FadeOut() {
    if (!object().active_in_hierarchy() || fading_) return;
    for (const auto& part : Fades)
        if (FadeBase* fade = part.get()) fade->FadeOut();
    if (AutoDisable) {
        fading_ = true;
        disable_ = start_routine(DisableLater());
    }
}

engine::Routine FadeController::DisableLater() {
    co_await engine::wait_seconds(DisableTime);
    fading_ = false;
    object().set_active(false);
}

void FadeController::describe(engine::TypeBuilder<FadeController>& t) {
    t.field("Fades", &FadeController::Fades)
        .field("DefaultActive", &FadeController::DefaultActive)
        .field("AutoDisable", &FadeController::AutoDisable)
        .field("DisableTime", &FadeController::DisableTime)
        .field("AutoFadeOut", &FadeController::AutoFadeOut)
        .field("FadeOutTime", &FadeController::FadeOutTime);
}

}  // namespace Games
