#include "engine/render/primitives.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// Collects vertices and triangles; every triangle is turned to face along the
// normals of its corners, so the generators need not care about winding.
struct Builder {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t vertex(Vector3 p, Vector3 n, Vector2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 face = cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    MeshPtr build(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->set_positions(std::move(positions));
        mesh->set_normals(std::move(normals));
        mesh->set_uvs(std::move(uvs));
        mesh->set_indices(std::move(indices));
        return mesh;
    }
};

// A ring of `segments` + 1 vertices at height y (the last repeats the first for the seam).
void ring(Builder& b, float radius, float y, Vector3 normal_scale, float normal_y, float v, int segments) {
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const float x = std::sin(a), z = std::cos(a);
        const Vector3 n = Vector3(x * normal_scale.x, normal_y, z * normal_scale.z).normalized();
        b.vertex({x * radius, y, z * radius}, n, {static_cast<float>(s) / static_cast<float>(segments), v});
    }
}

// Joins consecutive rings made by ring().
void stitch(Builder& b, std::uint32_t first, int rings, int segments) {
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            b.quad(a, a + 1, a + row + 1, a + row);
        }
}

void cap(Builder& b, float radius, float y, float facing, int segments) {
    const Vector3 n{0, facing, 0};
    const std::uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
    const std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        b.vertex({std::sin(a) * radius, y, std::cos(a) * radius}, n,
                 {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int s = 0; s < segments; ++s)
        b.triangle(centre, first + static_cast<std::uint32_t>(s), first + static_cast<std::uint32_t>(s) + 1);
}

}  // namespace

MeshPtr make_box(Vector3 size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    // Each face: its normal and two axes spanning it.
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {Vector3::right(), Vector3::forward(), Vector3::up()},
        {Vector3::left(), Vector3::back(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::forward()},
        {Vector3::down(), Vector3::right(), Vector3::back()},
        {Vector3::forward(), Vector3::left(), Vector3::up()},
        {Vector3::back(), Vector3::right(), Vector3::up()},
    }};
    for (const auto& face : faces) {
        // Named, not structured bindings: lambdas may not capture those before C++20 in every compiler.
        const Vector3& n = face[0];
        const Vector3& u = face[1];
        const Vector3& v = face[2];
        auto corner = [&](float su, float sv) {
            const Vector3 p = n + u * su + v * sv;
            return b.vertex({p.x * h.x, p.y * h.y, p.z * h.z}, n, {(su + 1) * 0.5f, (sv + 1) * 0.5f});
        };
        b.quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
    }
    return b.build("Box");
}

MeshPtr make_sphere(float radius, int segments, int rings) {
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the bottom
        const float y = -std::cos(phi), w = std::sin(phi);
        ring(b, radius * w, radius * y, {w, 0, w}, y, static_cast<float>(r) / static_cast<float>(rings), segments);
    }
    stitch(b, 0, rings + 1, segments);
    return b.build("Sphere");
}

MeshPtr make_capsule(float radius, float height, int segments, int rings) {
    Builder b;
    const float half = std::max(height * 0.5f - radius, 0.0f);
    // Bottom hemisphere, then top: rings of the sphere split at the equator,
    // with the equator repeated so the straight middle is a plain stitch.
    for (int r = 0; r <= 2 * rings + 1; ++r) {
        const bool top = r > rings;
        const int k = top ? r - 1 : r;
        const float phi = 0.5f * kPi * static_cast<float>(k) / static_cast<float>(rings);
        const float y = -std::cos(phi), w = std::sin(phi);
        const float centre = top ? half : -half;
        const float py = centre + radius * y;
        ring(b, radius * w, py, {w, 0, w}, y, (py + height * 0.5f) / height, segments);
    }
    stitch(b, 0, 2 * rings + 2, segments);
    return b.build("Capsule");
}

MeshPtr make_cylinder(float radius, float height, int segments) {
    Builder b;
    ring(b, radius, -height * 0.5f, {1, 0, 1}, 0, 0, segments);
    ring(b, radius, height * 0.5f, {1, 0, 1}, 0, 1, segments);
    stitch(b, 0, 2, segments);
    cap(b, radius, height * 0.5f, 1, segments);
    cap(b, radius, -height * 0.5f, -1, segments);
    return b.build("Cylinder");
}

MeshPtr make_plane(float size, int cells) {
    Builder b;
    cells = std::max(cells, 1);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            b.vertex({(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vector3::up(), {u, v});
        }
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells); ++z)
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells); ++x) {
            const std::uint32_t a = z * row + x;
            b.quad(a, a + 1, a + row + 1, a + row);
        }
    return b.build("Plane");
}

MeshPtr make_quad(float size) {
    Builder b;
    const float h = size * 0.5f;
    const Vector3 n = Vector3::back();
    b.quad(b.vertex({-h, -h, 0}, n, {0, 0}), b.vertex({h, -h, 0}, n, {1, 0}), b.vertex({h, h, 0}, n, {1, 1}),
           b.vertex({-h, h, 0}, n, {0, 1}));
    return b.build("Quad");
}

MeshPtr make_primitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return make_box();
        case PrimitiveType::Sphere: return make_sphere();
        case PrimitiveType::Capsule: return make_capsule();
        case PrimitiveType::Cylinder: return make_cylinder();
        case PrimitiveType::Plane: return make_plane();
        case PrimitiveType::Quad: return make_quad();
    }
    return make_box();
}

namespace {

// The on-screen span of a round mesh's bounding sphere below which an outline
// of `segments` straight edges stays within half a pixel of the true circle:
// a circle of d pixels across drawn with n edges misses by d/2 (1 - cos(pi/n)).
// `round_radius` is the radius of the mesh's roundings (the sphere, the
// capsule's ends, the cylinder's caps) in the mesh's own units.
float detail_limit(const Mesh& mesh, float round_radius, int segments) {
    const float round_pixels = 1.0f / (1.0f - std::cos(kPi / static_cast<float>(segments)));
    return round_pixels * mesh.bounds().extents.length() / round_radius;
}

// The shared primitives carry coarser versions for small on-screen sizes (a
// crowd of far characters is mostly spheres and capsules): each level halves
// or more the triangles, and none moves the outline by half a pixel.
MeshPtr shared_primitive(PrimitiveType type) {
    MeshPtr mesh = make_primitive(type);
    std::vector<DetailLevel> levels;
    // Segments around, and rings from pole to pole (the sphere: even, so the
    // equator stays) or per end (the capsule); the full meshes have 24 around.
    struct Step {
        int segments, sphere_rings, capsule_rings;
    };
    for (const Step step : {Step{16, 10, 6}, Step{12, 8, 4}, Step{8, 6, 3}}) {
        const int segments = step.segments;
        MeshPtr level;
        switch (type) {
            case PrimitiveType::Sphere: level = make_sphere(0.5f, segments, step.sphere_rings); break;
            case PrimitiveType::Capsule: level = make_capsule(0.5f, 2.0f, segments, step.capsule_rings); break;
            case PrimitiveType::Cylinder: level = make_cylinder(0.5f, 2.0f, segments); break;
            default: return mesh;
        }
        level->set_name(mesh->name());
        levels.push_back({detail_limit(*mesh, 0.5f, segments), std::move(level)});
    }
    mesh->set_detail_levels(std::move(levels));
    return mesh;
}

}  // namespace

const MeshPtr& primitive(PrimitiveType type) {
    static const std::array<MeshPtr, 6> shared = {
        shared_primitive(PrimitiveType::Box),     shared_primitive(PrimitiveType::Sphere),
        shared_primitive(PrimitiveType::Capsule), shared_primitive(PrimitiveType::Cylinder),
        shared_primitive(PrimitiveType::Plane),   shared_primitive(PrimitiveType::Quad)};
    return shared[static_cast<std::size_t>(type)];
}

bool parse_primitive(std::string_view name, PrimitiveType& out) {
    static constexpr std::pair<std::string_view, PrimitiveType> names[] = {
        {"box", PrimitiveType::Box},         {"cube", PrimitiveType::Box},          {"sphere", PrimitiveType::Sphere},
        {"capsule", PrimitiveType::Capsule}, {"cylinder", PrimitiveType::Cylinder}, {"plane", PrimitiveType::Plane},
        {"quad", PrimitiveType::Quad}};
    for (const auto& [n, t] : names)
        if (n == name) {
            out = t;
            return true;
        }
    return false;
}

}  // namespace engine
