/*
 * Drives material properties from curves, with each component counting its own elapsed time from
 * the moment it is enabled. Updates write only while that time is below the total, which also
 * keeps the divisions away from a total of 0. Melt and RimAniCurve can be given their total later
 * through a call, and that is what sets a waiting one going.
 */
#include "level/effects/material_animations.h"

#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Games {

namespace {

engine::Material* MaterialAt(engine::Renderer* r, int index) {
    if (!r || index < 0 || static_cast<std::size_t>(index) >= r->material_count()) return nullptr;
    return r->material(static_cast<std::size_t>(index));
}

}  // namespace

// --- Melt ---

void Melt::on_enable() {
    usedTime = 0;
    // A Duration of 0 keeps on_update idle until StartFadeOut sets one.
    if (CallByBroadcast) Duration = 0;
    engine::Renderer* r = Rend.get();
    hasMat[0] = MaterialAt(r, MeltIndex) != nullptr;
    hasMat[1] = MaterialAt(r, TransrimIndex) != nullptr;
    // Read once per enabling; Apply uses this value for the whole run.
    if (hasMat[0]) gradient = MaterialAt(r, MeltIndex)->get_float("_Gradient");
}

void Melt::StartFadeOut(float duration) { Duration = duration; }

void Melt::on_update() {
    if (!(usedTime < Duration)) return;
    usedTime += time().delta_time();
    // The last step may pass 1: with Duration 1, 0.99 s plus a 0.02 s frame gives 1.01.
    Apply(usedTime / Duration);
}

void Melt::on_disable() { Apply(0); }

// With gradient 0.1 the threshold is (1 - curve) * 1.2 - 0.1, so curve values 0, 0.5 and 1 give
// 1.1, 0.5 and -0.1. The extra gradient at both ends widens the range beyond 0..1.
void Melt::Apply(float p) {
    engine::Renderer* r = Rend.get();
    if (hasMat[0])
        if (engine::Material* m = MaterialAt(r, MeltIndex))
            m->set_float("_Threshold", (1 - MeltCurve.evaluate(p)) * (2 * gradient + 1) - gradient);
    if (hasMat[1])
        if (engine::Material* m = MaterialAt(r, TransrimIndex)) m->set_float("_Alpha", TransrimCurve.evaluate(p));
}

void Melt::describe(engine::TypeBuilder<Melt>& t) {
    t.field("CallByBroadcast", &Melt::CallByBroadcast)
        .field("Duration", &Melt::Duration)
        .field("Rend", &Melt::Rend)
        .field("MeltCurve", &Melt::MeltCurve)
        .field("TransrimCurve", &Melt::TransrimCurve)
        .field("MeltIndex", &Melt::MeltIndex)
        .field("TransrimIndex", &Melt::TransrimIndex);
}

// --- RimAniCurve ---

engine::Material* RimAniCurve::Target() {
    // Looked up on demand, and again on later calls as long as none is found.
    if (!Renderer) Renderer = get_component<engine::Renderer>();
    return Renderer ? Renderer->material() : nullptr;
}

void RimAniCurve::on_enable() {
    usedTime = 0;
    // Shows the curve's start at once, even when TotalTime is 0 and no update will write.
    if (engine::Material* m = Target()) m->set_float(AlphaParaName, RimCurve.evaluate(0));
}

// The elapsed time is kept: after 0.5 s, a new total of 2 continues from progress 0.25.
void RimAniCurve::StartFade(float t) { TotalTime = t; }

void RimAniCurve::on_update() {
    if (!(TotalTime > usedTime)) return;
    usedTime += time().delta_time();
    if (engine::Material* m = Target()) m->set_float(AlphaParaName, RimCurve.evaluate(usedTime / TotalTime));
}

void RimAniCurve::describe(engine::TypeBuilder<RimAniCurve>& t) {
    t.field("AlphaParaName", &RimAniCurve::AlphaParaName)
        .field("Renderer", &RimAniCurve::Renderer)
        .field("RimCurve", &RimAniCurve::RimCurve)
        .field("TotalTime", &RimAniCurve::TotalTime);
}

// --- AlphaAniByCure ---

void AlphaAniByCure::on_create() { renderer_ = get_component<engine::Renderer>(); }

void AlphaAniByCure::on_enable() { timer = 0; }

void AlphaAniByCure::on_update() {
    timer += time().delta_time();
    // The last sample falls just short of progress 1, and that value stays.
    if (timer < AplhaTime && renderer_)
        if (engine::Material* m = renderer_->material()) m->set_float("_Alpha", AlphaCure.evaluate(timer / AplhaTime));
}

void AlphaAniByCure::describe(engine::TypeBuilder<AlphaAniByCure>& t) {
    t.field("AlphaCure", &AlphaAniByCure::AlphaCure).field("AplhaTime", &AlphaAniByCure::AplhaTime);
}

}  // namespace Games
