#pragma once
// A Bullet collision world without dynamics: bodies with shapes and layers, queries
// (overlap sphere, ray casts, sweeps for character moves) and trigger pairs diffed step
// by step. Knows nothing of scene objects; the collider components drive it.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/slot_generations.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/layers.h"
#include "engine/physics/shapes.h"
#include "engine/scene/trigger_event.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

struct BodyId {
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;

    bool valid() const { return index != std::numeric_limits<std::uint32_t>::max(); }
    friend bool operator==(BodyId, BodyId) = default;
};

// Placement of a body's object: the shape's centre and sizes follow position, rotation and scale.
struct Pose {
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale{1, 1, 1};
};

struct BodyDesc {
    Shape shape;
    Pose pose;
    int layer = 0;         // 0..31
    bool trigger = false;  // reports pairs, never blocks a move
    bool enabled = true;   // disabled bodies are left out of every query and pair
    void* user = nullptr;  // handed back by `user()`
};

struct RayHit {
    BodyId body;
    Vector3 point;
    Vector3 normal;  // unit, facing the ray
    float distance;  // from the ray origin along its direction
};

// One pair with at least one trigger; `first` has the lower body index.
struct TriggerPair {
    TriggerEvent event;
    BodyId first;
    BodyId second;
};

class CollisionWorld {
public:
    // Ray length meaning "as far as the world reaches".
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    BodyId create(const BodyDesc& desc);
    // Drops the body's trigger pairs without events. Stale ids are ignored.
    void destroy(BodyId id);
    bool alive(BodyId id) const;

    // Turning a body off drops its pairs without events; turning it on inside a trigger
    // yields an enter at the next `update_triggers`.
    void set_enabled(BodyId id, bool enabled);
    void set_pose(BodyId id, const Pose& pose);
    void set_shape(BodyId id, const Shape& shape);
    void set_trigger(BodyId id, bool trigger);
    void set_layer(BodyId id, int layer);

    bool enabled(BodyId id) const;
    bool trigger(BodyId id) const;
    int layer(BodyId id) const;
    const Pose& pose(BodyId id) const;
    const Shape& shape(BodyId id) const;
    void* user(BodyId id) const;
    std::size_t body_count() const { return live_count_; }

    void set_layers_collide(int a, int b, bool collide);
    bool layers_collide(int a, int b) const { return matrix_.collides(a, b); }

    // Every enabled body (triggers included) touching the sphere on a layer of `mask`,
    // ordered by body index so repeated queries agree. Clears `out` first.
    void overlap_sphere(Vector3 center, float radius, LayerMask mask, std::vector<BodyId>& out) const;
    std::vector<BodyId> overlap_sphere(Vector3 center, float radius, LayerMask mask) const;

    // Nearest hit along `direction` (normalised here) within `max_distance` (or kUnlimited).
    // A body that contains the origin is not hit; mesh triangles are hit from the front only.
    std::optional<RayHit> ray_cast(Vector3 origin, Vector3 direction, float max_distance, LayerMask mask) const;
    // One hit per body, nearest first. Clears `out` first.
    void ray_cast_all(Vector3 origin, Vector3 direction, float max_distance, LayerMask mask,
                      std::vector<RayHit>& out) const;
    std::vector<RayHit> ray_cast_all(Vector3 origin, Vector3 direction, float max_distance, LayerMask mask) const;

    // Moves a box, sphere or capsule body by `delta`, first pushing it out of solid bodies
    // it overlaps, then sliding along the solid (non-trigger, enabled) bodies of layers that
    // touch its own. Returns the displacement applied to its pose.
    Vector3 move_and_slide(BodyId id, Vector3 delta);

    // Pairs of enabled bodies with at least one trigger whose layers touch: Enter for new
    // pairs, Stay for lasting ones, Exit for ended ones, in pair order. Clears `events` first.
    void update_triggers(std::vector<TriggerPair>& events);

    struct Body;    // internal
    struct Bullet;  // internal

private:
    Body* find(BodyId id);
    const Body* find(BodyId id) const;
    void rebuild_shape(Body& body);
    void place(Body& body);
    void add_to_world(Body& body);
    void remove_from_world(Body& body);
    void drop_pairs(std::uint32_t index);
    void apply_filter(Body& body);
    std::optional<RayHit> ray_query(Vector3 origin, Vector3 direction, float max_distance, LayerMask mask,
                                    std::vector<RayHit>* all) const;

    std::unique_ptr<Bullet> bullet_;
    std::vector<std::unique_ptr<Body>> bodies_;  // null where free
    SlotGenerations slots_;
    std::size_t live_count_ = 0;
    LayerMatrix matrix_;
    std::vector<std::uint64_t> pairs_;  // sorted (low index << 32 | high index)
    std::vector<std::uint64_t> scratch_pairs_;
};

}  // namespace engine
