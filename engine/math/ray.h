#pragma once
// Rays and planes for picking and casts.
#include "engine/math/vector.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();  // unit length

    constexpr Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
    constexpr Vector3 point_at(float distance) const { return origin + direction * distance; }
};

// Points p with dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal = Vector3::up();  // unit length
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 n, Vector3 point) : normal(n.normalized()), distance(-dot(normal, point)) {}

    float signed_distance(Vector3 p) const { return dot(normal, p) + distance; }
    Vector3 closest_point(Vector3 p) const { return p - normal * signed_distance(p); }
    // Distance along the ray to the plane; false when parallel or behind the origin.
    bool raycast(const Ray& ray, float& hit_distance) const;
};

}  // namespace engine
