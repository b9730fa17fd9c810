/*
 * Steps the collision world in the schedule's physics phase and answers queries in terms of
 * colliders. A step moves the kinematic bodies, syncs the colliders, then sends each trigger event
 * to both objects. Queries do not sync first; call `sync_transforms` when transforms have changed
 * since the last step.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool live(const Collider& c) { return c.is_active_and_enabled() && !c.is_destroying() && !c.object().is_destroying(); }

}  // namespace

Physics::Physics(World& world) : world_(world) {
    system_ = world.schedule().add(Phase::Physics, "physics", [this](World& w) { step(w.time().delta_time()); });
}

// The scheduled callback captures `this`, so it must not outlive the service.
Physics::~Physics() { world_.schedule().remove(system_); }

Physics& Physics::of(World& world) {
    // The first call creates the service, which also schedules its step.
    if (Physics* physics = world.find_service<Physics>()) return *physics;
    return world.emplace_service<Physics>(world);
}

Collider* Physics::collider(BodyId id) const { return static_cast<Collider*>(collision_.user(id)); }

RaycastHit Physics::to_hit(const RayHit& hit) const {
    return {collider(hit.body), hit.point, hit.normal, hit.distance};
}

std::vector<Collider*> Physics::overlap_sphere(Vector3 center, float radius, LayerMask mask) const {
    std::vector<Collider*> out;
    for (BodyId id : collision_.overlap_sphere(center, radius, mask)) out.push_back(collider(id));
    return out;
}

std::optional<RaycastHit> Physics::ray_cast(Vector3 origin, Vector3 direction, float max_distance,
                                            LayerMask mask) const {
    auto hit = collision_.ray_cast(origin, direction, max_distance, mask);
    if (!hit) return std::nullopt;
    return to_hit(*hit);
}

std::vector<RaycastHit> Physics::ray_cast_all(Vector3 origin, Vector3 direction, float max_distance,
                                              LayerMask mask) const {
    std::vector<RaycastHit> out;
    for (const RayHit& hit : collision_.ray_cast_all(origin, direction, max_distance, mask)) out.push_back(to_hit(hit));
    return out;
}

void Physics::sync_transforms() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->sync();
}

void Physics::step(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->integrate(gravity_, dt);
    // Must follow integration and precede the pair update, or triggers would be tested against the
    // previous positions.
    sync_transforms();
    collision_.update_triggers(events_);
    // Hooks may switch colliders off or destroy objects: such pairs end without a call.
    for (const TriggerPair& e : events_) {
        Collider* a = collider(e.first);
        Collider* b = collider(e.second);
        if (!a || !b || !live(*a) || !live(*b)) continue;
        a->object().send_trigger(e.event, *b);
        // The first hook may have destroyed either collider, so both ids are looked up again. The
        // pointer comparisons come before `live`, which would otherwise dereference a dead
        // collider.
        if (collider(e.first) != a || collider(e.second) != b || !live(*a) || !live(*b)) continue;
        b->object().send_trigger(e.event, *a);
    }
}

}  // namespace engine
