// What a camera asks the device to draw, checked on the recording device.
#include "engine/render/render_pass.h"

#include <gtest/gtest.h>

#include "engine/render/primitives.h"
#include "engine/render/recording_device.h"

namespace {

using engine::Material;
using engine::RenderItem;

// The context is built from the device, so device must stay declared before ctx: members are
// constructed in declaration order. The view's target size and the frame size must agree, since
// the tests work out viewports in pixels from 200 x 100.
class RenderPassTest : public ::testing::Test {
protected:
    RenderPassTest() : ctx(device) {
        pass.view.target_width = 200;
        pass.view.target_height = 100;
        device.begin_frame(200, 100);
    }
    // The item holds plain pointers to the mesh and the material, so the material passed in must
    // outlive the render_camera call. Model matrix and sort position are set from the same point;
    // sorting looks at the latter.
    RenderItem item(const Material& m, engine::Vector3 at) {
        RenderItem i;
        i.mesh = engine::primitive(engine::PrimitiveType::Box).get();
        i.material = &m;
        i.model = engine::Matrix4x4::translation(at);
        i.sort_position = at;
        return i;
    }
    std::vector<std::string> drawn_materials() const {
        std::vector<std::string> out;
        for (const auto& d : device.draws()) out.push_back(d.material);
        return out;
    }

    engine::RecordingDevice device;
    engine::RenderContext ctx;
    engine::CameraPass pass;
};

TEST_F(RenderPassTest, OpaqueFirstThenTransparentBackToFront) {
    Material opaque_far("Unlit/Color", "opaque far"), opaque_near("Unlit/Color", "opaque near");
    Material glass_near("Unlit/Transparent", "glass near"), glass_mid("Unlit/Transparent", "glass mid"),
        glass_far("Unlit/Transparent", "glass far");
    Material overlay("Unlit/Color", "overlay");
    // The overlay uses the same shader as the opaque items and sits at depth 1, yet draws last:
    // the render queue outranks both shader and depth.
    overlay.set_render_queue(engine::render_queue::overlay);
    engine::render_camera(ctx, pass,
                          {item(overlay, {0, 0, 1}), item(glass_near, {0, 0, 2}), item(opaque_far, {0, 0, 50}),
                           item(glass_far, {3, 0, 30}), item(opaque_near, {0, 0, 1}), item(glass_mid, {-4, 1, 10})});
    EXPECT_EQ(drawn_materials(), (std::vector<std::string>{"opaque near", "opaque far", "glass far", "glass mid",
                                                           "glass near", "overlay"}));
}

// Opaque items draw nearest first, so hidden pixels fail the depth test before
// shading; at equal depth the sorting order, then the list order, decide.
TEST_F(RenderPassTest, OpaqueItemsDrawNearestFirst) {
    Material far("Unlit/Color", "far"), mid("Unlit/Color", "mid"), near("Unlit/Color", "near");
    Material first("Unlit/Color", "first"), second("Unlit/Color", "second"), later("Unlit/Color", "later");
    RenderItem late = item(later, {0, 0, 20});
    // Four items share depth 20. Although this one comes before the other three in the list, its
    // sorting order of 1 puts it after them; they have equal order and keep their list order,
    // whatever their x.
    late.sorting_order = 1;
    engine::render_camera(ctx, pass,
                          {item(far, {0, 0, 30}), late, item(mid, {5, 0, 20}), item(near, {-3, 2, 4}),
                           item(first, {0, 0, 20}), item(second, {1, 0, 20})});
    EXPECT_EQ(drawn_materials(), (std::vector<std::string>{"near", "mid", "first", "second", "later", "far"}));
}

TEST_F(RenderPassTest, SortingUsesDepthAlongTheViewNotDistance) {
    Material a("Unlit/Transparent", "wide"), b("Unlit/Transparent", "deep");
    // "wide" is farther by distance but nearer along the view direction.
    engine::render_camera(ctx, pass, {item(a, {40, 0, 5}), item(b, {0, 0, 10})});
    // From the origin the distances are about 40.3 and 10, but the depths along the view are 5 and
    // 10. Back to front by depth, "deep" comes first; sorting by distance would swap the two.
    EXPECT_EQ(drawn_materials(), (std::vector<std::string>{"deep", "wide"}));
}

TEST_F(RenderPassTest, ClearsTheViewportAndPassesMatrices) {
    // Viewports are fractions of the target: x = 0.5 x 200 = 100, width 0.5 x 200 = 100, and the
    // full height of 100.
    pass.view.lens.viewport = engine::Rect(0.5f, 0, 0.5f, 1);
    pass.view.position = {0, 1, -5};
    Material m("Unlit/Color", "m");
    engine::render_camera(ctx, pass, {item(m, {0, 0, 3})});
    ASSERT_EQ(device.clears().size(), 1u);
    EXPECT_EQ(device.clears()[0].viewport, (engine::RectInt{100, 0, 100, 100}));
    EXPECT_TRUE(device.clears()[0].depth);
    ASSERT_EQ(device.draws().size(), 1u);
    const auto& d = device.draws()[0];
    EXPECT_EQ(d.model.get_translation(), engine::Vector3(0, 0, 3));
    EXPECT_EQ(d.view, pass.view.view_matrix());
    EXPECT_EQ(d.projection, pass.view.projection_matrix());
    EXPECT_EQ(d.resolved.get_vector("_WorldSpaceCameraPos"), engine::Vector4(0, 1, -5, 1));
}

TEST_F(RenderPassTest, ImageEffectsChainThroughTemporaryTargets) {
    Material m("Unlit/Color", "scene");
    Material grey("Effects/Saturation", "grey");
    Material tint("Effects/ColorMultiply", "tint");
    std::vector<std::pair<const engine::Texture*, const engine::Texture*>> seen;
    // The returned closure refers to `seen` and to the material, both locals of this test, so
    // pass.effects may only run while the test body is active.
    auto effect = [&](const Material& mat) {
        return [&seen, &mat](engine::RenderContext& c, const engine::TexturePtr& src, const engine::TexturePtr& dst) {
            seen.emplace_back(src.get(), dst.get());
            c.blit(src, dst, &mat);
        };
    };
    // The list order is the chain order: the scene goes into the first effect, whose output is the
    // input of the second.
    pass.effects = {effect(grey), effect(tint)};
    pass.view.lens.viewport = engine::Rect(0, 0, 0.5f, 1);
    engine::render_camera(ctx, pass, {item(m, {0, 0, 3})});

    ASSERT_EQ(seen.size(), 2u);
    const engine::Texture* scene = seen[0].first;
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->width(), 100);  // the viewport's size
    EXPECT_TRUE(scene->has_depth());
    EXPECT_EQ(seen[0].second, seen[1].first);
    EXPECT_EQ(seen[1].second, nullptr);  // the last one writes to the back buffer

    const auto draws = device.draws();
    // One draw for the mesh, then one for each effect's blit.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].target, scene);
    EXPECT_EQ(draws[1].material, "grey");
    EXPECT_EQ(draws[1].resolved.get_texture("_MainTex").get(), scene);
    EXPECT_EQ(draws[2].material, "tint");
    EXPECT_EQ(draws[2].target, nullptr);
    // The final blit covers only the camera's part of the back buffer, the left 0.5 x 200 = 100
    // pixels, so the other half is left alone.
    EXPECT_EQ(draws[2].viewport, (engine::RectInt{0, 0, 100, 100}));
    EXPECT_EQ(ctx.pool().in_use_count(), 0u);  // every temporary target went back
}

}  // namespace
