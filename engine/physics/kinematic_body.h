#pragma once
// Moves its object by a velocity every fixed step, optionally under gravity. Nothing pushes
// it back: it passes through colliders and only its triggers report what it meets.
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Physics;
template <class T>
class TypeBuilder;

class KinematicBody : public Component {
public:
    // Metres per second in world axes.
    Vector3 velocity() const { return velocity_; }
    void set_velocity(Vector3 velocity) { velocity_ = velocity; }
    bool use_gravity() const { return use_gravity_; }
    void set_use_gravity(bool use) { use_gravity_ = use; }
    // Template fields: "velocity", "use_gravity".
    static void describe(TypeBuilder<KinematicBody>& t);

protected:
    void on_create() override;
    void on_destroy() override;

private:
    friend class Physics;
    void integrate(Vector3 gravity, float dt);

    Physics* physics_ = nullptr;
    Vector3 velocity_{};
    bool use_gravity_ = false;
};

}  // namespace engine
