#include <gtest/gtest.h>

#include <limits>

#include "engine/base/log.h"
#include "engine/render/mesh_io.h"
#include "engine/render/primitives.h"

namespace {

using engine::PrimitiveType;

// Triangles that face towards the centre of a closed mesh, or against their
// normals (clockwise seen from outside: the cross product of the edges points
// outward).
int wrong_faces(const engine::Mesh& m, bool flat) {
    const auto& p = m.positions();
    const auto& n = m.normals();
    int wrong = 0;
    for (std::size_t i = 0; i < m.indices().size(); i += 3) {
        const auto a = m.indices()[i], b = m.indices()[i + 1], c = m.indices()[i + 2];
        const engine::Vector3 face = engine::cross(p[b] - p[a], p[c] - p[a]);
        if (face.squared_length() < 1e-12f) continue;  // pole slivers
        const engine::Vector3 centre = (p[a] + p[b] + p[c]) / 3.0f;
        if (engine::dot(face, n[a] + n[b] + n[c]) <= 0 || (!flat && engine::dot(face, centre) <= 0)) ++wrong;
    }
    return wrong;
}

// Every triangle of a closed primitive faces away from its centre, and its
// winding agrees with its normals.
TEST(Primitives, TrianglesFaceOutwardAndMatchNormals) {
    for (PrimitiveType t : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                            PrimitiveType::Plane, PrimitiveType::Quad}) {
        const engine::MeshPtr m = engine::make_primitive(t);
        SCOPED_TRACE(m->name());
        ASSERT_TRUE(m->valid());
        ASSERT_FALSE(m->indices().empty());
        EXPECT_EQ(wrong_faces(*m, t == PrimitiveType::Plane || t == PrimitiveType::Quad), 0);
    }
}

TEST(Primitives, SizesFollowTheConventions) {
    struct Row {
        PrimitiveType type;
        engine::Vector3 size;
    };
    for (const Row& r : {Row{PrimitiveType::Box, {1, 1, 1}}, Row{PrimitiveType::Sphere, {1, 1, 1}},
                         Row{PrimitiveType::Capsule, {1, 2, 1}}, Row{PrimitiveType::Cylinder, {1, 2, 1}},
                         Row{PrimitiveType::Plane, {10, 0, 10}}, Row{PrimitiveType::Quad, {1, 1, 0}}}) {
        const engine::Vector3 s = engine::primitive(r.type)->bounds().size();
        EXPECT_NEAR(s.x, r.size.x, 1e-3f);
        EXPECT_NEAR(s.y, r.size.y, 1e-3f);
        EXPECT_NEAR(s.z, r.size.z, 1e-3f);
        EXPECT_NEAR(engine::primitive(r.type)->bounds().center.length(), 0.0f, 1e-4f);
    }
}

// The shared round primitives carry coarser versions: each a sound mesh of
// the same size with fewer triangles than the one above it; the flat ones
// carry none.
TEST(Primitives, RoundSharedPrimitivesHaveCoarserDetailLevels) {
    struct Row {
        PrimitiveType type;
        bool levels;
    };
    for (const Row& r : {Row{PrimitiveType::Sphere, true}, Row{PrimitiveType::Capsule, true},
                         Row{PrimitiveType::Cylinder, true}, Row{PrimitiveType::Box, false},
                         Row{PrimitiveType::Plane, false}, Row{PrimitiveType::Quad, false}}) {
        const engine::Mesh& full = *engine::primitive(r.type);
        SCOPED_TRACE(full.name());
        ASSERT_EQ(full.detail_levels().empty(), !r.levels);
        if (!r.levels) {
            EXPECT_EQ(&full.detail_for(1.0f), &full);
            continue;
        }
        // From the finest level down: fewer triangles and a smaller limit each.
        std::size_t above = 0;
        float last_limit = 0;
        for (auto it = full.detail_levels().rbegin(); it != full.detail_levels().rend(); ++it) {
            const engine::Mesh& level = *it->mesh;
            EXPECT_TRUE(level.valid());
            EXPECT_EQ(wrong_faces(level, false), 0);
            EXPECT_EQ(level.name(), full.name());
            const std::size_t finer = above ? above : full.indices().size();
            EXPECT_LT(level.indices().size(), finer);
            above = level.indices().size();
            EXPECT_NEAR(level.bounds().size().x, full.bounds().size().x, 1e-3f);
            EXPECT_NEAR(level.bounds().size().y, full.bounds().size().y, 1e-3f);
            if (last_limit > 0) {
                EXPECT_LT(it->below_pixels, last_limit);
            }
            last_limit = it->below_pixels;
        }
        const float smallest = full.detail_levels().front().below_pixels;
        const float largest = full.detail_levels().back().below_pixels;
        EXPECT_EQ(&full.detail_for(smallest * 0.5f), full.detail_levels().front().mesh.get());
        EXPECT_EQ(&full.detail_for(largest), &full);
        EXPECT_EQ(&full.detail_for(std::numeric_limits<float>::infinity()), &full);
        // A sphere drawn a few hundred pixels across keeps every triangle.
        EXPECT_LT(largest, 300.0f);
    }
}

// Levels describe the geometry they were made from: new positions or indices drop them.
TEST(Mesh, ChangingTheGeometryDropsTheDetailLevels) {
    for (int change = 0; change < 3; ++change) {
        SCOPED_TRACE(change);
        engine::MeshPtr m = engine::make_sphere();
        m->set_detail_levels({{40.0f, engine::make_sphere(0.5f, 8, 6)}, {0.0f, nullptr}});
        ASSERT_EQ(m->detail_levels().size(), 1u) << "a level without a mesh is dropped";
        if (change == 0) m->set_positions(m->positions());
        if (change == 1) m->set_indices(m->indices());
        if (change == 2) m->clear();
        EXPECT_TRUE(m->detail_levels().empty());
        EXPECT_EQ(&m->detail_for(1.0f), m.get());
    }
}

TEST(MeshIo, ObjFansPolygonsSharesCornersAndSplitsByMaterial) {
    const char* obj = R"(# two materials
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vt 1 0
vt 1 1
vt 0 1
usemtl a
f 1/1 2/2 3/3 4/4
usemtl b
f -4/1 -2/3 -1/4
)";
    const engine::MeshPtr m = engine::parse_obj(obj, "quad");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->indices().size(), 9u);
    EXPECT_EQ(m->vertex_count(), 4u);  // identical corners are shared
    ASSERT_EQ(m->submeshes().size(), 2u);
    EXPECT_EQ(m->submeshes()[0].count, 6u);
    EXPECT_EQ(m->submeshes()[1].first, 6u);
    EXPECT_EQ(m->submeshes()[1].count, 3u);
    EXPECT_EQ(m->positions()[1].x, -1.0f);  // mirrored into the left-handed world
    ASSERT_EQ(m->normals().size(), 4u);     // computed
    EXPECT_NEAR(m->normals()[0].z, -1.0f, 1e-5f);
}

TEST(MeshIo, MalformedInputIsRejectedWithALogLine) {
    engine::LogCapture cap;
    EXPECT_FALSE(engine::parse_obj("v 0 0 0\nf 1 2 3\n", "bad"));
    EXPECT_FALSE(engine::parse_obj("v 0 x 0\n", "bad"));
    EXPECT_FALSE(engine::parse_mesh_json(R"({"positions":[0,0,0],"indices":[0,1,2]})", "bad"));
    EXPECT_FALSE(engine::parse_mesh_json(R"({"positions":[0,0],"indices":[]})", "bad"));
    EXPECT_FALSE(engine::parse_mesh_json("{", "bad"));
    EXPECT_EQ(cap.count("[Render] "), 5u);
}

TEST(MeshIo, JsonReadsStreamsAndSubmeshes) {
    const char* json = R"({"name": "tri", "positions": [0,0,0, 0,1,0, 1,0,0, 1,1,0],
        "colors": [1,0,0,1, 0,1,0,1, 0,0,1,1, 1,1,1,1], "submeshes": [[0,1,2], [2,1,3]]})";
    const engine::MeshPtr m = engine::parse_mesh_json(json);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "tri");
    EXPECT_EQ(m->colors()[1], engine::Color(0, 1, 0, 1));
    ASSERT_EQ(m->submeshes().size(), 2u);
    EXPECT_EQ(m->submeshes()[1].first, 3u);
    EXPECT_NEAR(m->normals()[0].z, -1.0f, 1e-5f);  // clockwise seen from -Z faces -Z
}

}  // namespace
