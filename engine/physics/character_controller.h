#pragma once
// A capsule collider that moves its object: `move` slides along the solid colliders of
// layers that touch its own instead of passing through them.
#include "engine/physics/collider.h"

namespace engine {

class CharacterController : public CapsuleCollider {
public:
    // Moves the object by `motion` (world axes, metres) as far as walls allow, sliding along
    // them; returns the displacement applied. Without a live body the object moves freely.
    Vector3 move(Vector3 motion);
    // Template fields: those of CapsuleCollider.
    static void describe(TypeBuilder<CharacterController>& t);
};

}  // namespace engine
