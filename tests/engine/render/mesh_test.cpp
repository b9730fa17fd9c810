#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/mesh_io.h"
#include "engine/render/primitives.h"

namespace {

using engine::PrimitiveType;

// Every triangle of a closed primitive faces away from its centre, and its
// winding agrees with its normals (clockwise seen from outside: the cross
// product of its edges points outward).
TEST(Primitives, TrianglesFaceOutwardAndMatchNormals) {
    for (PrimitiveType t : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                            PrimitiveType::Plane, PrimitiveType::Quad}) {
        const engine::MeshPtr m = engine::make_primitive(t);
        SCOPED_TRACE(m->name());
        ASSERT_TRUE(m->valid());
        ASSERT_FALSE(m->indices().empty());
        const auto& p = m->positions();
        const auto& n = m->normals();
        int wrong = 0;
        for (std::size_t i = 0; i < m->indices().size(); i += 3) {
            const auto a = m->indices()[i], b = m->indices()[i + 1], c = m->indices()[i + 2];
            const engine::Vector3 face = engine::cross(p[b] - p[a], p[c] - p[a]);
            if (face.squared_length() < 1e-12f) continue;  // pole slivers
            const engine::Vector3 centre = (p[a] + p[b] + p[c]) / 3.0f;
            const bool flat = t == PrimitiveType::Plane || t == PrimitiveType::Quad;
            if (engine::dot(face, n[a] + n[b] + n[c]) <= 0 || (!flat && engine::dot(face, centre) <= 0)) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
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
