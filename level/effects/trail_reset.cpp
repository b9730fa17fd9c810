/*
 * Ties a trail renderer's points and emitting flag to its component being switched on or off. Each
 * handler first goes through Resolve, then acts only if a renderer was found.
 */
#include "level/effects/trail_reset.h"

#include "engine/scene/type_registry.h"

namespace Games {

namespace {

engine::TrailRenderer* Resolve(engine::Component& self, engine::Handle<engine::TrailRenderer>& h) {
    // The renderer found is kept in the caller's handle, so later calls skip the search while it
    // stays valid; the result may still be null.
    if (!h) h = self.get_component<engine::TrailRenderer>();
    return h.get();
}

void ClearEmitting(engine::TrailRenderer* trail) {
    if (!trail) return;
    trail->clear();
    trail->emitting = true;
}

}  // namespace

void ResetBetterSmoke::on_disable() { ClearEmitting(Resolve(*this, smoke)); }

void ResetBetterSmoke::describe(engine::TypeBuilder<ResetBetterSmoke>& t) {
    t.field("smoke", &ResetBetterSmoke::smoke);
}

void ResetBetterSmoothTrail::on_enable() {
    if (engine::TrailRenderer* r = Resolve(*this, trail)) r->emitting = true;
}

void ResetBetterSmoothTrail::on_disable() {
    if (engine::TrailRenderer* r = Resolve(*this, trail)) r->emitting = false;
}

void ResetBetterSmoothTrail::describe(engine::TypeBuilder<ResetBetterSmoothTrail>& t) {
    t.field("trail", &ResetBetterSmoothTrail::trail);
}

void ResetBetterTrail::on_disable() { ClearEmitting(Resolve(*this, trail)); }

void ResetBetterTrail::describe(engine::TypeBuilder<ResetBetterTrail>& t) {
    t.field("trail", &ResetBetterTrail::trail);
}

}  // namespace Games
