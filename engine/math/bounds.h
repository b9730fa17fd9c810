#pragma once
// Axis-aligned 3-D box given by its centre and half-size.
#include "engine/math/ray.h"
#include "engine/math/vector.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size, each >= 0

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static constexpr Bounds from_min_max(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    constexpr bool contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool intersects(const Bounds& o) const {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    void encapsulate(Vector3 p) { *this = from_min_max(engine::min(min(), p), engine::max(max(), p)); }
    void encapsulate(const Bounds& b) {
        *this = from_min_max(engine::min(min(), b.min()), engine::max(max(), b.max()));
    }
    // Grows the size by `amount` on every axis.
    void expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
    Vector3 closest_point(Vector3 p) const { return engine::max(min(), engine::min(max(), p)); }
    float squared_distance(Vector3 p) const { return (closest_point(p) - p).squared_length(); }
    // Entry distance of a ray (0 when it starts inside); false when it misses.
    bool intersect_ray(const Ray& ray, float& hit_distance) const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
