// The render system driven by a World, on the recording device.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/primitives.h"
#include "engine/render/recording_device.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::Vector3;

// A world whose render system draws into a recording device, so a test builds objects, steps the
// world and then reads back the clears and draws. One camera tagged MainCamera stands at z = -10
// and looks along +z, which puts the origin 10 units in front of it.
class SceneRenderTest : public ::testing::Test {
protected:
    // The system is bound in the initialiser list because it is a reference. Members are built in
    // declaration order, so world and device must stay declared above it.
    SceneRenderTest() : system(engine::install_render_system(world, &device)) {
        system.set_screen_size(320, 240);
        engine::Object& cam = world.create_object("Main Camera");
        cam.set_tag("MainCamera");
        camera = &cam.add_component<engine::Camera>();
        cam.transform().set_position({0, 0, -10});
    }
    // The reference returned lets a test swap the mesh, the layer or the scale before the first
    // step. The object's name does not show up in drawn(), which reports the mesh and the
    // material.
    MeshRenderer& box(const char* name, Vector3 at, engine::MaterialPtr m) {
        engine::Object& o = world.create_object(name);
        o.transform().set_position(at);
        auto& r = o.add_component<MeshRenderer>();
        r.set_mesh(engine::primitive(engine::PrimitiveType::Box));
        r.set_shared_material(std::move(m));
        return r;
    }
    // Lists draws as "mesh:material" in the order the device got them. The device keeps the draws
    // of earlier frames, so a test that steps more than once must reset it or filter by frame.
    std::vector<std::string> drawn() const {
        std::vector<std::string> out;
        for (const auto& d : device.draws()) out.push_back(d.mesh_name + ":" + d.material);
        return out;
    }

    engine::World world;
    engine::RecordingDevice device;
    engine::RenderSystem& system;
    engine::Camera* camera = nullptr;
};

// A round primitive far away draws a coarser version of itself; near, all of it.
TEST_F(SceneRenderTest, FarRoundMeshesDrawACoarserLevel) {
    const engine::MeshPtr& sphere = engine::primitive(engine::PrimitiveType::Sphere);
    auto material = std::make_shared<Material>("Lit", "ball");
    MeshRenderer& near = box("near", {0, 0, -8}, material);
    MeshRenderer& far = box("far", {0, 0, 200}, material);
    // Same distance as the one before it, 210 units from the camera, but scaled by 60 below. It
    // then looks as large as an unscaled sphere 210 / 60 = 3.5 units away, so it keeps full
    // detail.
    MeshRenderer& big_far = box("big far", {0, 0, 200}, material);
    near.set_mesh(sphere);
    far.set_mesh(sphere);
    big_far.set_mesh(sphere);
    big_far.transform().set_local_scale({60, 60, 60});
    world.step(1.0f / 60);
    // An ASSERT, because the lines below index the list. The three share one opaque material and
    // come out in creation order: near, far, big far.
    ASSERT_EQ(device.draws().size(), 3u);
    EXPECT_EQ(device.draws()[0].vertex_count, sphere->vertex_count());
    // The first entry of detail_levels() is already a coarser mesh; full detail is the sphere
    // itself.
    EXPECT_EQ(device.draws()[1].vertex_count, sphere->detail_levels().front().mesh->vertex_count());
    EXPECT_EQ(device.draws()[2].vertex_count, sphere->vertex_count()) << "the scale counts";
    // The coarser level is reported under the name of the full mesh, so code that matches draws by
    // mesh name need not know about levels.
    EXPECT_EQ(device.draws()[1].mesh_name, sphere->name());
}

TEST_F(SceneRenderTest, MaterialIsCopiedOnFirstWriteOnly) {
    auto shared = std::make_shared<Material>("Lit", "body");
    shared->set_color(engine::Color::white());
    MeshRenderer& a = box("a", {-2, 0, 0}, shared);
    MeshRenderer& b = box("b", {2, 0, 0}, shared);
    EXPECT_EQ(a.shared_material(), b.shared_material());

    // The first call to material() clones the shared material for this renderer, and later calls
    // return the same clone. Reading shared_material() above made no copy.
    engine::Material* own = a.material();
    ASSERT_TRUE(own);
    EXPECT_EQ(a.material(), own) << "the instance is made once";
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->name(), "body (Instance)");
    own->set_float("_Alpha", 0.5f);
    own->set_color(engine::Color::red());
    EXPECT_FALSE(shared->properties().has("_Alpha"));
    EXPECT_EQ(shared->color(), engine::Color::white());
    // The copy belongs to a alone; b goes on using the shared material.
    EXPECT_FALSE(b.has_instance());

    world.step(1.0f / 60);
    ASSERT_EQ(device.draws().size(), 2u);
    const auto& da = device.draws()[0];
    const auto& db = device.draws()[1];
    EXPECT_EQ(da.material, "body (Instance)");
    // The resolved values are the material's own laid over the shader's defaults. Here 0.5 comes
    // from the instance, while the other draw, which sets no _Alpha, falls back to 1.
    EXPECT_EQ(da.resolved.get_float("_Alpha"), 0.5f);
    EXPECT_EQ(da.resolved.get_color("_Color"), engine::Color::red());
    EXPECT_EQ(db.material, "body");
    EXPECT_EQ(db.resolved.get_float("_Alpha"), 1.0f);  // the shader's default

    // Assigning a shared material again drops the instance.
    a.set_shared_material(shared);
    EXPECT_FALSE(a.has_instance());
    EXPECT_EQ(a.shared_material(), shared);
}

TEST_F(SceneRenderTest, TransparentRenderersDrawBackToFrontAfterOpaque) {
    auto glass = std::make_shared<Material>("Unlit/Transparent", "glass");
    auto solid = std::make_shared<Material>("Lit", "solid");
    // The glass boxes are created in the order -5, 10, 0, which is neither the expected order nor
    // its reverse, so creation order cannot pass for sorting.
    box("near glass", {0, 0, -5}, glass);
    box("solid", {0, 0, 20}, solid);
    box("far glass", {0, 0, 10}, glass);
    box("mid glass", {1, 0, 0}, glass);
    world.step(1.0f / 60);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Box:solid", "Box:glass", "Box:glass", "Box:glass"}));
    // The three glass draws have identical names, so their z positions tell them apart. From the
    // camera at -10 they are 20, 10 and 5 units away, farthest first, after the solid one.
    std::vector<float> z;
    for (const auto& d : device.draws()) z.push_back(d.model.get_translation().z);
    EXPECT_EQ(z, (std::vector<float>{20, 10, 0, -5}));

    // Turn the camera round: the order reverses.
    device.reset();
    // From z = 30, looking back along -z, the glass at -5, 0 and 10 is 35, 30 and 20 units away.
    // The solid box still comes first, although it is now the nearest.
    camera->transform().set_position({0, 0, 30});
    camera->transform().set_rotation(engine::Quaternion::euler(0, 180, 0));
    world.step(1.0f / 60);
    z.clear();
    for (const auto& d : device.draws()) z.push_back(d.model.get_translation().z);
    EXPECT_EQ(z, (std::vector<float>{20, -5, 0, 10}));
}

TEST_F(SceneRenderTest, CamerasDrawInDepthOrderAndRespectLayers) {
    engine::Object& second = world.create_object("overlay camera");
    auto& cam2 = second.add_component<engine::Camera>();
    cam2.set_depth(-1);  // drawn first
    cam2.set_clear_mode(engine::ClearMode::DepthOnly);
    // Bit 5 alone, so this camera skips the box left on its default layer.
    cam2.set_culling_mask(1u << 5);
    MeshRenderer& r = box("only main", {0, 0, 0}, std::make_shared<Material>("Lit", "m"));
    (void)r;
    MeshRenderer& hud = box("layer 5", {0, 0, 0}, std::make_shared<Material>("Lit", "hud"));
    // The main camera's mask is untouched and takes in layer 5 as well, so this box is drawn
    // twice, once per camera.
    hud.object().set_layer(5);
    world.step(1.0f / 60);
    ASSERT_EQ(device.clears().size(), 2u);
    // A depth-only clear carries no colour, which tells the two cameras' clears apart.
    EXPECT_FALSE(device.clears()[0].color.has_value());  // the depth-only camera first
    EXPECT_TRUE(device.clears()[1].color.has_value());
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Box:hud", "Box:m", "Box:hud"}));
}

// A camera drawing into a texture that a screen camera (or the UI after it)
// shows must be drawn first, whatever the depths say; targets keep depth order.
TEST_F(SceneRenderTest, TextureCamerasDrawBeforeScreenCamerasInDepthOrder) {
    // Lower than both previews, so sorting by depth alone would draw the screen camera first.
    camera->set_depth(-5);
    // Adds a camera that draws into its own 64 by 32 texture, from the same place as the main
    // camera so that it sees the model too.
    auto add_preview = [&](const char* name, float depth) {
        engine::Object& o = world.create_object(name);
        auto& c = o.add_component<engine::Camera>();
        c.set_depth(depth);
        c.set_target_texture(engine::Texture::render_target(64, 32, true, name));
        o.transform().set_position({0, 0, -10});
        return &c;
    };
    // Created in the reverse of their depth order, so the expected "a" before "b" can come only
    // from the depths 1 and 3.
    add_preview("preview b", 3);
    add_preview("preview a", 1);
    box("model", {0, 0, 0}, std::make_shared<Material>("Lit", "m"));
    world.step(1.0f / 60);
    std::vector<std::string> targets;
    // A draw to the screen has an empty target name.
    for (const auto& d : device.draws()) targets.push_back(d.target_name.empty() ? "screen" : d.target_name);
    EXPECT_EQ(targets, (std::vector<std::string>{"preview a", "preview b", "screen"}));
    ASSERT_EQ(device.draws().size(), 3u);
    EXPECT_EQ(device.draws()[0].viewport.width, 64) << "a texture camera draws at the texture's size";
    EXPECT_EQ(device.draws()[0].viewport.height, 32);
}

TEST_F(SceneRenderTest, MainCameraConvertsPointsAtTheScreenSize) {
    EXPECT_EQ(engine::Camera::main(world), camera);
    // The origin is straight ahead, so it lands in the middle of the 320 by 240 screen, at 160 and
    // 120. The z of the result is the distance in front of the camera, not a 0 to 1 depth.
    const Vector3 s = camera->world_to_screen_point({0, 0, 0});
    EXPECT_NEAR(s.x, 160, 1e-3f);
    EXPECT_NEAR(s.y, 120, 1e-3f);
    EXPECT_NEAR(s.z, 10, 1e-4f);
}

TEST_F(SceneRenderTest, ParticlesSimulateInTheFrameLoopWithoutADevice) {
    engine::World headless;
    // With a null device nothing is drawn, but the particle step still has to be scheduled.
    engine::install_render_system(headless, nullptr);
    engine::Object& o = headless.create_object("sparks");
    auto& ps = o.add_component<engine::ParticleSystem>();
    ps.settings().rate_over_time = 20;
    ps.settings().start_lifetime = 10;
    // Five particles at time 0, plus 20 a second over 30 steps of 1/30 s, make 25. The lifetime of
    // 10 s outlasts the whole 2 s run, so none expire and the count is exact.
    ps.settings().bursts = {{0, 5, 1, 0.01f}};
    for (int i = 0; i < 30; ++i) headless.step(1.0f / 30);
    EXPECT_EQ(ps.particle_count(), 25u);
    // Stopping ends emission but leaves live particles alone: another second adds none and removes
    // none.
    ps.stop();
    for (int i = 0; i < 30; ++i) headless.step(1.0f / 30);
    EXPECT_EQ(ps.particle_count(), 25u);
}

TEST_F(SceneRenderTest, ParticlesTrailsAndLinesBuildMeshesForTheCamera) {
    auto additive = std::make_shared<Material>("Particles/Additive", "sparks");
    engine::Object& o = world.create_object("fx");
    auto& ps = o.add_component<engine::ParticleSystem>();
    ps.set_shared_material(additive);
    // No steady emission, so the burst of 3 is the whole count.
    ps.settings().rate_over_time = 0;
    ps.settings().bursts = {{0, 3, 1, 0.01f}};
    auto& trail = world.create_object("trail").add_component<engine::TrailRenderer>();
    trail.set_shared_material(additive);
    // Shorter than the 1 unit moved per step, so each new position adds a point: x = 0 to 4 gives
    // five.
    trail.min_vertex_distance = 0.5f;
    auto& line = world.create_object("line").add_component<engine::LineRenderer>();
    line.set_shared_material(additive);
    line.positions = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
    for (int i = 0; i < 5; ++i) {
        trail.transform().set_position({static_cast<float>(i), 0, 0});
        world.step(0.1f);
    }
    EXPECT_EQ(trail.points().size(), 5u);
    std::map<std::string, std::size_t> verts;
    // Keeps the last frame's draws; earlier frames had shorter trails and would mix in.
    for (const auto& d : device.draws())
        if (d.frame == device.frames()) verts[d.mesh_name] = d.vertex_count;
    EXPECT_EQ(verts["particles"], 12u);  // 3 quads
    EXPECT_EQ(verts["trail"], 10u);      // head plus four older points, two vertices each
    EXPECT_EQ(verts["line"], 6u);

    // Points older than the trail's lifetime go.
    trail.lifetime = 0.25f;
    // Points are laid 0.1 s apart, so after this step those aged 0.1 and 0.2 s may remain and the
    // one aged 0.3 s is past the 0.25 s limit. With the head that is at most three.
    world.step(0.1f);
    EXPECT_LE(trail.points().size(), 3u);
}

TEST_F(SceneRenderTest, ShakeJoltsTheViewNotTheTransformThenEnds) {
    auto& shaker = camera->object().add_component<engine::CameraShaker>();
    int done = 0;
    engine::ShakeParams p;
    p.count = 2;
    p.speed = 10;  // 0.1 s per kick
    p.distance = 1;
    // Returns how many shakers were started, one here.
    EXPECT_EQ(engine::CameraShaker::shake_all(world, p, [&] { ++done; }), 1);
    world.step(0.025f);  // a quarter into the first kick: the largest offset
    EXPECT_TRUE(shaker.shaking());
    EXPECT_GT(shaker.position_offset().length(), 0.5f);
    // The offset goes into the view and not into the transform, so code that moves the camera
    // during a shake does not pick it up.
    EXPECT_EQ(camera->transform().position(), Vector3(0, 0, -10));
    EXPECT_NE(camera->view().position, Vector3(0, 0, -10));
    // Two kicks of 0.1 s last 0.2 s. Eight more steps bring the total to 0.225 s, past the end, so
    // the callback has run and the offset is gone.
    for (int i = 0; i < 8; ++i) world.step(0.025f);
    EXPECT_FALSE(shaker.shaking());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(camera->view().position, Vector3(0, 0, -10));
}

TEST_F(SceneRenderTest, QueuedMeshDrawsOnceInCamerasOfItsLayer) {
    engine::Material m("Unlit/Color", "queued");
    const engine::MeshPtr quad = engine::make_quad();
    system.draw_mesh(*quad, m, engine::Matrix4x4::identity(), 0);
    // Layer 3 is outside the mask of 1 set below, which admits layer 0 alone, so this one is not
    // drawn.
    system.draw_mesh(*quad, m, engine::Matrix4x4::identity(), 3);
    camera->set_culling_mask(1u);
    world.step(1.0f / 60);
    // The second step shows that the queue lasts one frame: a mesh must be queued again to be
    // drawn again.
    world.step(1.0f / 60);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Quad:queued"}));
}

}  // namespace
