/*
 * Checks the pieces around a cut-scene: a controller that switches cameras by time, the component
 * that leads out of the intro, and a mask that darkens all but a window of the screen. The cameras
 * are followed frame by frame, the exit through the loads, saves and menu calls it causes, and the
 * mask through its vertex positions. Creating or activating an object is often the trigger in
 * itself, so the order of setup matters.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/data/mod_level.h"
#include "client/game/level_info.h"
#include "client/game/mod_game.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "level/game/game_level_play.h"
#include "level/story/back_to_game.h"
#include "level/story/cg_controller.h"
#include "level/story/dark_hole.h"
#include "tests/client/game/run_fixture.h"
#include "tests/level/story/story_fixture.h"

namespace {

struct CutScene : ::testing::Test {
    CutScene() { f.Load(); }
    test::StoryFixture f;
};

TEST_F(CutScene, TheCamerasTakeTurnsForTheirTimes) {
    engine::World& w = f.world();
    std::vector<engine::Camera*> cams;
    engine::Object& host = w.create_object("CG");
    // The host stays inactive until the camera list is filled, so the controller does not begin
    // with an empty one.
    host.set_active(false);
    auto& cg = host.add_component<Games::CGController>();
    const float times[] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
        cams.push_back(&w.create_object("Cam" + std::to_string(i)).add_component<engine::Camera>());
        cg.Cameras.push_back({cams.back(), i, times[i]});
    }
    host.set_active(true);
    // Returns the indices of the active cameras, so a comparison with a single index also proves
    // that the others are off.
    const auto on = [&] {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i)
            if (cams[static_cast<std::size_t>(i)]->object().active_self()) out.push_back(i);
        return out;
    };
    f.Step();
    EXPECT_EQ(on(), std::vector<int>{0});
    // The times add up: camera 0 holds until 2 s, camera 1 until 2 + 3 = 5 s, camera 2 until 9 s.
    // The checks sit about 0.1 s either side of the changes.
    f.Run(1.9f);
    EXPECT_EQ(on(), std::vector<int>{0});
    f.Run(0.2f);  // 2.1 s
    EXPECT_EQ(on(), std::vector<int>{1});
    f.Run(2.8f);  // 4.9 s
    EXPECT_EQ(on(), std::vector<int>{1});
    f.Run(0.2f);  // 5.1 s
    EXPECT_EQ(on(), std::vector<int>{2});
    f.Run(4);  // 9.1 s: the last camera stays
    EXPECT_EQ(on(), std::vector<int>{2});
    // The index ends one past the last of the three cameras, so after the sequence it is no longer
    // a valid position in the list.
    EXPECT_EQ(cg.currentCameraIndex, 3);
}

// The first play goes from the intro into level 7001; later ones back to the menu.
struct BackToGameTest : ::testing::Test {
    BackToGameTest() : screens(f.world()) {
        f.Start();
        f.UseFakeLoads();
    }
    // Must stay above screens, which is constructed from this fixture's world; members are
    // initialised in the order of declaration.
    test::RunFixture f;
    test::FakeStoryScreens screens;
};

TEST_F(BackToGameTest, TheFirstPlayStartsLevel7001) {
    f.player().PlayFirstTime = true;
    // Adding the component to an active object is enough to leave the intro; no other call is made
    // before the checks.
    EXPECT_TRUE(f.Saves([&] { f.world().create_object("End").add_component<Games::BackToGame>(); }));
    EXPECT_EQ(f.game().MapInfo, f.Level(7001));
    ASSERT_EQ(f.loads.size(), 1u);
    EXPECT_EQ(f.loads[0]->scene, "Level1");
    // Were the flag left set, in memory or in the file, the next play would start level 7001 again
    // instead of opening the menu.
    EXPECT_FALSE(f.player().PlayFirstTime);
    EXPECT_FALSE(f.SavedFile()["Player"]["PlayFirstTime"].get<bool>());
    EXPECT_EQ(screens.What(), (std::vector<std::string>{"menu Main", "enter game scene"}));
}

// The skip and the cut-scene's own end lead out once between them.
TEST_F(BackToGameTest, TheSkipAndTheEndStartTheLevelOnce) {
    f.player().PlayFirstTime = true;
    engine::Object& end = f.world().create_object("End");
    // Inactive, the component does not act yet, so the skip is the first to lead out.
    end.set_active(false);
    end.add_component<Games::BackToGame>();
    Games::BackToGame::Skip(f.world());
    ASSERT_EQ(f.loads.size(), 1u);
    // The first exit cleared this flag. Setting it again shows that the single load does not
    // depend on the flag alone.
    f.player().PlayFirstTime = true;  // even were it set again
    end.set_active(true);
    Games::BackToGame::Skip(f.world());
    EXPECT_EQ(f.loads.size(), 1u);
    EXPECT_EQ(screens.What(), (std::vector<std::string>{"menu Main", "enter game scene"}));
}

TEST_F(BackToGameTest, ALaterPlayGoesBackToTheMenu) {
    f.player().PlayFirstTime = false;
    f.world().create_object("End").add_component<Games::BackToGame>();
    // The transit scene is loaded at once, no level is started, the menu opens.
    EXPECT_EQ(f.world().scenes().active().name(), "EmptyScene");
    EXPECT_TRUE(f.loads.empty());
    EXPECT_EQ(screens.What(), std::vector<std::string>{"menu Main"});
}

// Gives round numbers to calculate with: an orthographic size of 3.6 is half the height, so the
// view is 7.2 units high and, at 1280 x 720, 12.8 wide. One pixel is then 0.01 world units.
struct DarkHoleTest : ::testing::Test {
    DarkHoleTest() {
        f.Load();
        engine::Object& camObject = f.world().create_object("UICamera");
        camObject.transform().set_position({0, 0, -10});
        camera = &camObject.add_component<engine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographic_size(3.6f);
        camera->set_clip_planes(0.3f, 100);
        camera->set_target_texture(engine::Texture::render_target(1280, 720, false));
        f.screens.camera = camera;
    }
    test::StoryFixture f;
    engine::Camera* camera = nullptr;
};

// In the mask's units 1280 pixels span 0.128, so the tolerance of 1e-4 equals one pixel.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(DarkHoleTest, AFullScreenWindowSitsOnTheViewsCorners) {
    auto& hole = f.world().create_object("DarkHole").add_component<Games::DarkHole>();
    ASSERT_EQ(Games::DarkHole::ins(), &hole);
    hole.Set(engine::Rect(0, 0, 1280, 720));
    ASSERT_NE(hole.mesh, nullptr);
    const auto& v = hole.mesh->positions();
    ASSERT_EQ(v.size(), 12u);
    // The view (12.8 x 7.2 world units) in the mask's units (scale 100).
    EXPECT_NEAR(hole.cornerScreen.x, 0.128f, 1e-5f);
    EXPECT_NEAR(hole.cornerScreen.y, 0.072f, 1e-5f);
    // Pixels per mask unit: 1280 / 0.128 = 10000.
    EXPECT_NEAR(hole.screenRate, 10000, 1);
    const engine::Vector3 ll(-0.064f, -0.036f, 0), ul(-0.064f, 0.036f, 0), ur(0.064f, 0.036f, 0),
        lr(0.064f, -0.036f, 0);
    // Vertices 0 to 3 are the window's corners and 4 to 11 the view's, two for each corner, such
    // as 10 and 11 at the lower left. With a full-screen window both sets coincide and the dark
    // band has no area.
    for (int i : {0, 10, 11}) ExpectNear(v[static_cast<std::size_t>(i)], ll);
    for (int i : {1, 8, 9}) ExpectNear(v[static_cast<std::size_t>(i)], ul);
    for (int i : {2, 6, 7}) ExpectNear(v[static_cast<std::size_t>(i)], ur);
    for (int i : {3, 5, 4}) ExpectNear(v[static_cast<std::size_t>(i)], lr);
    // In front of the camera, just past its near plane.
    EXPECT_NEAR(hole.transform().position().z, -10 + 0.301f, 1e-5f);
}

TEST_F(DarkHoleTest, AWindowOverTheScreensCentreQuarter) {
    auto& hole = f.world().create_object("DarkHole").add_component<Games::DarkHole>();
    hole.Set(engine::Rect(320, 180, 640, 360));
    const auto& v = hole.mesh->positions();
    // Pixels are measured from the screen's centre and divided by 10000: (320 - 640) / 10000 =
    // -0.032 and (180 - 360) / 10000 = -0.018.
    ExpectNear(v[0], {-0.032f, -0.018f, 0});
    ExpectNear(v[2], {0.032f, 0.018f, 0});
    ExpectNear(v[4], {0.064f, -0.036f, 0});  // the view's corner stays
    EXPECT_NEAR(hole.rect.width, 0.064f, 1e-5f);
}

TEST_F(DarkHoleTest, WithoutACameraTheMaskIsLeftAsItWas) {
    f.screens.camera = nullptr;
    engine::LogCapture log;
    auto& hole = f.world().create_object("DarkHole").add_component<Games::DarkHole>();
    hole.Set(engine::Rect(0, 0, 100, 100));
    EXPECT_TRUE(log.contains("camera is null ,darkhole will be disable!"));
    // The mesh exists even without a camera, but its vertices keep their zero positions, so it
    // covers nothing.
    for (const auto& p : hole.mesh->positions()) ExpectNear(p, {0, 0, 0});
}

TEST(DarkHoleMesh, EveryWrittenVertexExistsAndTheBandHasFourQuads) {
    const engine::MeshPtr mesh = Games::DarkHole::BuildMesh();
    EXPECT_EQ(mesh->vertex_count(), 12u);
    // Four quads of two triangles with three indices each make 24.
    ASSERT_EQ(mesh->indices().size(), 24u);
    // An index of 12 or more would read past the end of the vertex data.
    for (std::uint32_t i : mesh->indices()) EXPECT_LT(i, 12u);
}

}  // namespace
