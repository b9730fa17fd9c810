/*
 * Answers overlap, ray, move and trigger questions with a Bullet collision world that is queried
 * but not stepped. Bodies sit in slots, and each Bullet object carries its slot number as user
 * index, which is how callbacks get back to the Body. Queries first gather candidates by bounds
 * and layer from the broadphase, then test the shapes themselves. Pose and shape changes run
 * through rebuild_shape and then place, in that order. Trigger events come from comparing the
 * sorted touching pairs of this pass with those of the last one.
 */
#include "engine/physics/collision_world.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

btVector3 to_bt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 from_bt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion to_bt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

// Gives the same key for both orders of a pair by putting the smaller slot in the high half: (7,
// 3) and (3, 7) both become 3 << 32 | 7. Sorted keys are thus ordered by lower slot, then by
// higher.
std::uint64_t pair_key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t{a} << 32) | b;
}

constexpr float kSkin = 1e-3f;  // gap kept to a surface a move stopped at

// The shape kinds; ray tests for the primitives read their scaled sizes from the body.
enum class Kind { Box, Sphere, Capsule, Mesh };

}  // namespace

// The members are built from top to bottom and torn down in reverse. Each takes pointers to ones
// above it, so their order must stay.
struct CollisionWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btNullPairCache pair_cache;  // pairs are found per trigger on demand, never cached
    btDbvtBroadphase broadphase{&pair_cache};
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    // Without this the broadphase would search for overlapping pairs at each add and move, work
    // that is lost here because the pair cache stores nothing.
    Bullet() { broadphase.m_deferedcollide = true; }
};

// Bullet holds the address of `object` while the body is in the world, and `object` points at
// `bt_shape`. A Body therefore must not move in memory, and a new shape has to be handed to
// `object` at once.
struct CollisionWorld::Body {
    BodyId id;
    Shape shape;
    Pose pose;
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    bool in_world = false;
    bool changed = true;  // since the last trigger pass: its pairs must be tested again
    void* user = nullptr;

    Kind kind = Kind::Box;
    btVector3 half_extents{0, 0, 0};  // box
    float radius = 0;                 // sphere, capsule
    float half_segment = 0;           // capsule: half the distance between the cap centres
    bool mirrored = false;            // mesh under a mirroring scale: its faces look the other way
    std::unique_ptr<btCollisionShape> bt_shape;
    btCollisionObject object;
};

namespace {

using Body = CollisionWorld::Body;

// Ray entry into a primitive in its local frame; false when the ray misses or starts inside.
bool ray_box(const btVector3& o, const btVector3& d, const btVector3& h, float max_t, float& t_hit, btVector3& n) {
    if (std::abs(o.x()) < h.x() && std::abs(o.y()) < h.y() && std::abs(o.z()) < h.z()) return false;
    // Cuts the ray with the three pairs of faces and keeps the span common to them. With h (1, 1,
    // 1), o (-3, 0, 0) and d (1, 0, 0), x gives 2 to 4 and the other axes are parallel and within
    // bounds, so the hit is at 2 with normal (-1, 0, 0).
    float t_near = -BT_LARGE_FLOAT, t_far = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The pair of faces entered last decides where the ray meets the box, so its axis gives
        // the normal.
        if (t1 > t_near) {
            t_near = t1;
            axis = i;
        }
        t_far = std::min(t_far, t2);
        if (t_near > t_far) return false;
    }
    // A negative entry means that the box lies behind the origin, or that the ray starts on a face
    // and heads outward. No axis is left when `d` is zero.
    if (axis < 0 || t_near < 0 || t_near > max_t) return false;
    t_hit = t_near;
    n.setZero();
    n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    return true;
}

// Entry of a ray into a sphere around `c`; `o` outside.
bool ray_sphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float& t_hit) {
    // Solves for the distance at which the ray is `r` away from `c`. This needs a unit `d`, as
    // there is no division by its squared length. Starting 5 before the centre of a sphere of
    // radius 2: b = -5, cc = 21, disc = 4, t = 5 - 2 = 3.
    btVector3 m = o - c;
    float b = m.dot(d);
    float cc = m.length2() - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0) return false;
    t_hit = t;
    return true;
}

// Entry into a capsule upright around the origin. The side is tested as an endless cylinder and
// accepted only between the cap centres at -hs and hs, then both caps as spheres, and the nearest
// accepted hit wins. `d` must have unit length for the caps.
bool ray_capsule(const btVector3& o, const btVector3& d, float r, float hs, float max_t, float& t_hit, btVector3& n) {
    // Inside: closer to the axis segment than the radius.
    btVector3 on_axis(0, std::clamp(o.y(), -hs, hs), 0);
    if ((o - on_axis).length2() < r * r) return false;
    float best = BT_LARGE_FLOAT;
    btVector3 best_n;
    float a = d.x() * d.x() + d.z() * d.z();
    // A ray along the axis cannot enter through the side, and `a` would be a division by zero; the
    // caps alone decide then.
    if (a > 1e-12f) {
        float b = o.x() * d.x() + o.z() * d.z();
        float c = o.x() * o.x() + o.z() * o.z() - r * r;
        float disc = b * b - a * c;
        if (disc >= 0) {
            float t = (-b - std::sqrt(disc)) / a;
            float y = o.y() + t * d.y();
            if (t >= 0 && y >= -hs && y <= hs) {
                best = t;
                best_n = btVector3(o.x() + t * d.x(), 0, o.z() + t * d.z()) / r;
            }
        }
    }
    for (float cy : {-hs, hs}) {
        btVector3 c(0, cy, 0);
        float t;
        if (!ray_sphere(o, d, c, r, t) || t >= best) continue;
        btVector3 p = o + d * t;
        // The half of a cap's sphere that faces the other cap lies within the capsule and is no
        // surface. With hs 0 neither test applies and the capsule behaves as one sphere.
        if ((cy > 0 && p.y() < hs) || (cy < 0 && p.y() > -hs)) continue;
        best = t;
        best_n = (p - c) / r;
    }
    if (best > max_t) return false;
    t_hit = best;
    n = best_n;
    return true;
}

// Closest front-facing mesh hit, through Bullet's triangle ray test.
struct MeshRayResult : btCollisionWorld::ClosestRayResultCallback {
    MeshRayResult(const btVector3& from, const btVector3& to, bool both_sides) : ClosestRayResultCallback(from, to) {
        // A mirroring scale turns the winding of the triangles round, so dropping back faces would
        // drop the outside of the mesh; such a mesh can be hit from both sides.
        m_flags = both_sides ? 0u : static_cast<unsigned>(btTriangleRaycastCallback::kF_FilterBackfaces);
    }
};

// Tests one body against a ray with unit `dir` and a finite `max_t`, giving the distance along the
// ray and the world normal. An origin inside a box, sphere or capsule gives no hit.
bool ray_body(const Body& body, const btVector3& origin, const btVector3& dir, float max_t, float& t_hit,
              btVector3& normal) {
    const btTransform& xf = body.object.getWorldTransform();
    if (body.kind == Kind::Mesh) {
        btTransform from(btQuaternion::getIdentity(), origin), to(btQuaternion::getIdentity(), origin + dir * max_t);
        MeshRayResult result(from.getOrigin(), to.getOrigin(), body.mirrored);
        btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&body.object), body.bt_shape.get(), xf,
                                        result);
        if (!result.hasHit()) return false;
        // Bullet reports a share of the tested segment: 0.25 with `max_t` 40 is a distance of 10.
        t_hit = result.m_closestHitFraction * max_t;
        normal = result.m_hitNormalWorld.normalized();
        return true;
    }
    // The transform holds only rotation and position, since the scale is already in the sizes.
    // Lengths stay the same in the local frame, so `t_hit` needs no conversion back.
    btTransform inv = xf.inverse();
    btVector3 o = inv * origin;
    btVector3 d = inv.getBasis() * dir;
    btVector3 n;
    bool hit = false;
    switch (body.kind) {
        case Kind::Box: hit = ray_box(o, d, body.half_extents, max_t, t_hit, n); break;
        case Kind::Sphere:
            if (o.length2() < body.radius * body.radius) return false;
            hit = ray_sphere(o, d, btVector3(0, 0, 0), body.radius, t_hit) && t_hit <= max_t;
            if (hit) n = (o + d * t_hit) / body.radius;
            break;
        case Kind::Capsule: hit = ray_capsule(o, d, body.radius, body.half_segment, max_t, t_hit, n); break;
        case Kind::Mesh: break;
    }
    if (hit) normal = (xf.getBasis() * n).normalized();
    return hit;
}

// Hits along a ray: every body's (`all`), or the nearest one only.
struct RayGather : btBroadphaseRayCallback {
    const std::vector<std::unique_ptr<Body>>* bodies;
    btVector3 origin, dir;
    float max_t;
    LayerMask mask;
    std::vector<RayHit>* all = nullptr;
    std::optional<RayHit> nearest;

    bool process(const btBroadphaseProxy* proxy) override {
        if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask) == 0) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Body& body = *(*bodies)[static_cast<std::size_t>(object->getUserIndex())];
        float t;
        btVector3 n;
        // Without `all`, each hit shortens the reach for the bodies tested after it, so a later
        // hit is never farther away. With `all`, `nearest` stays empty and the full reach holds
        // throughout.
        if (!ray_body(body, origin, dir, nearest ? nearest->distance : max_t, t, n)) return true;
        const RayHit hit{body.id, from_bt(origin + dir * t), from_bt(n), t};
        if (all) all->push_back(hit);
        else nearest = hit;
        return true;
    }
};

// True when two bodies touch (distance 0 counts). Convex pairs run GJK without the
// penetration depth; a mesh on either side goes through Bullet's contact algorithms.
struct TouchResult : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports contacts that are merely close; those have a positive distance and
        // do not count.
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
};

bool touching(btCollisionWorld& world, btCollisionObject& a, btCollisionObject& b) {
    const auto* ca = dynamic_cast<const btConvexShape*>(a.getCollisionShape());
    const auto* cb = dynamic_cast<const btConvexShape*>(b.getCollisionShape());
    if (ca && cb) {
        btGjkEpaSolver2::sResults result;
        const btVector3 guess = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
        // Distance gives false both for overlapping cores and when the solver fails, and only the
        // first is a touch. Otherwise the margins are taken off: two spheres of radius 0.5 with
        // centres 0.9 apart give 0.9 - 0.5 - 0.5 = -0.1 and touch.
        if (!btGjkEpaSolver2::Distance(ca, a.getWorldTransform(), cb, b.getWorldTransform(), guess, result))
            return result.status == btGjkEpaSolver2::sResults::Penetrating;
        // Distance runs between the cores; the margins (a sphere's radius) lie around them.
        return result.distance - ca->getMargin() - cb->getMargin() <= 0;
    }
    TouchResult result;
    world.contactPairTest(&a, &b, result);
    return result.touching;
}

// Whether a sphere touches a box, sphere or capsule body (distance 0 counts),
// measured on the primitive itself; nothing for a mesh. Queries with many
// candidates (a character's lock range holds dozens of capsules) would spend
// most of their time in GJK otherwise.
std::optional<bool> sphere_touches_primitive(const Body& body, const btVector3& center, float radius) {
    const btTransform& xf = body.object.getWorldTransform();
    switch (body.kind) {
        case Kind::Sphere: {
            const float reach = radius + body.radius;
            return (center - xf.getOrigin()).length2() <= reach * reach;
        }
        case Kind::Capsule: {
            const btVector3 local = xf.invXform(center);
            // The nearest point of the segment between the cap centres turns the capsule into a
            // sphere around that point, so comparing squared distances is enough.
            const btVector3 on_axis(0, std::clamp(local.y(), -body.half_segment, body.half_segment), 0);
            const float reach = radius + body.radius;
            return (local - on_axis).length2() <= reach * reach;
        }
        case Kind::Box: {
            const btVector3 local = xf.invXform(center);
            const btVector3& h = body.half_extents;
            // Clamping gives the box point nearest the centre, or the centre itself when it is
            // inside, which makes the distance 0. With h (1, 1, 1), a centre at (2, 0, 0) and
            // radius 1, the nearest point is (1, 0, 0) and the distance of 1 just touches.
            const btVector3 closest(std::clamp(local.x(), -h.x(), h.x()), std::clamp(local.y(), -h.y(), h.y()),
                                    std::clamp(local.z(), -h.z(), h.z()));
            return (local - closest).length2() <= radius * radius;
        }
        case Kind::Mesh: break;
    }
    return std::nullopt;
}

// Bodies whose bounds meet a box, with a layer of `mask`.
struct BoundsGather : btBroadphaseAabbCallback {
    // Left null by overlap_sphere, whose probe is not in the world; a trigger sets it so that it
    // does not find itself.
    const btCollisionObject* self = nullptr;
    LayerMask mask = kAllLayers;
    std::vector<btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object != self && (static_cast<LayerMask>(proxy->m_collisionFilterGroup) & mask) != 0)
            out->push_back(object);
        return true;
    }
};

// Filter for moves: solid bodies of touching layers, not the mover.
bool blocks(const std::vector<std::unique_ptr<Body>>& bodies, const Body& self, const btBroadphaseProxy* proxy,
            LayerMask self_row) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == &self.object) return false;
    const Body& other = *bodies[static_cast<std::size_t>(object->getUserIndex())];
    // The proxy's mask is the other body's row of the layer matrix, so both layers have to allow
    // the contact.
    return !other.trigger && (static_cast<LayerMask>(proxy->m_collisionFilterGroup) & self_row) != 0 &&
           (static_cast<LayerMask>(proxy->m_collisionFilterMask) & layer_bit(self.layer)) != 0;
}

// Finds the deepest overlap of the mover with a blocking body and the direction that leads out of
// it. `depth` stays 0 when there is nothing to leave.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    const std::vector<std::unique_ptr<Body>>* bodies;
    const Body* self;
    LayerMask row;
    float depth = 0;
    btVector3 push{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(*bodies, *self, proxy, row); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float d = cp.getDistance();
        // Overlap has a negative distance. With kSkin at 0.001, a depth of 0.0004 is ignored and
        // 0.02 counts, so plain contact does not make the body jitter.
        if (d >= -kSkin * 0.5f || -d <= depth) return 0;
        depth = -d;
        // The normal points from B toward A.
        push = w0->getCollisionObject() == &self->object ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        return 0;
    }
};

// Keeps the first surface the mover would run into. `dir` must be set before the sweep, because
// hits are judged against it.
struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
    const std::vector<std::unique_ptr<Body>>* bodies;
    const Body* self;
    LayerMask row;
    btVector3 dir;

    SweepResult(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return blocks(*bodies, *self, proxy, row); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
        btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A surface the motion runs along has a dot product of 0 and is passed over as well;
        // otherwise the wall a body slides on would stop it again. The closest fraction stays
        // untouched, so farther hits still count.
        if (n.dot(dir) >= 0) return 1;  // moving away from this surface
        return ClosestConvexResultCallback::addSingleResult(r, normal_in_world);
    }
};

}  // namespace

CollisionWorld::CollisionWorld() : bullet_(std::make_unique<Bullet>()) {}

CollisionWorld::~CollisionWorld() {
    // Bullet's world holds plain pointers to these objects, so they are taken out while both sides
    // still exist.
    for (auto& body : bodies_)
        if (body && body->in_world) remove_from_world(*body);
}

// Gives null once the slot no longer belongs to this generation of the id. The pointer stays good
// while `bodies_` grows, because the vector holds pointers to the bodies, but not past destroy.
CollisionWorld::Body* CollisionWorld::find(BodyId id) {
    return slots_.matches(id.index, id.generation) ? bodies_[id.index].get() : nullptr;
}

const CollisionWorld::Body* CollisionWorld::find(BodyId id) const {
    return const_cast<CollisionWorld*>(this)->find(id);
}

BodyId CollisionWorld::create(const BodyDesc& desc) {
    const auto [index, generation] = slots_.take();
    // An index equal to the size is a brand-new slot, and a lower one is a slot in use again,
    // whose entry destroy left empty.
    if (index == bodies_.size()) bodies_.push_back(nullptr);
    const BodyId id{index, generation};
    auto body = std::make_unique<Body>();
    body->id = id;
    body->shape = desc.shape;
    body->pose = desc.pose;
    // Wraps the layer into 0..31 so that it names one bit of a mask: 33 becomes 1, and -1 becomes
    // 31 through the unsigned conversion.
    body->layer = static_cast<int>(static_cast<unsigned>(desc.layer) % 32u);
    body->trigger = desc.trigger;
    body->enabled = desc.enabled;
    body->user = desc.user;
    body->object.setUserIndex(static_cast<int>(index));
    if (body->trigger) body->object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The order matters: place needs the kind that rebuild_shape sets, and adding to the world
    // works out the bounds from both shape and transform.
    rebuild_shape(*body);
    place(*body);
    if (body->enabled) add_to_world(*body);
    bodies_[index] = std::move(body);
    ++live_count_;
    return id;
}

void CollisionWorld::destroy(BodyId id) {
    Body* body = find(id);
    if (!body) return;
    if (body->in_world) remove_from_world(*body);
    // update_triggers looks up the body of each remembered pair, so a pair must not outlive its
    // slot. The other body gets no exit event.
    drop_pairs(id.index);
    bodies_[id.index].reset();
    slots_.release(id.index);
    --live_count_;
}

bool CollisionWorld::alive(BodyId id) const { return find(id) != nullptr; }

void CollisionWorld::set_enabled(BodyId id, bool enabled) {
    Body* body = find(id);
    if (!body || body->enabled == enabled) return;
    body->enabled = enabled;
    // Switching off forgets the pairs, so after switching on again they must be tested afresh; a
    // look-up in `pairs_` would report no touch for a body that never moved.
    body->changed = true;
    if (enabled) {
        add_to_world(*body);
    } else {
        remove_from_world(*body);
        // These pairs end without an exit. If the bodies still touch when this one is enabled
        // again, the next update reports an enter.
        drop_pairs(id.index);
    }
}

void CollisionWorld::set_pose(BodyId id, const Pose& pose) {
    Body* body = find(id);
    if (!body) return;
    // The scale is part of the Bullet shape itself, so only a new scale needs a rebuild; moving
    // and turning are left to place.
    bool rescale = !(body->pose.scale == pose.scale);
    body->pose = pose;
    if (rescale) rebuild_shape(*body);
    place(*body);
}

void CollisionWorld::set_shape(BodyId id, const Shape& shape) {
    Body* body = find(id);
    if (!body) return;
    body->shape = shape;
    rebuild_shape(*body);
    // Needed even though the pose is the same: the new shape may have another centre, and its
    // bounds in the broadphase are still the old ones.
    place(*body);
}

void CollisionWorld::set_trigger(BodyId id, bool trigger) {
    Body* body = find(id);
    if (!body || body->trigger == trigger) return;
    body->trigger = trigger;
    body->changed = true;
    body->object.setCollisionFlags(trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    // A pair that has no trigger left ends with an exit at the next update.
}

void CollisionWorld::set_layer(BodyId id, int layer) {
    Body* body = find(id);
    if (!body) return;
    body->layer = static_cast<int>(static_cast<unsigned>(layer) % 32u);
    // A pair that only the new layer allows is not in `pairs_` yet. Without this mark two resting
    // bodies would be taken as not touching.
    body->changed = true;
    apply_filter(*body);
}

bool CollisionWorld::enabled(BodyId id) const {
    const Body* body = find(id);
    return body && body->enabled;
}
bool CollisionWorld::trigger(BodyId id) const {
    const Body* body = find(id);
    return body && body->trigger;
}
int CollisionWorld::layer(BodyId id) const {
    const Body* body = find(id);
    return body ? body->layer : 0;
}
const Pose& CollisionWorld::pose(BodyId id) const {
    // Static, so that the reference returned for a dead id outlives the call.
    static const Pose none;
    const Body* body = find(id);
    return body ? body->pose : none;
}
const Shape& CollisionWorld::shape(BodyId id) const {
    static const Shape none;
    const Body* body = find(id);
    return body ? body->shape : none;
}
void* CollisionWorld::user(BodyId id) const {
    const Body* body = find(id);
    return body ? body->user : nullptr;
}

void CollisionWorld::set_layers_collide(int a, int b, bool collide) {
    matrix_.set(a, b, collide);
    for (auto& body : bodies_)
        if (body) {
            // Each proxy carries a copy of its matrix row, so a change to the matrix alone would
            // not reach bodies already in the world.
            apply_filter(*body);
            body->changed = true;
        }
}

// Makes the Bullet shape from the stored shape and the scale of the pose. Box, sphere and capsule
// use the absolute scale, since a size cannot be negative; a mesh keeps the signs. Callers run
// place afterwards to refresh the transform and bounds.
void CollisionWorld::rebuild_shape(Body& body) {
    const Vector3 s{std::abs(body.pose.scale.x), std::abs(body.pose.scale.y), std::abs(body.pose.scale.z)};
    struct Build {
        Body& body;
        Vector3 s;
        void operator()(const BoxShape& box) {
            body.kind = Kind::Box;
            body.half_extents = btVector3(box.size.x * s.x, box.size.y * s.y, box.size.z * s.z) * 0.5f;
            auto shape = std::make_unique<btBoxShape>(body.half_extents);
            // Bullet keeps a box's margin (0.04 m by default) inside its half
            // extents, so a box thinner than two margins would have a negative
            // core: thin boxes take a fifth of their smallest half extent instead.
            float smallest = std::min({body.half_extents.x(), body.half_extents.y(), body.half_extents.z()});
            // Half extents of (1, 0.05, 1) give a margin of 0.05 * 0.2 = 0.01; from a smallest
            // half extent of 0.2 upward the usual 0.04 applies.
            shape->setMargin(std::min(0.04f, std::max(smallest, 0.0f) * 0.2f));
            body.bt_shape = std::move(shape);
        }
        void operator()(const SphereShape& sphere) {
            body.kind = Kind::Sphere;
            // A sphere cannot be stretched, so the largest scale counts: radius 0.5 under (1, 3,
            // 2) becomes 1.5.
            body.radius = sphere.radius * std::max({s.x, s.y, s.z});
            body.bt_shape = std::make_unique<btSphereShape>(body.radius);
        }
        void operator()(const CapsuleShape& capsule) {
            body.kind = Kind::Capsule;
            body.radius = capsule.radius * std::max(s.x, s.z);
            // The height includes the caps: height 2 and radius 0.5 leave 1 - 0.5 = 0.5 on each
            // side of the centre. A capsule lower than its two caps, such as height 0.6, gets 0
            // and becomes a sphere. Bullet takes the full distance between the cap centres, hence
            // the doubling below.
            body.half_segment = std::max(0.0f, capsule.height * s.y * 0.5f - body.radius);
            body.bt_shape = std::make_unique<btCapsuleShape>(body.radius, body.half_segment * 2.0f);
        }
        void operator()(const MeshShape& mesh) {
            body.kind = Kind::Mesh;
            const Vector3 signed_scale = body.pose.scale;
            // Only an odd number of negative axes mirrors: (-1, 1, 1) does, while (-1, -1, 1) is
            // just a half turn.
            body.mirrored = signed_scale.x * signed_scale.y * signed_scale.z < 0;
            if (!mesh.mesh || !mesh.mesh->bullet_shape()) {
                // A body always needs some shape to hand to Bullet. This one has no surface to
                // hit, and since it is not convex, move_and_slide lets the body move freely.
                body.bt_shape = std::make_unique<btEmptyShape>();
                return;
            }
            // The triangles and their search tree are built once in the mesh; this thin wrapper
            // adds the scale of this body, so bodies of different sizes can use the same mesh.
            body.bt_shape = std::make_unique<btScaledBvhTriangleMeshShape>(
                mesh.mesh->bullet_shape(), btVector3(signed_scale.x, signed_scale.y, signed_scale.z));
        }
    };
    std::visit(Build{body, s}, body.shape.geometry);
    body.object.setCollisionShape(body.bt_shape.get());
}

void CollisionWorld::place(Body& body) {
    // The centre is scaled first and then turned with the object: centre (0, 1, 0) under scale (1,
    // 2, 1) without rotation lies 2 above the position.
    const Pose& p = body.pose;
    Vector3 offset = body.kind == Kind::Mesh
                         ? Vector3{}
                         : p.rotation * Vector3{body.shape.center.x * p.scale.x, body.shape.center.y * p.scale.y,
                                                body.shape.center.z * p.scale.z};
    body.object.setWorldTransform(btTransform(to_bt(p.rotation).normalized(), to_bt(p.position + offset)));
    body.changed = true;
    // Bullet does not notice the new transform by itself; with stale bounds, queries would go on
    // looking for the body at its old place.
    if (body.in_world) bullet_->world.updateSingleAabb(&body.object);
}

void CollisionWorld::add_to_world(Body& body) {
    // The group holds the body's own layer bit and the mask the layers it may touch. The filters
    // of queries, moves and triggers read these two values from the proxy.
    bullet_->world.addCollisionObject(&body.object, static_cast<int>(layer_bit(body.layer)),
                                      static_cast<int>(matrix_.row(body.layer)));
    body.in_world = true;
}

void CollisionWorld::remove_from_world(Body& body) {
    bullet_->world.removeCollisionObject(&body.object);
    body.in_world = false;
}

void CollisionWorld::apply_filter(Body& body) {
    // Writing to the proxy spares taking the body out and adding it again. A body outside the
    // world has no proxy and gets current values from add_to_world.
    if (btBroadphaseProxy* proxy = body.object.getBroadphaseHandle()) {
        proxy->m_collisionFilterGroup = static_cast<int>(layer_bit(body.layer));
        proxy->m_collisionFilterMask = static_cast<int>(matrix_.row(body.layer));
    }
}

void CollisionWorld::drop_pairs(std::uint32_t index) {
    // Erasing keeps the rest in order, which the binary search and the merge in update_triggers
    // depend on.
    std::erase_if(pairs_, [index](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == index || static_cast<std::uint32_t>(key) == index;
    });
}

void CollisionWorld::overlap_sphere(Vector3 center, float radius, LayerMask mask, std::vector<BodyId>& out) const {
    out.clear();
    // A radius of 0 is allowed and asks which bodies contain the point.
    if (live_count_ == 0 || radius < 0) return;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
    std::vector<btCollisionObject*> candidates;
    BoundsGather gather;
    gather.mask = mask;
    gather.out = &candidates;
    const btVector3 extent(radius, radius, radius);
    bullet_->broadphase.aabbTest(to_bt(center) - extent, to_bt(center) + extent, gather);
    std::vector<std::uint32_t> indices;
    const btVector3 c = to_bt(center);
    for (btCollisionObject* object : candidates) {
        const auto index = static_cast<std::uint32_t>(object->getUserIndex());
        const std::optional<bool> primitive = sphere_touches_primitive(*bodies_[index], c, radius);
        // Bounds that meet do not prove a touch, so each candidate is measured. The probe is used
        // only for meshes, where the direct test has no answer.
        if (primitive ? *primitive : touching(bullet_->world, probe, *object)) indices.push_back(index);
    }
    // The broadphase reports in the order of its tree; sorting by slot makes the result
    // independent of how that tree grew.
    std::sort(indices.begin(), indices.end());
    out.reserve(indices.size());
    for (std::uint32_t index : indices) out.push_back(bodies_[index]->id);
}

std::vector<BodyId> CollisionWorld::overlap_sphere(Vector3 center, float radius, LayerMask mask) const {
    std::vector<BodyId> out;
    overlap_sphere(center, radius, mask, out);
    return out;
}

// The common part of both ray casts. With `all` set, the hits go there unsorted and the return
// value stays empty; without it, the nearest hit is returned.
std::optional<RayHit> CollisionWorld::ray_query(Vector3 origin, Vector3 direction, float max_distance, LayerMask mask,
                                                std::vector<RayHit>* all) const {
    Vector3 dir = direction.normalized();
    // Written as a negation so that a NaN distance is refused as well.
    if (live_count_ == 0 || dir == Vector3{} || !(max_distance > 0)) return std::nullopt;
    btVector3 from = to_bt(origin), d = to_bt(dir);
    if (!std::isfinite(max_distance)) {
        // Unlimited: up to where the ray leaves the bounds of everything in the world.
        btVector3 lo, hi;
        bullet_->broadphase.getBroadphaseAabb(lo, hi);
        float t_exit = BT_LARGE_FLOAT;
        for (int i = 0; i < 3; ++i) {
            if (std::abs(d[i]) < 1e-12f) continue;
            // On each axis the larger of the two crossings is where the ray leaves the bounds, and
            // the smallest of these ends the search. From x = 0 along x with bounds -10 to 10 that
            // is 10, to which a metre is added below to keep the edge in reach.
            t_exit = std::min(t_exit, std::max((lo[i] - from[i]) / d[i], (hi[i] - from[i]) / d[i]));
        }
        // The bounds lie wholly behind the origin, so there is nothing to hit.
        if (t_exit <= 0) return std::nullopt;
        max_distance = t_exit + 1.0f;
    }
    RayGather gather;
    gather.bodies = &bodies_;
    gather.origin = from;
    gather.dir = d;
    gather.max_t = max_distance;
    gather.mask = mask;
    gather.all = all;
    for (int i = 0; i < 3; ++i) {
        // Bullet's tree walk reads the inverse direction and its signs from the callback, so they
        // have to be filled in before rayTest. An axis without motion gets a huge finite number
        // instead of a division by zero.
        gather.m_rayDirectionInverse[i] = d[i] == 0 ? BT_LARGE_FLOAT : 1.0f / d[i];
        gather.m_signs[i] = gather.m_rayDirectionInverse[i] < 0;
    }
    gather.m_lambda_max = max_distance;
    bullet_->broadphase.rayTest(from, from + d * max_distance, gather);
    return gather.nearest;
}

std::optional<RayHit> CollisionWorld::ray_cast(Vector3 origin, Vector3 direction, float max_distance,
                                               LayerMask mask) const {
    return ray_query(origin, direction, max_distance, mask, nullptr);
}

void CollisionWorld::ray_cast_all(Vector3 origin, Vector3 direction, float max_distance, LayerMask mask,
                                  std::vector<RayHit>& out) const {
    out.clear();
    ray_query(origin, direction, max_distance, mask, &out);
    // Hits at equal distance are ordered by slot, so the same scene gives the same list whatever
    // the order of the tree.
    std::sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.body.index < b.body.index;
    });
}

std::vector<RayHit> CollisionWorld::ray_cast_all(Vector3 origin, Vector3 direction, float max_distance,
                                                 LayerMask mask) const {
    std::vector<RayHit> out;
    ray_cast_all(origin, direction, max_distance, mask, out);
    return out;
}

// Pushes the body out of what it overlaps, then sweeps it along `delta`, turning the rest of the
// motion along each surface it meets. The result includes the push, so a zero `delta` can still
// give a displacement. Only the body moves; the caller has to carry the result over to its object.
Vector3 CollisionWorld::move_and_slide(BodyId id, Vector3 delta) {
    Body* body = find(id);
    if (!body) return {};
    const Vector3 start = body->pose.position;
    auto* convex = dynamic_cast<btConvexShape*>(body->bt_shape.get());
    // A mesh cannot be swept, and a trigger or a body outside the world is not held back by
    // others, so the whole motion is applied.
    if (!convex || !body->in_world || body->trigger) {
        Pose p = body->pose;
        p.position += delta;
        set_pose(id, p);
        return delta;
    }
    const LayerMask row = matrix_.row(body->layer);
    // Each partial step goes through the pose and place, so the next contact test or sweep starts
    // from where the body now stands.
    auto shift = [&](const btVector3& by) {
        body->pose.position += from_bt(by);
        place(*body);
    };
    // Leave whatever the body was put into.
    for (int i = 0; i < 4; ++i) {
        DeepestContact contact;
        contact.bodies = &bodies_;
        contact.self = body;
        contact.row = row;
        bullet_->world.contactTest(&body->object, contact);
        // Each round resolves just the deepest overlap. Leaving one wall of a corner can leave or
        // cause another overlap, hence up to four rounds, ending early once free.
        if (contact.depth <= 0) break;
        shift(contact.push * (contact.depth + kSkin));
    }
    btVector3 remaining = to_bt(delta);
    // Four sweeps allow for a floor and a few walls in one move; motion still left after them is
    // dropped. The squared limit of 1e-12 means a rest shorter than a millionth of a metre.
    for (int i = 0; i < 4 && remaining.length2() > 1e-12f; ++i) {
        const btTransform from = body->object.getWorldTransform();
        btTransform to = from;
        to.setOrigin(from.getOrigin() + remaining);
        SweepResult sweep(from.getOrigin(), to.getOrigin());
        sweep.bodies = &bodies_;
        sweep.self = body;
        sweep.row = row;
        sweep.dir = remaining;
        bullet_->world.convexSweepTest(convex, from, to, sweep);
        if (!sweep.hasHit()) {
            shift(remaining);
            break;
        }
        float length = remaining.length();
        // Stops kSkin before the surface so that the next sweep does not start in contact: 2
        // metres with a hit at half way give 0.999. When already closer than the gap, the body
        // stays where it is and does not back off.
        float travel = std::max(0.0f, sweep.m_closestHitFraction * length - kSkin);
        shift(remaining / length * travel);
        remaining *= 1.0f - sweep.m_closestHitFraction;
        btVector3 n = sweep.m_hitNormalWorld.normalized();
        // Removes the part that points into the surface. A rest of (1, 0, -1) against normal (-1,
        // 0, 0) has a dot product of -1 and becomes (0, 0, -1). Straight into a wall nothing
        // remains, and the loop ends.
        remaining -= n * remaining.dot(n);
    }
    return body->pose.position - start;
}

// Gathers the pairs touching now into `scratch_pairs_` and merges them with the sorted `pairs_` of
// the last pass into enter, stay and exit events, ordered by pair key.
void CollisionWorld::update_triggers(std::vector<TriggerPair>& events) {
    events.clear();
    scratch_pairs_.clear();
    std::vector<btCollisionObject*> candidates;
    for (auto& body : bodies_) {
        // The search starts only from triggers, so two solid bodies never form a pair.
        if (!body || !body->in_world || !body->trigger) continue;
        btBroadphaseProxy* proxy = body->object.getBroadphaseHandle();
        candidates.clear();
        BoundsGather gather;
        gather.self = &body->object;
        gather.mask = matrix_.row(body->layer);
        gather.out = &candidates;
        bullet_->broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, gather);
        for (btCollisionObject* other : candidates) {
            // The other side must let the trigger's layer touch it too.
            if ((static_cast<LayerMask>(other->getBroadphaseHandle()->m_collisionFilterMask) &
                 layer_bit(body->layer)) == 0)
                continue;
            const auto other_index = static_cast<std::uint32_t>(other->getUserIndex());
            const std::uint64_t key = pair_key(body->id.index, other_index);
            // Two bodies that kept still since the last pass touch as they did then.
            const bool touch = body->changed || bodies_[other_index]->changed
                                   ? touching(bullet_->world, body->object, *other)
                                   : std::binary_search(pairs_.begin(), pairs_.end(), key);
            if (touch) scratch_pairs_.push_back(key);
        }
    }
    std::sort(scratch_pairs_.begin(), scratch_pairs_.end());
    // Two triggers that touch find each other once from each side, which puts the same key in
    // twice.
    scratch_pairs_.erase(std::unique(scratch_pairs_.begin(), scratch_pairs_.end()), scratch_pairs_.end());
    auto event = [this](TriggerEvent phase, std::uint64_t key) {
        // Both slots must still be filled here, which holds because destroy removes the pairs of a
        // body before it empties the slot.
        return TriggerPair{phase, bodies_[key >> 32]->id, bodies_[key & 0xffffffffu]->id};
    };
    std::size_t i = 0, j = 0;
    // Both lists are sorted, so one walk compares them: old pairs 1 and 2 against new pairs 2 and
    // 3 give exit 1, stay 2, enter 3.
    while (i < pairs_.size() || j < scratch_pairs_.size()) {
        if (j == scratch_pairs_.size() || (i < pairs_.size() && pairs_[i] < scratch_pairs_[j])) {
            events.push_back(event(TriggerEvent::Exit, pairs_[i++]));
        } else if (i == pairs_.size() || scratch_pairs_[j] < pairs_[i]) {
            events.push_back(event(TriggerEvent::Enter, scratch_pairs_[j++]));
        } else {
            events.push_back(event(TriggerEvent::Stay, pairs_[i]));
            ++i;
            ++j;
        }
    }
    // The new pairs become the reference for the next pass, and swapping keeps the memory of both
    // lists for later use.
    pairs_.swap(scratch_pairs_);
    // Cleared only after the whole pass, since one body's mark may be read by several triggers.
    for (auto& body : bodies_)
        if (body) body->changed = false;
}

}  // namespace engine
