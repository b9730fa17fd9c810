// World lookups by name, path and tag see active objects only: an inactive object,
// or one under an inactive parent, is not found, and an active one of the same
// name behind it is.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

TEST(WorldFind, InactiveObjectsAreNotFound) {
    World world;
    Object& hidden = world.create_object("Door");
    hidden.set_tag("Exit");
    hidden.set_active(false);
    Object& shown = world.create_object("Door");
    shown.set_tag("Exit");

    Object& off_root = world.create_object("Off");
    Object& under_off = world.create_object("Child", &off_root.transform());
    off_root.set_active(false);
    Object& on_root = world.create_object("On");
    Object& off_child = world.create_object("Child", &on_root.transform());
    off_child.set_active(false);
    Object& lamp = world.create_object("Lamp", &off_root.transform());
    lamp.set_tag("Light");

    const struct {
        const char* query;
        Object* expected;
    } names[] = {
        {"Door", &shown},        // the active one of two
        {"/Door", &shown},
        {"Off", nullptr},        // inactive root
        {"Off/Child", nullptr},  // under an inactive root
        {"On/Child", nullptr},   // inactive child of an active root
        {"Child", nullptr},      // neither Child is active in the hierarchy
        {"Lamp", nullptr},
    };
    for (const auto& c : names) EXPECT_EQ(world.find(c.query), c.expected) << c.query;
    EXPECT_EQ(world.find_with_tag("Exit"), &shown);
    EXPECT_EQ(world.find_all_with_tag("Exit"), std::vector<Object*>{&shown});
    EXPECT_EQ(world.find_with_tag("Light"), nullptr);

    off_root.set_active(true);
    EXPECT_EQ(world.find("Off/Child"), &under_off);
    EXPECT_EQ(world.find("Lamp"), &lamp);
    EXPECT_EQ(world.find_with_tag("Light"), &lamp);
}

}  // namespace
}  // namespace engine
