/*
 * Checks that a palette loaded from the asset file equals a default-constructed one, that kinds
 * differ in colour, and that parsing overlays partial JSON on the defaults.
 */
#include "engine/render/palette.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/support/test_paths.h"

namespace {

// The shipped file and the built-in fallback agree, so a missing file changes nothing.
TEST(Palette, ShippedFileMatchesBuiltIn) {
    const auto file = engine::Palette::load(test::source_dir() / "assets" / "render" / "palette.json");
    ASSERT_TRUE(file);
    const engine::Palette builtin;
    // Floor is the upper bound, so a kind numbered above it is compared only once this bound
    // moves.
    for (int k = 0; k <= static_cast<int>(engine::PaletteKind::Floor); ++k) {
        const auto kind = static_cast<engine::PaletteKind>(k);
        EXPECT_EQ(file->entry(kind).color.to_hex(), builtin.entry(kind).color.to_hex()) << k;
        EXPECT_EQ(file->entry(kind).primitive, builtin.entry(kind).primitive) << k;
        EXPECT_EQ(file->entry(kind).scale, builtin.entry(kind).scale) << k;
    }
    for (int t = 0; t < 4; ++t) EXPECT_EQ(file->team_color(t), builtin.team_color(t));
}

TEST(Palette, KindsAreDistinctAndTeamsWrap) {
    const engine::Palette& p = engine::Palette::shared();
    for (int a = 0; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b)
            EXPECT_NE(p.entry(static_cast<engine::PaletteKind>(a)).color,
                      p.entry(static_cast<engine::PaletteKind>(b)).color);
    EXPECT_EQ(p.team_color(4), p.team_color(0));
    // Wrapping works below zero too: -1 gives team 3, whereas a plain C++ remainder of -1 by 4
    // would stay -1.
    EXPECT_EQ(p.team_color(-1), p.team_color(3));
}

TEST(Palette, PartialFileKeepsOtherValuesAndBadFileIsRejected) {
    const auto p = engine::Palette::parse(R"({"kinds": {"boss": {"color": "#000000"}}})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->entry(engine::PaletteKind::Boss).color, engine::Color(0, 0, 0, 1));
    // The JSON names only a colour, so Capsule here comes from the defaults.
    EXPECT_EQ(p->entry(engine::PaletteKind::Boss).primitive, engine::PrimitiveType::Capsule);
    EXPECT_EQ(p->entry(engine::PaletteKind::Hero).color, engine::Palette().entry(engine::PaletteKind::Hero).color);
    engine::LogCapture cap;
    EXPECT_FALSE(engine::Palette::parse(R"({"kinds": {"dragon": {}}})"));
    EXPECT_FALSE(engine::Palette::parse(R"({"kinds": {"hero": {"color": "blue"}}})"));
    // One line per rejected text: the first has an unknown kind, the second a colour that is not
    // hex.
    EXPECT_EQ(cap.count("[Render] Bad palette"), 2u);
}

}  // namespace
