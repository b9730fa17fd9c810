#pragma once
// Primitive meshes, centred on the origin, with normals and texture coordinates.
// Front faces wind clockwise seen from outside (left-handed world, Y up).
#include "engine/render/mesh.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

// Box: 1 x 1 x 1. Sphere: radius 0.5. Capsule: radius 0.5, height 2 along Y.
// Cylinder: radius 0.5, height 2 along Y. Plane: 10 x 10 on XZ facing +Y.
// Quad: 1 x 1 on XY facing -Z (towards a camera that looks along +Z).
MeshPtr make_primitive(PrimitiveType type);
// The shared instance of each primitive (do not modify it). The round ones
// (sphere, capsule, cylinder) carry coarser detail levels for small sizes.
const MeshPtr& primitive(PrimitiveType type);

MeshPtr make_box(Vector3 size = Vector3::one());
MeshPtr make_sphere(float radius = 0.5f, int segments = 24, int rings = 16);
MeshPtr make_capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
MeshPtr make_cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
MeshPtr make_plane(float size = 10.0f, int cells = 10);
MeshPtr make_quad(float size = 1.0f);

// "box", "cube", "sphere", "capsule", "cylinder", "plane", "quad"; false when unknown.
bool parse_primitive(std::string_view name, PrimitiveType& out);

}  // namespace engine
