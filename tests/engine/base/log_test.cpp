/*
 * Checks that log captures nest and that the minimum level filters lines. A line goes to the
 * innermost living capture only, and the one around it takes over again when that ends.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureStacksAndRestores) {
    engine::LogCapture outer;
    engine::log::info("[Client] outer");
    {
        engine::LogCapture inner;
        engine::log::warning("[Game] inner");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"[Game] inner"});
        EXPECT_EQ(inner.entries().front().level, engine::LogLevel::Warning);
    }
    engine::log::error("[UI] after");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"[Client] outer", "[UI] after"}));
    EXPECT_EQ(outer.count("[UI]"), 1u);
}

TEST(Log, MinLevelDropsLowerLines) {
    engine::LogCapture cap;
    engine::log::set_min_level(engine::LogLevel::Warning);
    engine::log::info("dropped");
    engine::log::warning("kept");
    // The level is global and outlives the capture, so it must go back to Info or later tests
    // would lose their info lines.
    engine::log::set_min_level(engine::LogLevel::Info);
    EXPECT_EQ(cap.lines(), std::vector<std::string>{"kept"});
}

}  // namespace
