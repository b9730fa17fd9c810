#include "engine/ui/sprite_atlas.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/image_io.h"
#include "tests/support/test_paths.h"

namespace engine::ui {
namespace {

TEST(SpriteAtlas, GeneratedAtlasesHoldEveryListedSprite) {
    const auto list = nlohmann::json::parse(test::read_file(test::source_dir() / "assets/ui/atlas_sprites.json"));
    for (const auto& entry : list.at("atlases")) {
        const std::string name = entry.at("name");
        auto atlas = SpriteAtlas::find(name);
        ASSERT_NE(atlas, nullptr) << name;
        for (const auto& s : entry.at("sprites")) {
            std::string pattern = s.at("name");
            if (!s.contains("ids")) {
                EXPECT_NE(atlas->sprite(pattern), nullptr) << pattern;
                continue;
            }
            for (const auto& id : s["ids"]) {
                std::string n = pattern;
                n.replace(n.find("{id}"), 4, id.is_string() ? id.get<std::string>() : id.dump());
                EXPECT_NE(atlas->sprite(n), nullptr) << n;
            }
        }
    }
}

TEST(SpriteAtlas, ShapesAreAntiAliasedAndBordersKept) {
    auto atlas = SpriteAtlas::find("Atlas_Menu");
    ASSERT_NE(atlas, nullptr);
    const SpritePtr coin = atlas->sprite("Icon_Coin");
    ASSERT_NE(coin, nullptr);
    // Along a row through the curved edge of the round coin, alpha rises through partial values.
    const auto& px = atlas->texture()->pixels();
    const int w = atlas->texture()->width(), h = atlas->texture()->height();
    const int row = h - 1 - int(coin->rect.y + coin->rect.height * 0.2f);  // pixels are stored top row first
    bool partial = false;
    for (int x = int(coin->rect.x); x < int(coin->rect.x + coin->rect.width / 2); ++x) {
        const int a = px[(std::size_t(row) * std::size_t(w) + std::size_t(x)) * 4 + 3];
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
    std::ofstream(dir / "A.json") << R"({"name": "A", "texture": "A.png", "sprites": [
        {"name": "top", "rect": [0, 0, 4, 2], "border": [1, 0, 1, 0]},
        {"name": "top", "rect": [0, 6, 4, 2]}]})";
    auto atlas = SpriteAtlas::load(dir / "A.json");
    ASSERT_NE(atlas, nullptr);
    const SpritePtr s = atlas->sprite("top");
    EXPECT_EQ(s->rect, (Rect{0, 6, 4, 2}));  // the first entry: the top two rows of the page
    EXPECT_EQ(s->frame().uv, (Rect{0, 0.75f, 1, 0.25f}));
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
    EXPECT_EQ(SpriteAtlas::find("No_Such_Atlas"), nullptr);
}

}  // namespace
}  // namespace engine::ui
