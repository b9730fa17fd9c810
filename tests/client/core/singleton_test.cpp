/*
 * Checks that Ins() gives the latest instance added, that destroying an earlier one leaves it
 * alone, and that destroying the recorded one leaves null. The world is stepped after each
 * destroy() before Ins() is read.
 */
#include <gtest/gtest.h>

#include "client/core/singleton.h"
#include "engine/scene/world.h"

namespace {

class Service : public Singleton<Service> {};

TEST(SingletonTest, TheLatestInstanceUntilItIsDestroyed) {
    engine::World world;
    EXPECT_EQ(Service::Ins(), nullptr);
    Service& first = world.create_object("A").add_component<Service>();
    EXPECT_EQ(Service::Ins(), &first);
    Service& second = world.create_object("B").add_component<Service>();
    EXPECT_EQ(Service::Ins(), &second);
    // Destroying one that is not recorded changes nothing.
    first.object().destroy();
    world.step(1.0f / 60);
    EXPECT_EQ(Service::Ins(), &second);
    second.object().destroy();
    world.step(1.0f / 60);
    EXPECT_EQ(Service::Ins(), nullptr);
}

}  // namespace
