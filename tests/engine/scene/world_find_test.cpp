// World lookups by name, path and tag see active objects only: an inactive object,
// or one under an inactive parent, is not found, and an active one of the same
// name behind it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        {"Door", &shown},                          // the active one of two
        {"/Door", &shown},      {"Off", nullptr},  // inactive root
        {"Off/Child", nullptr},                    // under an inactive root
        {"On/Child", nullptr},                     // inactive child of an active root
        {"Child", nullptr},                        // neither Child is active in the hierarchy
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

struct Lamp : Component {};
struct Spot : Lamp {};

std::vector<std::string> names_of(const std::vector<Lamp*>& lamps) {
    std::vector<std::string> out;
    for (const Lamp* l : lamps) out.push_back(l->name());
    return out;
}

// The kind list gives what a search of every object would (active and enabled
// components of the kind, derived kinds included, in creation order), through
// enables, deactivations, destroys and objects made after the list started.
TEST(WorldFind, LiveComponentsFollowEnableAndDisable) {
    World world;
    Object& a = world.create_object("A");
    Lamp& la = a.add_component<Lamp>();
    Object& parent = world.create_object("P");
    Object& b = world.create_object("B", &parent.transform());
    b.add_component<Spot>();
    const auto searched = [&] {
        std::vector<Lamp*> out;
        for (Lamp* l : world.find_components<Lamp>(true))
            if (l->is_active_and_enabled()) out.push_back(l);
        return names_of(out);
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names_of(world.live_components<Lamp>()), (Names{"A", "B"}));

    la.set_enabled(false);
    EXPECT_EQ(names_of(world.live_components<Lamp>()), (Names{"B"}));
    Object& c = world.create_object("C");
    c.add_component<Lamp>();
    la.set_enabled(true);  // back in its creation place, not last
    EXPECT_EQ(names_of(world.live_components<Lamp>()), (Names{"A", "B", "C"}));
    EXPECT_EQ(names_of(world.live_components<Lamp>()), searched());

    parent.set_active(false);
    EXPECT_EQ(names_of(world.live_components<Lamp>()), (Names{"A", "C"}));
    parent.set_active(true);
    a.destroy();
    world.step(1.0f / 60.0f);
    EXPECT_EQ(names_of(world.live_components<Lamp>()), (Names{"B", "C"}));
    EXPECT_EQ(names_of(world.live_components<Lamp>()), searched());
    ASSERT_EQ(world.live_components<Spot>().size(), 1u);
    EXPECT_EQ(world.live_components<Spot>()[0]->name(), "B");
}

}  // namespace
}  // namespace engine
