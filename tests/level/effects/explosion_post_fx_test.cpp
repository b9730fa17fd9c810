// The explosion post effect: wave slots, wave lifetimes, the grid and what
// the shader is sent, on the recording device.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/recording_device.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/effects/explosion_post_fx.h"

namespace {

using engine::Vector4;
using Fx = Games::MFExplosionPostFX;

// Checks the explosion wave effect from emission to draw call. Emitting a wave takes one of four
// slots, sets its start time and switches the effect on; world steps retire finished waves, free
// their slots and switch the effect off with the last one. Rendering sends the slots' parameters
// to the shader and draws a grid with the camera image, or copies the image if the shader fails. A
// trigger component emits a wave when shown or after a delay. The recording device keeps the
// draws, so they can be inspected without a screen.
class ExplosionPostFxTest : public ::testing::Test {
protected:
    // world is declared before fx and so exists when this initialiser uses it; the world owns the
    // effect, and fx merely refers to it.
    ExplosionPostFxTest() : fx(world.create_object("Main Camera").add_component<Fx>()) {}

    // Slot numbers in the order of the active list, not sorted, so tests can check both which
    // slots are taken and in what order.
    std::vector<int> slots() const {
        std::vector<int> out;
        for (const auto& e : fx.ActiveWaves()) out.push_back(e.m_SlotIdx);
        return out;
    }
    // Steps the world by `seconds` in frames of 0.1 s.
    void run(float seconds) {
        // The added 0.5 rounds instead of cutting off: 2.6f - 2.5f is slightly under 0.1, which
        // would otherwise become 0 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) world.step(0.1f);
    }

    engine::World world;
    Fx& fx;
};

TEST_F(ExplosionPostFxTest, StartsOffWithItsGrid) {
    EXPECT_FALSE(fx.enabled());
    EXPECT_EQ(Fx::ins(), &fx);
    const engine::Mesh* grid = fx.GridMesh();
    ASSERT_TRUE(grid);
    // 30 columns by 25 rows of vertices; the 29 by 24 cells between them take two triangles of
    // three indices each, 29 * 24 * 6 = 4176.
    EXPECT_EQ(grid->vertex_count(), 750u);
    ASSERT_EQ(grid->indices().size(), 4176u);
    // Row 0, column 0: c = 30, d = 1.
    EXPECT_EQ(std::vector<std::uint32_t>(grid->indices().begin(), grid->indices().begin() + 6),
              (std::vector<std::uint32_t>{30, 1, 0, 30, 31, 1}));
    // Index 749, the last vertex, is the far corner of the grid.
    EXPECT_EQ(grid->positions()[29 + 24 * 30], engine::Vector3(1, 1, 0));
    EXPECT_EQ(grid->uvs()[1], engine::Vector2(1.0f / 29, 0));
}

TEST_F(ExplosionPostFxTest, SlotsAreTakenLastFirstAndAFifthWaveIsDropped) {
    // The two sets differ in the fourth value, the duration: 0.2 s ends within the run below, 5 s
    // outlasts the test.
    const Fx::S_WaveParams shortWave(0.3f, 20, 1.4f, 0.2f, 1, 0);
    const Fx::S_WaveParams longWave(0.3f, 20, 1.4f, 5, 1, 0);
    fx.EmitGrenadeExplosionWave({0.5f, 0.5f}, shortWave);
    // With the short wave that makes five for four slots. The short one holds 3, the next three
    // take 2, 1 and 0, and the last is dropped without disturbing them.
    for (int i = 0; i < 4; ++i) fx.EmitGrenadeExplosionWave({0.1f * i, 0.5f}, longWave);
    EXPECT_TRUE(fx.enabled());
    EXPECT_EQ(slots(), (std::vector<int>{3, 2, 1, 0}));
    run(0.3f);
    EXPECT_EQ(slots(), (std::vector<int>{2, 1, 0}));
    fx.EmitGrenadeExplosionWave({0.5f, 0.5f}, longWave);
    // The new wave joins the end of the list although its slot is 3, so list order follows
    // emission, not slot number.
    EXPECT_EQ(slots(), (std::vector<int>{2, 1, 0, 3})) << "the freed slot is reused";
}

TEST_F(ExplosionPostFxTest, WaveLifetimes) {
    struct Case {
        const char* name;
        float delay;
        float last_alive;  // seconds after emission at which it still runs
        float ended;       // and at which it has ended
    };
    const std::vector<Case> cases = {{"default wave", 0, 1.5f, 1.6f}, {"half a second of delay", 0.5f, 2.5f, 2.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fx::S_WaveParams p;
        p.m_Delay = c.delay;
        // Both cases share one world whose clock keeps running, so the start is measured from the
        // moment of emission.
        const float emitted = world.time().time_since_scene_load();
        fx.EmitGrenadeExplosionWave({0.5f, 0.5f}, p);
        ASSERT_EQ(fx.ActiveWaves().size(), 1u);
        EXPECT_FLOAT_EQ(fx.ActiveWaves()[0].m_StartTime, emitted + c.delay);
        run(c.last_alive);
        EXPECT_EQ(fx.ActiveWaves().size(), 1u);
        EXPECT_TRUE(fx.enabled());
        run(c.ended - c.last_alive);
        EXPECT_TRUE(fx.ActiveWaves().empty());
        EXPECT_FALSE(fx.enabled()) << "off with its last wave";
        // All four slots must be back, or the next case would begin with fewer.
        EXPECT_EQ(fx.FreeSlots().size(), 4u);
    }
}

TEST_F(ExplosionPostFxTest, RadiusGivesTheDistanceAttenuation) {
    engine::LogCapture log;
    struct Case {
        float radius;
        float attenuation;
    };
    // The attenuation is 1 / radius, so 0.5 gives 2. For 0 and negative values it is 1000, the
    // same as for a radius of 0.001, which avoids dividing by zero.
    for (const Case c : {Case{1, 1}, Case{0.5f, 2}, Case{0, 1000}, Case{-1, 1000}}) {
        Fx::S_WaveParams p;
        p.m_Radius = c.radius;
        // No step runs between the cases, so the four waves fill all four slots. A fifth case
        // would be dropped, and back() would still show the fourth wave.
        fx.EmitGrenadeExplosionWave({0.5f, 0.5f}, p);
        EXPECT_FLOAT_EQ(fx.ActiveWaves().back().m_DistAtt, c.attenuation) << c.radius;
    }
    // Two cases have an unusable radius, but the warning comes once.
    EXPECT_EQ(log.count("wave radius"), 1u);
}

TEST_F(ExplosionPostFxTest, SendsSlotsAndAspectToTheShader) {
    engine::RecordingDevice device;
    device.begin_frame(1920, 1080);
    engine::RenderContext ctx(device);
    auto source = engine::Texture::render_target(1920, 1080, false, "camera image");
    Fx::S_WaveParams p(0.3f, 20, 1.4f, 1.5f, 0.5f, 0);
    p.m_WaveColor = engine::Color(1, 0.5f, 0, 1);
    fx.EmitGrenadeExplosionWave({0.25f, 0.75f}, p);  // slot 3
    const float start = fx.ActiveWaves()[0].m_StartTime;
    fx.on_render_image(ctx, source, nullptr);

    ASSERT_EQ(device.draws().size(), 1u);
    const auto& d = device.draws()[0];
    EXPECT_EQ(d.shader, "Effects/ExplosionWaves");
    EXPECT_EQ(d.mesh_name, "explosion grid");
    EXPECT_EQ(d.target, nullptr);
    EXPECT_EQ(d.properties.get_texture("_MainTex"), source);
    // Half a texel in each direction, then the aspect scale: 1080 / 1920 = 0.5625 for the height.
    EXPECT_EQ(d.properties.get_vector("_UVOffsAndAspectScale"), Vector4(0.5f / 1920, 0.5f / 1080, 1, 0.5625f));
    EXPECT_EQ(d.properties.get_vector("_Wave3ParamSet0"), Vector4(0.25f, 0.75f, 0.3f, 20));
    // The first value is the attenuation for the radius of 0.5, 1 / 0.5 = 2; the speed 1.4 and the
    // start time follow.
    EXPECT_EQ(d.properties.get_vector("_Wave3ParamSet1"), Vector4(2, 1.4f, start, 1));
    // Unused slots are sent as zeros, so nothing from an earlier wave may linger in them.
    for (const char* free : {"_Wave0ParamSet0", "_Wave0ParamSet1", "_Wave1ParamSet0", "_Wave2ParamSet1"})
        EXPECT_EQ(d.properties.get_vector(free), Vector4(0, 0, 0, 0)) << free;
    EXPECT_EQ(d.properties.get_color("_WaveColor"), engine::Color(1, 0.5f, 0, 1));
}

TEST_F(ExplosionPostFxTest, OtherSlotsAreIgnored) {
    // Valid slots are 0 to 3; the numbers just outside on both sides must be ignored and create no
    // new property.
    fx.SetWaveShaderParams(4, {1, 1, 1, 1}, {1, 1, 1, 1});
    fx.SetWaveShaderParams(-1, {1, 1, 1, 1}, {1, 1, 1, 1});
    EXPECT_FALSE(fx.material()->properties().has("_Wave4ParamSet0"));
}

TEST_F(ExplosionPostFxTest, ABrokenShaderCopiesTheImage) {
    engine::LogCapture log;
    engine::RecordingDevice device;
    device.begin_frame(64, 32);
    engine::RenderContext ctx(device);
    fx.shader = "Effects/Missing";
    auto source = engine::Texture::render_target(64, 32, false, "camera image");
    fx.on_render_image(ctx, source, nullptr);
    // A second frame shows that the copy goes on in each frame while the error is logged once.
    fx.on_render_image(ctx, source, nullptr);
    ASSERT_EQ(device.draws().size(), 2u);
    EXPECT_EQ(device.draws()[0].shader, "Hidden/Blit");
    EXPECT_EQ(log.count("Unable to set material pass"), 1u);
}

TEST_F(ExplosionPostFxTest, TriggerEmitsWhenShownOrAfterItsDelay) {
    Fx::S_WaveParams defaults;
    EXPECT_EQ(defaults.m_Amplitude, 0.3f);
    engine::Object& blast = world.create_object("Blast");
    // The object is active, so adding the trigger emits at once, with its centre in the middle of
    // the screen.
    blast.add_component<Games::ScreenExplosion>();
    ASSERT_EQ(fx.ActiveWaves().size(), 1u);
    EXPECT_EQ(fx.ActiveWaves()[0].m_Center, engine::Vector2(0.5f, 0.5f));

    engine::Object& late = world.create_object("Late blast");
    late.set_active(false);
    auto& trigger = late.add_component<Games::ScreenExplosion>();
    trigger.Delay = true;
    trigger.DelayTime = 0.25f;
    late.set_active(true);
    // Two frames reach 0.2 s, short of the 0.25 s delay; the third, at 0.3 s, passes it.
    run(0.2f);
    EXPECT_EQ(fx.ActiveWaves().size(), 1u);
    run(0.1f);
    EXPECT_EQ(fx.ActiveWaves().size(), 2u);
    // By now 0.8 s have passed, less than a default wave's 1.5 s, so both waves still run and a
    // repeated emission would show up as a third.
    run(0.5f);
    EXPECT_EQ(fx.ActiveWaves().size(), 2u) << "once per showing";
}

TEST(ScreenExplosionTest, WithoutTheEffectLogsOnce) {
    engine::LogCapture log;
    // A world of its own, without the effect, so both triggers find no instance to emit into.
    engine::World world;
    for (int i = 0; i < 2; ++i) world.create_object("Blast").add_component<Games::ScreenExplosion>();
    EXPECT_EQ(log.count("explosion post effect is missing"), 1u);
}

}  // namespace
