/*
 * Forwards each spawn and return to one of the current World's pools, chosen by a fixed name. No
 * pool or world is kept between calls: every call looks both up again, so a change of the current
 * World takes effect at the next call. A World must therefore exist for returns as well as for
 * spawns.
 */
#include "battle/skills/pool.h"

#include <stdexcept>

#include "engine/scene/pools.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Game {

namespace {

// Throws std::logic_error when there is no current World, so the functions below can use the
// returned reference without a test of their own.
engine::Pool& named(const char* name) {
    engine::World* world = engine::World::current();
    if (!world) throw std::logic_error("no World to spawn into");
    return world->pools().get(name);
}

}  // namespace

// Without a placement the instance starts at the origin, unrotated; a caller that needs it
// elsewhere moves the returned transform.
engine::Transform& Pool::SpawnEffect(const engine::Template& source) {
    return named("Effect").spawn(source, engine::Vector3::zero(), engine::Quaternion::identity());
}

engine::Transform& Pool::SpawnEffect(const engine::Template& source, engine::Vector3 position,
                                     engine::Quaternion rotation) {
    return named("Effect").spawn(source, position, rotation);
}

engine::Transform& Pool::SpawnHud(const engine::Template& source, engine::Vector3 position,
                                  engine::Quaternion rotation) {
    return named("Hud").spawn(source, position, rotation);
}

engine::Transform& Pool::SpawnSkill(const engine::Template& source) {
    return named("Skill").spawn(source, engine::Vector3::zero(), engine::Quaternion::identity());
}

engine::Transform& Pool::SpawnSkill(const engine::Template& source, engine::Vector3 position,
                                    engine::Quaternion rotation) {
    return named("Skill").spawn(source, position, rotation);
}

// Returns go through the instance's own pool, whichever name is used.
void Pool::DespawnEffect(engine::Transform& instance, float delay) { named("Effect").despawn(instance, delay); }
void Pool::DespawnHud(engine::Transform& instance) { named("Hud").despawn(instance); }
void Pool::DespawnSkill(engine::Transform& instance, float delay) { named("Skill").despawn(instance, delay); }

}  // namespace Game
