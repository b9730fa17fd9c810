// The UI components' default loaders: atlases, sprites and fonts are resources of
// the running World, language-first, with a downloaded override before the
// shipped file, and nothing kept across a language switch.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/bundle/asset_bundle.h"
#include "engine/files/files.h"
#include "engine/render/image_io.h"
#include "engine/render/render_types.h"
#include "engine/scene/world.h"
#include "foundation/localization/localization.h"
#include "foundation/uicomponents/ui_assets.h"
#include "tests/support/test_paths.h"

namespace {

using KorviPlugin::Localization::LanguageEnum;
using KorviPlugin::Localization::Localization;
using KorviPlugin::UI::UIAssets;

std::string atlas_json(const std::string& sprite) {
    return R"({"texture": "Atlas_L.png", "sprites": [{"name": ")" + sprite + R"(", "rect": [0, 0, 2, 2]}]})";
}

TEST(UIAssetsDefaults, LanguageFirstOverridesFirstAndNothingKeptAcrossASwitch) {
    test::TempDir assets, data;
    const engine::Image page{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)};
    std::filesystem::create_directories(assets / "resources/zh/UI");
    std::filesystem::create_directories(assets / "resources/UI");
    ASSERT_TRUE(engine::write_png(assets / "resources/Atlas_L.png", page));
    ASSERT_TRUE(engine::write_png(assets / "resources/zh/Atlas_L.png", page));
    ASSERT_TRUE(engine::write_png(assets / "resources/UI/Badge.png", page));
    test::write_file(assets / "resources/Atlas_L.atlas.json", atlas_json("Shipped"));
    test::write_file(assets / "resources/zh/Atlas_L.atlas.json", atlas_json("Chinese"));
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", assets / "resources/zh/UI/Body.ttf");
    // A downloaded override of the plain atlas (its page is the shipped texture of that name).
    engine::BundleWriter bundle;
    bundle.add_asset("Atlas_L", "atlas", atlas_json("Downloaded"));
    test::write_file(data / "Update/Atlas_L", bundle.finish());

    engine::files::set_persistent_data_path(data.path());
    {
        engine::World world{engine::WorldOptions{assets.path()}};
        engine::add_render_resource_types(world.resources());
        UIAssets& ui = UIAssets::current();

        Localization::Init(LanguageEnum::zh);
        auto zh = ui.load_atlas("Atlas_L");
        ASSERT_NE(zh, nullptr);
        EXPECT_NE(zh->GetSprite("Chinese"), nullptr);
        EXPECT_NE(ui.load_sprite("Atlas_L/Chinese"), nullptr);
        EXPECT_NE(ui.load_font("UI/Body"), nullptr);

        Localization::Init(LanguageEnum::en);  // no en folder: the plain path, where the override wins
        auto en = ui.load_atlas("Atlas_L");
        ASSERT_NE(en, nullptr);
        EXPECT_NE(en->GetSprite("Downloaded"), nullptr);
        EXPECT_EQ(en->GetSprite("Chinese"), nullptr);
        EXPECT_EQ(ui.load_font("UI/Body"), nullptr);
        EXPECT_NE(ui.load_font("Default"), nullptr);
        EXPECT_EQ(ui.load_atlas("../Atlas_L"), nullptr);
        EXPECT_EQ(ui.load_sprite("Atlas_L/NoSuchSprite"), nullptr);
        // A whole image resource is a sprite too.
        auto whole = ui.load_sprite("UI/Badge");
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(whole->size(), engine::Vector2(4, 4));
    }
    engine::files::set_persistent_data_path({});
}

}  // namespace
