/*
 * Most parts only set flags in FadeIn and FadeOut, and their on_update then advances a timer and
 * samples a curve once per frame until the fade time has passed. The emission part has no update:
 * it acts completely within the two calls. The mesh and emission parts record starting values in
 * on_create and later scale or restore those records, never the current values, so on_create has
 * to run before a fade can have an effect.
 */
#include "level/effects/fade_parts.h"

#include "engine/render/effect_renderers.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"

namespace Games {

void SetParticleAlpha(engine::ParticleSystem& system, float alpha) {
    // A copy sized by the live count: the simulation owns its storage.
    std::vector<engine::Particle> live(system.particles().begin(), system.particles().end());
    for (engine::Particle& p : live) {
        p.color.a = alpha;
        p.start_color.a = alpha;
    }
    // Until this call only the copy has changed; it puts the new alphas into the system.
    system.set_particles(live);
}

// --- MeshFade ---

void MeshFade::on_create() {
    originValues_.clear();
    for (const auto& handle : Renderers) {
        engine::Renderer* r = handle.get();
        engine::Material* m = r ? r->material() : nullptr;
        // A renderer that is gone or has no material still gets an entry, because Apply pairs the
        // two lists by index.
        originValues_.push_back(m ? m->get_float(AnimateShaderProperty) : 0.0f);
    }
}

// Scales the recorded value, not the current one, so factors do not compound over frames: from
// 0.8, factors 0.5 and then 0.25 give 0.4 and then 0.2. Renderers added after creation have no
// recorded value and are left alone.
void MeshFade::Apply(float factor) {
    for (std::size_t i = 0; i < Renderers.size() && i < originValues_.size(); ++i)
        if (engine::Renderer* r = Renderers[i].get())
            if (engine::Material* m = r->material()) m->set_float(AnimateShaderProperty, originValues_[i] * factor);
}

// Drops a fade that was running when the object went off and puts the recorded values back.
void MeshFade::on_enable() {
    timer_ = 0;
    fading_ = false;
    Apply(1.0f);
}

// timer_ is left as it is. With AnimationTime 2 and 0.5 s gone, a reversal continues on the other
// curve from progress 0.25.
void MeshFade::FadeIn() {
    fading_ = true;
    open_ = true;
}

void MeshFade::FadeOut() {
    fading_ = true;
    open_ = false;
}

void MeshFade::on_update() {
    if (!fading_) return;
    timer_ += time().delta_time();
    // A time of 0 would divide by zero; it counts as finished instead.
    const float progress = AnimationTime > 0 ? timer_ / AnimationTime : 1.0f;
    // Applied before the end test, so the last sample lies slightly past progress 1 and the
    // curve's end value is reached.
    Apply((open_ ? FadeInCurve : FadeOutCurve).evaluate(progress));
    if (timer_ > AnimationTime) {
        // Without this the next fade would begin at the end of its curve.
        timer_ = 0;
        fading_ = false;
    }
}

void MeshFade::describe(engine::TypeBuilder<MeshFade>& t) {
    t.base<FadeBase>()
        .field("FadeInCurve", &MeshFade::FadeInCurve)
        .field("FadeOutCurve", &MeshFade::FadeOutCurve)
        .field("AnimateShaderProperty", &MeshFade::AnimateShaderProperty)
        .field("AnimationTime", &MeshFade::AnimationTime)
        .field("Renderers", &MeshFade::Renderers)
        .field("UseShareMaterials", &MeshFade::UseShareMaterials);
}

// --- CanvasGroupFade ---

void CanvasGroupFade::on_create() { canvasGroup_ = get_component<engine::ui::CanvasGroup>(); }

void CanvasGroupFade::on_enable() {
    if (canvasGroup_) canvasGroup_->alpha = DefultAlpha;
}

// Unlike MeshFade, each call restarts the timer, so a reversal begins at the start of the other
// curve.
void CanvasGroupFade::FadeIn() {
    fading_ = true;
    fadeIn_ = true;
    timer_ = 0;
}

void CanvasGroupFade::FadeOut() {
    fading_ = true;
    fadeIn_ = false;
    timer_ = 0;
}

void CanvasGroupFade::on_update() {
    if (!fading_) return;
    timer_ += time().delta_time();
    // Also guards the division: the curve is sampled only while FadeTime is above the elapsed
    // time.
    if (timer_ < FadeTime) {
        if (canvasGroup_) canvasGroup_->alpha = (fadeIn_ ? FadeInCurve : FadeOutCurve).evaluate(timer_ / FadeTime);
    } else {
        fading_ = false;
    }
}

void CanvasGroupFade::describe(engine::TypeBuilder<CanvasGroupFade>& t) {
    t.base<FadeBase>()
        .field("FadeInCurve", &CanvasGroupFade::FadeInCurve)
        .field("FadeOutCurve", &CanvasGroupFade::FadeOutCurve)
        .field("FadeTime", &CanvasGroupFade::FadeTime)
        .field("DefultAlpha", &CanvasGroupFade::DefultAlpha);
}

// --- ParticleColorFade ---

void ParticleColorFade::FadeIn() {
    fadeIn_ = true;
    object().set_active(true);
}

void ParticleColorFade::FadeOut() {
    fadeIn_ = false;
    fading_ = true;
}

void ParticleColorFade::on_update() {
    if (!fading_) return;
    timer_ += time().delta_time();
    // One sample serves all systems and is written as an absolute alpha each frame, so particles
    // born during the fade get it too.
    const float alpha = FadeOutCurve.evaluate(FadeTime > 0 ? timer_ / FadeTime : 1.0f);
    for (const auto& handle : ParticleSystems)
        if (engine::ParticleSystem* system = handle.get()) SetParticleAlpha(*system, alpha);
    // Tested after the alpha is written, so a FadeTime of 0 still applies the curve's end once
    // before the object goes off.
    if (timer_ >= FadeTime) {
        fading_ = false;
        timer_ = 0;
        object().set_active(false);
    }
}

void ParticleColorFade::describe(engine::TypeBuilder<ParticleColorFade>& t) {
    t.base<FadeBase>()
        .field("FadeOutCurve", &ParticleColorFade::FadeOutCurve)
        .field("FadeTime", &ParticleColorFade::FadeTime)
        .field("ParticleSystems", &ParticleColorFade::ParticleSystems)
        .field("newColor", &ParticleColorFade::newColor);
}

// --- ParticleEmissionFade ---

void ParticleEmissionFade::on_create() {
    particalRecords_.clear();
    // Empty handles are skipped, so records do not line up with Particles by index; each keeps its
    // own handle.
    for (const auto& handle : Particles)
        if (engine::ParticleSystem* system = handle.get())
            particalRecords_.push_back({handle, system->settings().rate_over_time});
}

void ParticleEmissionFade::FadeOut() {
    for (const ParticalRecord& record : particalRecords_)
        if (engine::ParticleSystem* system = record.Particel.get()) {
            system->settings().rate_over_time = 0;
            system->stop(true);
        }
}

void ParticleEmissionFade::FadeIn() {
    for (const ParticalRecord& record : particalRecords_)
        if (engine::ParticleSystem* system = record.Particel.get()) {
            // The rate goes back before play, since FadeOut left it at 0.
            system->settings().rate_over_time = record.EmissionRate;
            system->play(true);
        }
}

void ParticleEmissionFade::describe(engine::TypeBuilder<ParticleEmissionFade>& t) {
    t.base<FadeBase>().field("Particles", &ParticleEmissionFade::Particles);
}

}  // namespace Games
