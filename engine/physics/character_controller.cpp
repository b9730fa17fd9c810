/*
 * Sweeps the capsule through the collision world first, then adds the displacement the body really
 * made to the transform, so both end in step.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace engine {

Vector3 CharacterController::move(Vector3 motion) {
    Transform& t = transform();
    Vector3 applied = motion;
    if (physics() && physics()->collision_world().enabled(body())) {
        sync();  // start from where the object stands now
        applied = physics()->collision_world().move_and_slide(body(), motion);
    }
    t.set_position(t.position() + applied);
    return applied;
}

}  // namespace engine
