/*
 * Checks that physics components can be created from JSON. The test registers the types, writes a
 * template into a temporary resource folder, instantiates it in a world rooted there, and reads
 * the values back from the components. It then queries Physics to show that the colliders also
 * work at their places in the hierarchy.
 */
#include "engine/physics/physics_types.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/kinematic_body.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace engine {
namespace {

TEST(PhysicsTypes, TemplatesDeclareCollidersAndBodies) {
    register_physics_types(TypeRegistry::global());
    register_physics_types(TypeRegistry::global());  // again: no change
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "resources");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the template is loaded below.
    std::ofstream(dir.path() / "resources/Rocket.template.json") << R"({
      "name": "Rocket", "layer": 8, "tag": "Skill",
      "components": [
        {"type": "CapsuleCollider", "radius": 0.25, "height": 1.5, "center": [0, 0.75, 0], "trigger": true},
        {"type": "KinematicBody", "velocity": [0, 0, 10], "use_gravity": true}
      ],
      "children": [
        {"name": "Ramp", "position": [0, 0, 5], "components": [
          {"type": "MeshCollider",
           "vertices": [[-1, 0, -1], [1, 0, -1], [1, 0, 1], [-1, 0, 1]], "triangles": [0, 2, 1, 0, 3, 2]}]},
        {"name": "Crate", "position": [0, 0, -5], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
        {"name": "Pilot", "components": [{"type": "CharacterController", "radius": 0.4}, {"type": "SphereCollider", "radius": 3}]}
      ]})";
    World world{WorldOptions{dir.path()}};
    Object& rocket = world.instantiate(*world.resources().load_or_throw<Template>("Rocket"));
    auto* capsule = rocket.get_component<CapsuleCollider>();
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->radius(), 0.25f);
    EXPECT_EQ(capsule->height(), 1.5f);
    EXPECT_EQ(capsule->center(), Vector3(0, 0.75f, 0));
    EXPECT_TRUE(capsule->is_trigger());
    auto* body = rocket.get_component<KinematicBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 10));
    EXPECT_TRUE(body->use_gravity());
    EXPECT_EQ(rocket.find("Crate")->get_component<BoxCollider>()->size(), Vector3(2, 2, 2));
    // Pilot carries two components that both have a radius. The different values, 0.4 and 3, show
    // that each lookup by type finds its own component.
    EXPECT_EQ(rocket.find("Pilot")->get_component<CharacterController>()->radius(), 0.4f);
    EXPECT_EQ(rocket.find("Pilot")->get_component<SphereCollider>()->radius(), 3.0f);

    Physics& physics = Physics::of(world);
    // Ramp is a flat square at y = 0 covering z from 4 to 6, with its triangles wound so that the
    // cross product of their edges points up, towards the ray. Starting at y = 3 gives distance 3.
    // No step is needed before this query.
    auto hit = physics.ray_cast({0, 3, 5}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Ramp");
    EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
    // Pilot's sphere of radius 3 also covers this point. The count of one shows that the parent's
    // layer 8 is not passed on to children whose template names no layer.
    EXPECT_EQ(physics.overlap_sphere({0, 0.5f, 0}, 0.1f, layer_bit(8)).size(),
              1u);  // the capsule on the object's layer
}

}  // namespace
}  // namespace engine
