// The debug overdraw view: the camera's replacement shader chosen by tag on the
// recording device, and the additive count of layers under the offscreen driver.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/primitives.h"
#include "engine/render/recording_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "level/effects/show_overdraw.h"
#include "tests/engine/render/gl_fixture.h"

namespace {

using engine::Color;
using engine::Vector3;

// A camera at -10 looking along +Z, orthographic 2 x 2 units across the screen.
engine::Camera& make_camera(engine::World& world) {
    engine::Object& o = world.create_object("Main Camera");
    // Quads at z 0 and 1 then lie in front of the camera at distances 10 and 11, so the one at 0
    // is nearer.
    o.transform().set_position({0, 0, -10});
    auto& camera = o.add_component<engine::Camera>();
    camera.set_orthographic(true);
    // The size is half the visible height, so 2 units fill the 64 pixels: 32 pixels per unit.
    camera.set_orthographic_size(1);
    return camera;
}

engine::MeshRenderer& quad(engine::World& world, const char* name, Vector3 at, engine::MaterialPtr m) {
    engine::Object& o = world.create_object(name);
    o.transform().set_position(at);
    auto& r = o.add_component<engine::MeshRenderer>();
    r.set_mesh(engine::primitive(engine::PrimitiveType::Quad));
    r.set_shared_material(std::move(m));
    return r;
}

// Puts the overdraw component on a camera in front of two quads, one with a shader that carries
// the "RenderType" tag and one without. Frames are recorded rather than rendered, so tests can
// read which shader drew what.
class ShowOverdrawTest : public ::testing::Test {
protected:
    // The reference has to be bound here. world and device are declared above system, so both
    // exist by the time the render system is installed.
    ShowOverdrawTest() : system(engine::install_render_system(world, &device)) {
        system.set_screen_size(64, 64);
        camera = &make_camera(world);
        // Red and depth-only differ from the transparent black that the view clears with, so a
        // setting left unrestored would show.
        camera->set_background(Color(1, 0, 0, 1));
        camera->set_clear_mode(engine::ClearMode::DepthOnly);
        overdraw = &camera->object().add_component<Games::QeltShowOverdraw>();
        auto tagged = std::make_shared<engine::Material>("Unlit/Texture", "tagged");
        // Green marks the renderer's own material, so a test can tell whether its values reach the
        // replacement shader.
        tagged->set_color(Color(0, 1, 0, 1));
        quad(world, "tagged", {0, 0, 0}, tagged);
        // A shader without the "RenderType" tag.
        auto plain = std::make_shared<engine::Shader>(
            "Test/Untagged", engine::shaders().find("Unlit/Texture")->passes(), engine::render_queue::geometry);
        quad(world, "untagged", {0, 0, 1}, std::make_shared<engine::Material>(plain, "untagged"));
    }
    // "object:shader" per draw of the last frame.
    std::vector<std::string> frame() {
        // Clears the recording, so the single step below leaves the draws of one frame.
        device.reset();
        world.step(1.0f / 60);
        std::vector<std::string> out;
        // A replaced draw has the replacement shader's name in both halves, since it no longer
        // runs under the renderer's own material.
        for (const auto& d : device.draws()) out.push_back(d.material + ":" + d.shader);
        return out;
    }

    engine::World world;
    engine::RecordingDevice device;
    engine::RenderSystem& system;
    engine::Camera* camera = nullptr;
    Games::QeltShowOverdraw* overdraw = nullptr;
};

TEST_F(ShowOverdrawTest, ReplacesTaggedShadersOnlyWhileEnabled) {
    struct Case {
        const char* name;
        bool enabled;
        bool full;
        std::vector<std::string> draws;
        std::optional<Color> clear;
    };
    // The cases share one component. The last one keeps fullOverdraw set while disabled, so it
    // also shows that the flag alone changes nothing.
    const std::vector<Case> cases = {
        {"with Z", true, false, {"Debug/OverdrawWithZ:Debug/OverdrawWithZ"}, Color(0, 0, 0, 0)},
        {"full overdraw", true, true, {"Debug/OverdrawWithoutZ:Debug/OverdrawWithoutZ"}, Color(0, 0, 0, 0)},
        {"switched off", false, true, {"tagged:Unlit/Texture", "untagged:Test/Untagged"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        overdraw->set_enabled(c.enabled);
        overdraw->fullOverdraw = c.full;
        EXPECT_EQ(frame(), c.draws) << "only the tagged renderer is drawn in the view";
        ASSERT_FALSE(device.clears().empty());
        EXPECT_EQ(device.clears().front().color, c.clear) << "solid transparent black in the view, else depth only";
        // Restored after the frame.
        EXPECT_FALSE(camera->replacement_shader());
        EXPECT_EQ(camera->background(), Color(1, 0, 0, 1));
        EXPECT_EQ(camera->clear_mode(), engine::ClearMode::DepthOnly);
    }
}

TEST_F(ShowOverdrawTest, RemembersTheCameraAndKeepsMaterialValues) {
    // The old camera settings are stored while a frame is drawn, so one has to run before they can
    // be read.
    frame();
    EXPECT_EQ(overdraw->oldColor, Color(1, 0, 0, 1));
    EXPECT_EQ(overdraw->oldClear, engine::ClearMode::DepthOnly);
    ASSERT_EQ(device.draws().size(), 1u);
    const auto& d = device.draws().front();
    EXPECT_EQ(d.resolved.get_color("_Color"), Color(0, 1, 0, 1)) << "the renderer's material values still apply";
    // This is what one layer adds to the screen. The pixel test below relies on these amounts.
    EXPECT_EQ(d.resolved.get_color("_OverdrawColor"), Color(0.1f, 0.04f, 0.02f, 1));
}

TEST_F(ShowOverdrawTest, EmptyTagReplacesEveryMaterialAndResetRestores) {
    // The component would set a replacement shader of its own during the frame, so it is turned
    // off to leave the one set here in force.
    overdraw->set_enabled(false);
    camera->set_replacement_shader(engine::shaders().find("Unlit/Color"), "");
    // With the empty tag the untagged quad is drawn too, where a named tag would have left it out.
    EXPECT_EQ(frame(), (std::vector<std::string>{"Unlit/Color:Unlit/Color", "Unlit/Color:Unlit/Color"}));
    camera->reset_replacement_shader();
    EXPECT_EQ(frame(), (std::vector<std::string>{"tagged:Unlit/Texture", "untagged:Test/Untagged"}));
}

class ShowOverdrawPixelTest : public test::GlTest {
protected:
    void SetUp() override {
        test::GlTest::SetUp();
        if (IsSkipped()) return;
        world = std::make_unique<engine::World>();
        engine::install_render_system(*world, device.get()).set_screen_size(size, size);
        camera = &make_camera(*world);
        overdraw = &camera->object().add_component<Games::QeltShowOverdraw>();
        auto m = std::make_shared<engine::Material>("Unlit/Texture", "quad");
        // Two unit quads half over each other across the middle; the nearer drawn first.
        quad(*world, "near", {-0.25f, 0, 0}, m);
        // A unit quad is 32 pixels wide. The near one covers x from 8 to 40 and the far one from
        // 24 to 56, so they overlap from 24 to 40. Equal placement across the middle lets one row
        // sample all the combinations.
        quad(*world, "far", {0.25f, 0, 1}, m);
    }
    void TearDown() override {
        // Releases the render system before the base fixture takes down the device it points to.
        world.reset();
        test::GlTest::TearDown();
    }
    engine::Image frame(bool full) {
        overdraw->fullOverdraw = full;
        world->step(1.0f / 60);
        return device->read_pixels(nullptr);
    }

    std::unique_ptr<engine::World> world;
    engine::Camera* camera = nullptr;
    Games::QeltShowOverdraw* overdraw = nullptr;
};

TEST_F(ShowOverdrawPixelTest, OverlapCountsTwiceWithoutZ) {
    // x 16: the near quad only; 32: both; 48: the far quad only; 2: neither.
    // Colour only: the back buffer may have no alpha channel.
    const std::array<int, 4> one = {26, 10, 5, 0}, two = {51, 20, 10, 0}, none = {0, 0, 0, 0};
    auto rgb = [](const engine::Image& img, int x) {
        // Row 32 is the middle of the screen. The quads cover rows 16 to 48, so the sample lies
        // well inside them.
        std::array<int, 4> p = pixel(img, x, 32);
        p[3] = 0;
        return p;
    };
    const engine::Image full = frame(true);
    EXPECT_TRUE(test::near_rgba(rgb(full, 16), one));
    EXPECT_TRUE(test::near_rgba(rgb(full, 32), two));
    EXPECT_TRUE(test::near_rgba(rgb(full, 48), one));
    EXPECT_TRUE(test::near_rgba(rgb(full, 2), none));
    // With Z the far quad fails the depth test behind the near one.
    const engine::Image with_z = frame(false);
    // This relies on the near quad being drawn first. In the other order the far quad would pass
    // the depth test before the near one covered it, and the overlap would count two layers.
    EXPECT_TRUE(test::near_rgba(rgb(with_z, 32), one));
    // Here the far quad has nothing in front of it, so it still counts as one layer. This shows
    // that it was rejected per pixel and not left out of the frame.
    EXPECT_TRUE(test::near_rgba(rgb(with_z, 48), one));
}

}  // namespace
