/*
 * Counts frame time once started, writes the curve's alpha to each listed particle system whose
 * handle still resolves, and destroys its own object when the time is up.
 */
#include "level/effects/effect_fade_out.h"

#include "engine/render/effect_renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "level/effects/fade_parts.h"

namespace Games {

void EffectFadeOut::on_start() {
    if (AutoStart) started_ = true;
}

void EffectFadeOut::on_update() {
    if (!started_) return;
    cureTimer_ += time().delta_time();
    // With a FadeOutTime of 0 or less the curve is read at 1, and the check below then ends the
    // effect in this same update.
    const float alpha = AlphaCurve.evaluate(FadeOutTime > 0 ? cureTimer_ / FadeOutTime : 1.0f);
    for (const auto& handle : ParticleSystems)
        if (engine::ParticleSystem* system = handle.get()) SetParticleAlpha(*system, alpha);
    if (cureTimer_ >= FadeOutTime) {
        started_ = false;
        object().destroy();
    }
}

void EffectFadeOut::describe(engine::TypeBuilder<EffectFadeOut>& t) {
    t.field("AlphaCurve", &EffectFadeOut::AlphaCurve)
        .field("FadeOutTime", &EffectFadeOut::FadeOutTime)
        .field("AutoStart", &EffectFadeOut::AutoStart)
        .field("ParticleSystems", &EffectFadeOut::ParticleSystems);
}

}  // namespace Games
