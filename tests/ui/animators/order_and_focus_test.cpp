// The order keepers seen where they matter, in what is drawn on top, and the
// first selection of a panel switched on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/recording_device.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"
#include "ui/animators/animators.h"

namespace UI {
namespace {

using engine::ui::testing_support::UiTest;

// Two see-through quads at the same place in front of a camera: the one with
// the higher sorting order is drawn last, over the other.
class RendererOrder : public ::testing::Test {
protected:
    RendererOrder() : render(engine::install_render_system(world, &device)) {
        render.set_screen_size(320, 240);
        engine::Object& eye = world.create_object("Eye");
        eye.transform().set_position({0, 0, -5});
        eye.add_component<engine::Camera>();
    }
    engine::MeshRenderer& Quad(const std::string& name) {
        auto& r = world.create_object(name).add_component<engine::MeshRenderer>();
        r.set_mesh(engine::primitive(engine::PrimitiveType::Quad));
        r.set_shared_material(std::make_shared<engine::Material>("Unlit/Transparent", name));
        return r;
    }
    // The materials drawn in the last frame, in drawing order.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> out;
        for (const auto& d : device.draws())
            if (d.frame == device.frames()) out.push_back(d.material);
        return out;
    }
    void Step() { world.step(1.0f / 60); }

    engine::World world;
    engine::RecordingDevice device;
    engine::RenderSystem& render;
};

TEST_F(RendererOrder, ChangeRenderKeepsItsRendererOnTopEveryFrame) {
    engine::MeshRenderer& glow = Quad("glow");
    Quad("panel");
    Step();
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"glow", "panel"}));
    auto& keeper = world.create_object("Keeper").add_component<ChangeRender>();
    keeper.order = 5;
    keeper.Renderers = {&glow};
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"panel", "glow"}));
    glow.set_sorting_order(0);  // something else resets it between frames
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"panel", "glow"}));
}

TEST_F(RendererOrder, UIDepthOutsideTheInterfaceOrdersEveryRendererBelowIt) {
    engine::MeshRenderer& spark = Quad("spark");
    engine::MeshRenderer& smoke = Quad("smoke");
    smoke.transform().set_parent(&spark.transform());
    Quad("board");
    Step();
    ASSERT_EQ(Drawn(), (std::vector<std::string>{"spark", "smoke", "board"}));
    auto& depth = spark.object().add_component<UIDepth>();
    depth.isUI = false;
    depth.order = 2;
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"board", "spark", "smoke"}));
}

class InterfaceOrder : public UiTest {};

// A panel early in the tree is drawn over a later one once its own canvas sorts above.
TEST_F(InterfaceOrder, UIDepthDrawsItsPanelOverLaterOnes) {
    engine::Object& tip = panel("Tip", {0, 0}, {300, 300});
    engine::Object& board = panel("Board", {0, 0}, {800, 800});
    auto order = ui.draw_order();
    ASSERT_EQ(order.size(), 2u);
    ASSERT_EQ(&order.back().graphic->object(), &board);
    tip.add_component<UIDepth>().order = 3;
    world.step(1.0f / 60);  // started
    order = ui.draw_order();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(&order.front().graphic->object(), &board);
    EXPECT_EQ(&order.back().graphic->object(), &tip);
    EXPECT_EQ(order.back().sort_order, 3);
    EXPECT_EQ(ui.hit_object({960, 540}), &tip);
}

// Switched on, a panel's button is selected and becomes the default of navigation.
TEST_F(InterfaceOrder, SetFirstSelectFocusesItsButtonEachTimeItIsSwitchedOn) {
    engine::Object& left = panel("Left", {-300, 0}, {200, 100});
    auto& leftButton = left.add_component<engine::ui::Button>();
    engine::Object& dialog = node("Dialog", {300, 0}, {400, 400});
    dialog.set_active(false);
    engine::Object& ok = panel("Ok", {0, 0}, {200, 100}, &dialog);
    auto& okButton = ok.add_component<engine::ui::Button>();
    ok.add_component<SetFirstSelect>();
    left.add_component<SetFirstSelect>();
    EXPECT_TRUE(leftButton.is_selected());
    EXPECT_EQ(ui.events().default_selected(), ui.node(left));

    dialog.set_active(true);
    EXPECT_TRUE(okButton.is_selected());
    EXPECT_FALSE(leftButton.is_selected());
    EXPECT_EQ(ui.events().selected(), ui.node(ok));
    EXPECT_EQ(ui.events().default_selected(), ui.node(ok));

    // Shown again later, it takes the focus back.
    leftButton.select();
    dialog.set_active(false);
    dialog.set_active(true);
    EXPECT_TRUE(okButton.is_selected());
    EXPECT_EQ(ui.events().selected(), ui.node(ok));
}

}  // namespace
}  // namespace UI
