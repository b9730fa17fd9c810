/*
 * Checks sprite atlases from the JSON description down to single pixels, both loaded directly from
 * a path and by resource name through a World. The generated atlases are compared with the list of
 * sprites they should hold, while small pages written to temporary folders pin down the row order,
 * duplicate names and failures. A load that fails is expected to log and return null.
 */
#include "engine/ui/sprite_atlas.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/image_io.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_resources.h"
#include "tests/support/test_paths.h"

namespace engine::ui {
namespace {

// The build's atlases, as the game finds them: "atlas" resources of a World.
std::shared_ptr<SpriteAtlas> generated_atlas(const std::string& name) {
    // The World ends with this function, so the returned shared_ptr is what keeps the atlas alive
    // for the caller.
    World world;
    add_ui_resource_types(world);
    return world.resources().load<SpriteAtlas>(name);
}

TEST(SpriteAtlas, GeneratedAtlasesHoldEveryListedSprite) {
    const auto list = nlohmann::json::parse(test::read_file(test::source_dir() / "assets/ui/atlas_sprites.json"));
    for (const auto& entry : list.at("atlases")) {
        const std::string name = entry.at("name");
        auto atlas = generated_atlas(name);
        ASSERT_NE(atlas, nullptr) << name;
        for (const auto& s : entry.at("sprites")) {
            std::string pattern = s.at("name");
            if (!s.contains("ids")) {
                EXPECT_NE(atlas->sprite(pattern), nullptr) << pattern;
                continue;
            }
            for (const auto& id : s["ids"]) {
                std::string n = pattern;
                // String ids go in as they are, since dump() would keep their quotes; numbers
                // become their digits. An entry with ids must have {id} in its name, or find()
                // gives npos and replace() throws.
                n.replace(n.find("{id}"), 4, id.is_string() ? id.get<std::string>() : id.dump());
                EXPECT_NE(atlas->sprite(n), nullptr) << n;
            }
        }
    }
}

TEST(SpriteAtlas, ShapesAreAntiAliasedAndBordersKept) {
    auto atlas = generated_atlas("Atlas_Menu");
    ASSERT_NE(atlas, nullptr);
    const SpritePtr coin = atlas->sprite("Icon_Coin");
    ASSERT_NE(coin, nullptr);
    // Along a row through the curved edge of the round coin, alpha rises through partial values.
    const auto& px = atlas->texture()->pixels();
    const int w = atlas->texture()->width(), h = atlas->texture()->height();
    // Sprite rects count rows from the bottom, so the row is flipped: on a page 8 high, y = 6
    // becomes row 8 - 1 - 6 = 1.
    const int row = h - 1 - int(coin->rect.y + coin->rect.height * 0.2f);  // pixels are stored top row first
    bool partial = false;
    for (int x = int(coin->rect.x); x < int(coin->rect.x + coin->rect.width / 2); ++x) {
        const int a = px[(std::size_t(row) * std::size_t(w) + std::size_t(x)) * 4 + 3];
        // A hard edge would give only 0 or 255. The limits also keep nearly clear and nearly solid
        // pixels from counting as smoothing.
        partial |= a > 20 && a < 235;
    }
    EXPECT_TRUE(partial);
    const int mid = h - 1 - int(coin->rect.y + coin->rect.height / 2);
    EXPECT_EQ(px[(std::size_t(mid) * std::size_t(w) + std::size_t(coin->rect.x + coin->rect.width / 2)) * 4 + 3], 255);
    const SpritePtr panel = atlas->sprite("Panel_Dark");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->border, Vector4(22, 22, 22, 22));
}

TEST(SpriteAtlas, RowsCountFromTheBottomAndTheFirstNameWins) {
    test::TempDir dir;
    Image page{4, 8, std::vector<std::uint8_t>(4 * 8 * 4, 255)};
    ASSERT_TRUE(write_png(dir / "A.png", page));
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // load() reads it.
    std::ofstream(dir / "A.json") << R"({"name": "A", "texture": "A.png", "sprites": [
        {"name": "top", "rect": [0, 0, 4, 2], "border": [1, 0, 1, 0]},
        {"name": "top", "rect": [0, 6, 4, 2]}]})";
    auto atlas = SpriteAtlas::load(dir / "A.json");
    ASSERT_NE(atlas, nullptr);
    const SpritePtr s = atlas->sprite("top");
    // The JSON counts from the top and the loaded rect from the bottom: 8 - 0 - 2 = 6. The second
    // entry would have given y = 0.
    EXPECT_EQ(s->rect, (Rect{0, 6, 4, 2}));  // the first entry: the top two rows of the page
    // Rows 6 to 8 of 8 make v start at 6 / 8 = 0.75 with a height of 2 / 8 = 0.25.
    EXPECT_EQ(s->frame().uv, (Rect{0, 0.75f, 1, 0.25f}));
    // The duplicate stays in the list; only lookup by name passes over it.
    EXPECT_EQ(atlas->sprites().size(), 2u);
}

TEST(SpriteAtlas, BadFilesAreLoggedAndGiveNothing) {
    test::TempDir dir;
    std::ofstream(dir / "B.json") << R"({"name": "B", "texture": "../../etc/missing.png", "sprites": []})";
    std::ofstream(dir / "C.json") << "{not json";
    LogCapture cap;
    EXPECT_EQ(SpriteAtlas::load(dir / "B.json"), nullptr);
    EXPECT_EQ(SpriteAtlas::load(dir / "C.json"), nullptr);
    EXPECT_EQ(SpriteAtlas::load(dir / "none.json"), nullptr);
    EXPECT_TRUE(cap.contains("bad atlas"));
    EXPECT_EQ(generated_atlas("No_Such_Atlas"), nullptr);
}

// Atlases and fonts are resources: found under the resources folder (a language
// folder like any other path), broken ones logged and answered with nothing.
TEST(UiResources, AtlasesAndFontsLoadByResourceName) {
    test::TempDir dir;
    Image page{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)};
    std::filesystem::create_directories(dir / "resources/zh");
    ASSERT_TRUE(write_png(dir / "resources/zh/Atlas_Test.png", page));
    test::write_file(dir / "resources/zh/Atlas_Test.atlas.json",
                     R"({"texture": "Atlas_Test.png", "sprites": [{"name": "Dot", "rect": [0, 0, 2, 2]}]})");
    test::write_file(dir / "resources/Broken.atlas.json", R"({"texture": "gone.png", "sprites": []})");
    // copy_file throws if the source is absent, so this test needs the DejaVu font installed at
    // this path.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir / "resources/zh/Body.ttf");
    test::write_file(dir / "resources/NotAFont.ttf", "text");

    World world{WorldOptions{dir.path()}};
    add_ui_resource_types(world);
    add_ui_resource_types(world);  // once only
    const auto atlas = world.resources().load<SpriteAtlas>("zh/Atlas_Test");
    ASSERT_NE(atlas, nullptr);
    // The description has no name of its own, so the atlas takes the file's, without folder or
    // extension.
    EXPECT_EQ(atlas->name(), "Atlas_Test");
    ASSERT_NE(atlas->sprite("Dot"), nullptr);
    EXPECT_EQ(atlas->texture()->width(), 4);
    const auto font = world.resources().load<Font>("zh/Body");
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->glyph(U'A', 16).advance, 0.0f);

    // Capturing starts after the good loads, so the messages checked below come from the failing
    // ones.
    LogCapture cap;
    EXPECT_EQ(world.resources().load<SpriteAtlas>("Broken"), nullptr);
    EXPECT_EQ(world.resources().load<Font>("NotAFont"), nullptr);
    EXPECT_EQ(world.resources().load<SpriteAtlas>("Atlas_Test"), nullptr);  // only in the zh folder
    EXPECT_TRUE(cap.contains("not a sprite atlas")) << (cap.lines().empty() ? "" : cap.lines().front());
    EXPECT_TRUE(cap.contains("not a font file"));
}

}  // namespace
}  // namespace engine::ui
