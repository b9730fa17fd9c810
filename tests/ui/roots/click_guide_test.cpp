// The click guide of the help root with the shipped overlays: the guide ring
// over the spot and the spotlight darkening the screen around it.
#include <gtest/gtest.h>

#include "app/registry.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "level/story/dark_hole.h"
#include "tests/support/test_paths.h"
#include "ui/roots/help_root_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

// Builds a bare help root in a fresh world for each test: a canvas, the screen stack with an
// orthographic camera, and the help root stretched over the canvas.
class ClickGuide : public ::testing::Test {
public:
    ClickGuide() {
        game_app::register_game_types();
        game_app::connect_layers();
        engine::WorldOptions options{test::source_dir() / "assets"};
        options.generated_root = test::generated_dir();
        world = std::make_unique<engine::World>(options);
        // The screen size fixes the pixel numbers expected below, so another size here means
        // recomputing them all.
        engine::install_render_system(*world, nullptr).set_screen_size(1280, 720);
        engine::ui::UISystem::of(*world);
        engine::Object& ui = world->create_object_with_transform<engine::ui::RectTransform>("UI");
        ui.add_component<engine::ui::Canvas>();
        stack = &ui.add_component<MainUIController>();
        engine::Object& cam = world->create_object("UICamera", &ui.transform());
        camera = &cam.add_component<engine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographic_size(3.6f);
        stack->UICamera = camera;
        engine::Object& root = world->create_object_with_transform<engine::ui::RectTransform>("HelpRoot", &ui.transform());
        // The cast holds because the object was created with a RectTransform one line up.
        static_cast<engine::ui::RectTransform&>(root.transform()).stretch();
        helps = &root.add_component<HelpRootController>();
        world->step(1.0f / 60);
    }

    // The lookup is static and does not go through helps, so it yields null when no such overlay
    // exists.
    engine::Object* Overlay(HelpName name) const { return HelpRootController::Overlay(name); }

    // Owns every object of the scene; the raw pointers below point into it and are valid only as
    // long as it lives.
    std::unique_ptr<engine::World> world;
    MainUIController* stack = nullptr;
    engine::Camera* camera = nullptr;
    HelpRootController* helps = nullptr;
};

void ExpectNear(engine::Vector2 a, engine::Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

// Measures one window twice, in the mask's own mesh and in the mesh the canvas draws, and holds
// both against the ring's screen rectangle.
TEST_F(ClickGuide, TheSpotlightsWindowSitsOnTheGuideRing) {
    helps->ShowClickGuide(-300, 120, 90);
    world->step(1.0f / 60);
    engine::Object* ring = Overlay(HelpName::TouchArea);
    engine::Object* spot = Overlay(HelpName::DarkHole);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(ring->active_in_hierarchy());
    EXPECT_TRUE(spot->active_in_hierarchy());
    // Drawn under the ring.
    EXPECT_LT(spot->transform().sibling_index(), ring->transform().sibling_index());

    auto* hole = spot->get_component<Games::DarkHole>();
    ASSERT_NE(hole, nullptr);
    ASSERT_EQ(Games::DarkHole::ins(), hole);
    // The window in screen pixels, from the mask's units.
    const auto pixels = [&](engine::Vector3 v) {
        // The mask is centred on zero and cornerScreen is its full extent: x = -cornerScreen.x / 2
        // gives 0 and x = +cornerScreen.x / 2 gives 1280.
        return engine::Vector2((v.x / hole->cornerScreen.x + 0.5f) * 1280, (v.y / hole->cornerScreen.y + 0.5f) * 720);
    };
    const engine::Rect target = engine::ui::screen_rect(*dynamic_cast<engine::ui::RectTransform*>(&ring->transform()));
    // The ring: 90 canvas units at (-300, 120) from the centre, the canvas
    // scaled 720/1080 onto the screen.
    EXPECT_NEAR(target.width, 60, 0.01f);
    // Canvas x -300 times 2/3 is -200 pixels from the centre at 640, so the ring's middle is at
    // 440; for y, 120 becomes 80 and 360 + 80 is also 440.
    EXPECT_NEAR(target.x + target.width / 2, 640 - 200, 0.01f);
    EXPECT_NEAR(target.y + target.height / 2, 360 + 80, 0.01f);
    const auto& v = hole->mesh->positions();
    ASSERT_EQ(v.size(), 12u);
    // Vertices 0 and 2 are opposite corners of the window, 4 and 9 corners of the screen, so a
    // change in the mesh's vertex order breaks these indices.
    ExpectNear(pixels(v[0]), {target.x, target.y});
    ExpectNear(pixels(v[2]), {target.x + target.width, target.y + target.height});
    ExpectNear(pixels(v[4]), {1280, 0});
    ExpectNear(pixels(v[9]), {0, 720});

    // The canvas draws the same band: 12 vertices, the mesh's 8 triangles,
    // the window's corners on the ring's rectangle.
    auto* image = spot->get_component<Games::DarkHoleImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->raycast_target());
    const auto& drawn = image->mesh();
    ASSERT_EQ(drawn.vertex_count(), 12);
    EXPECT_EQ(drawn.index_count(), 24);
    // The canvas's world space is screen pixels.
    const auto screen = [&](int i) {
        // The drawn positions are local to the spotlight object, so its transform has to be
        // applied before they compare with pixels.
        const engine::Vector3 p = spot->transform().transform_point(drawn.vertices()[static_cast<std::size_t>(i)].position);
        return engine::Vector2(p.x, p.y);
    };
    ExpectNear(screen(0), {target.x, target.y});
    ExpectNear(screen(2), {target.x + target.width, target.y + target.height});
    ExpectNear(screen(7), {1280, 720});
    // No renderer of its own: the canvas is what shows it.
    EXPECT_EQ(spot->get_component<engine::MeshRenderer>(), nullptr);
}

// No frame runs between the two calls, so the switch must take effect at once. The overlays are
// still found afterwards: they are switched off, not destroyed.
TEST_F(ClickGuide, AnotherHelpPutsTheSpotlightAway) {
    helps->ShowClickGuide(0, 0, 50);
    helps->InitHelp(HelpType::Story);
    ASSERT_NE(Overlay(HelpName::DarkHole), nullptr);
    EXPECT_FALSE(Overlay(HelpName::DarkHole)->active_self());
    EXPECT_FALSE(Overlay(HelpName::TouchArea)->active_self());
}

}  // namespace
}  // namespace UI
