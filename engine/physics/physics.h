#pragma once
// The physics of one World: its collision world, the colliders and bodies on its objects,
// and the Physics phase of every fixed step (kinematic bodies move, colliders follow their
// transforms, trigger pairs are found and raised on both objects' components).
#include <optional>
#include <vector>

#include "engine/physics/collision_world.h"
#include "engine/scene/schedule.h"

namespace engine {

class Collider;
class KinematicBody;
class World;

struct RaycastHit {
    Collider* collider;
    Vector3 point;
    Vector3 normal;
    float distance;
};

class Physics {
public:
    static constexpr float kUnlimited = CollisionWorld::kUnlimited;

    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The World's physics, made on first use.
    static Physics& of(World& world);

    CollisionWorld& collision_world() { return collision_; }
    const CollisionWorld& collision_world() const { return collision_; }

    // Metres per second squared; (0, -9.81, 0) by default.
    Vector3 gravity() const { return gravity_; }
    void set_gravity(Vector3 gravity) { gravity_ = gravity; }

    // The layer collision matrix (all pairs touch by default).
    void set_layers_collide(int a, int b, bool collide) { collision_.set_layers_collide(a, b, collide); }
    bool layers_collide(int a, int b) const { return collision_.layers_collide(a, b); }

    // Colliders returned stay valid until the end of the frame. Queries see the colliders
    // where the last fixed step (or their enabling) put them; sync_transforms brings them up
    // to date at once.
    std::vector<Collider*> overlap_sphere(Vector3 center, float radius, LayerMask mask = kAllLayers) const;
    std::optional<RaycastHit> ray_cast(Vector3 origin, Vector3 direction, float max_distance = kUnlimited,
                                       LayerMask mask = kAllLayers) const;
    std::vector<RaycastHit> ray_cast_all(Vector3 origin, Vector3 direction, float max_distance = kUnlimited,
                                         LayerMask mask = kAllLayers) const;
    void sync_transforms();

    // One Physics phase of `dt` seconds (the World runs it every fixed step).
    void step(float dt);

private:
    friend class Collider;
    friend class KinematicBody;

    Collider* collider(BodyId id) const;
    RaycastHit to_hit(const RayHit& hit) const;

    World& world_;
    SystemId system_;
    CollisionWorld collision_;
    Vector3 gravity_{0, -9.81f, 0};
    std::vector<Collider*> colliders_;
    std::vector<KinematicBody*> bodies_;
    std::vector<TriggerPair> events_;
};

}  // namespace engine
