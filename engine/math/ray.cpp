/*
 * Intersects rays with planes and axis-aligned boxes, reporting the hit as a distance along the
 * ray.
 */
#include "engine/math/ray.h"

#include "engine/math/bounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Solves dot(normal, origin + direction * t) + distance = 0 for t. A plane behind the origin
// returns false but still leaves the negative t in hit_distance.
bool Plane::raycast(const Ray& ray, float& hit_distance) const {
    const float denom = dot(ray.direction, normal);
    const float num = -dot(ray.origin, normal) - distance;
    if (std::fabs(denom) < 1e-7f) {
        hit_distance = 0.0f;
        return false;
    }
    hit_distance = num / denom;
    return hit_distance > 0.0f;
}

bool Bounds::intersect_ray(const Ray& ray, float& hit_distance) const {
    // Narrows one interval of t across the three axes. Starting at 0 rejects boxes behind the
    // origin and makes a ray starting inside report 0. On a miss hit_distance is not written.
    float t_min = 0.0f, t_max = kInfinity;
    const Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this pair of faces either stays between them or misses; dividing could
        // give 0 / 0.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        t_min = std::max(t_min, t0);
        t_max = std::min(t_max, t1);
        if (t_min > t_max) return false;
    }
    hit_distance = t_min;
    return true;
}

}  // namespace engine
