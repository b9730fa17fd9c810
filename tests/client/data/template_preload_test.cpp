// The start-up warning about missing templates counts and lists each name once.
#include <gtest/gtest.h>

#include "client/data/template_preload.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace GameClient {
namespace {

// Repeated, empty and parent-relative paths all return null here, but they differ in what the
// later report counts.
TEST(TemplatePreload, ReportsEachMissingNameOnce) {
    engine::World world;
    engine::Object& object = world.create_object("Module");
    TemplatePreload preload(object.transform());
    for (const char* path : {"Nope/DropBox", "Nope/DropBox", "Nope/Other", "", "../escape", "Nope/DropBox"})
        EXPECT_EQ(preload.Load(path), nullptr) << path;
    engine::LogCapture cap;
    preload.Report("ItemData");
    // Six failed loads give three names: the three tries of Nope/DropBox collapse into one and the
    // empty path is left out. Names stand in the order in which they first failed.
    EXPECT_TRUE(cap.contains("[Client] ItemData: 3 templates not found: Nope/DropBox Nope/Other ../escape"))
        << (cap.lines().empty() ? "" : cap.lines().front());
}

}  // namespace
}  // namespace GameClient
