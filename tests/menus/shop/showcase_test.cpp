// The showcases on the shipped game's rig.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "menus/shop/shop_equip_board.h"
#include "menus/showcase/altar_show.h"
#include "menus/showcase/character_rotate.h"
#include "menus/showcase/character_state_show.h"
#include "menus/showcase/showcase_root.h"
#include "menus/showcase/unlock_boards.h"
#include "client/data/mod_item.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/ui/support/game_fixture.h"
#include "ui/stack/main_ui_controller.h"
#include "client/core/client.h"
#include "client/data/mod_hero.h"

namespace UI {
namespace {

using ShopFixture = testing::GameFixture;

// Checks where the showcases put models, cameras and effects, mostly on a running game. Models are
// passed to a show object or built by a component, frames are run, and then parents, positions,
// scales and active flags are read. The fixture starts the game but leaves the shop closed, and
// tests that need the shop open it themselves, since a model is placed differently without it. The
// altar has a fixed cycle: show a model, press, let the burst end, and close before showing the
// next.
TEST(PreviewTexture, SidesRoundToWholePixels) {
    struct Case {
        engine::Vector2 size;
        PreviewPixels pixels;
    } cases[] = {
        {{300.6f, 200.4f}, {301, 200}},
        {{0.2f, 0.4f}, {1, 1}},
        {{1920, 1080}, {1920, 1080}},
    };
    // Each side is rounded to the nearest pixel but kept at 1 or more: 300.6 by 200.4 gives 301 by
    // 200, while 0.2 by 0.4 would round to 0 by 0 and gives 1 by 1.
    for (const Case& c : cases) EXPECT_EQ(CharacterStateShow::TextureSize(c.size), c.pixels) << c.size.x;
}

class ShowcaseTest : public ShopFixture {
protected:
    void SetUp() override { Start(); }
    ShowcaseRoot& Root() { return *ShowcaseRoot::instance(); }
    // A shipped interface template made under the interface root.
    engine::Object& OnTheInterface(const char* name) {
        auto source = world->resources().load<engine::Template>(name);
        EXPECT_TRUE(source) << name;
        engine::InstantiateOptions under;
        // The parent goes into the options, so the copy is created under the interface root
        // instead of being moved there afterwards.
        under.parent = &MainUIController::Instance()->object().transform();
        return world->instantiate(*source, under);
    }
};

TEST_F(ShowcaseTest, AHeroInTheShopStandsAtTheHeroPlaceFacingTheCamera) {
    OpenShop();
    ShopEquipBoard& board = *ShopEquipBoard::instance();
    board.SetShopType(WeaponType::Hero);
    Step(2);
    ASSERT_TRUE(board.weapon);
    EXPECT_EQ(board.weapon->transform().local_position(), (engine::Vector3{-3, -1.8f, -12}));
    EXPECT_EQ(board.weapon->transform().local_euler_angles(), (engine::Vector3{0, 0, 0}));
}

TEST_F(ShowcaseTest, ADrakeIsShrunkInTheHeroTab) {
    OpenShop();
    ShopEquipBoard& board = *ShopEquipBoard::instance();
    board.SetShopType(WeaponType::Hero);
    Step(2);
    // A bare object with no component or data added: the name is what marks it as a drake. The
    // Hero tab is chosen first because the scale is checked for that tab.
    engine::Object& drake = world->create_object("drake_test");
    Root().mainWeaponShow->Show(drake);
    EXPECT_EQ(drake.transform().local_scale(), (engine::Vector3{0.95f, 0.95f, 0.95f}));
}

TEST_F(ShowcaseTest, WithoutTheShopAModelKeepsItsWorldPlaceAndLosesItsTurn) {
    // Guards the precondition: with a shop instance present, Show would place the model for the
    // current tab and the test would check the wrong case.
    ASSERT_FALSE(ShopEquipBoard::instance()) << "the shop has not been opened";
    engine::Object& model = world->create_object("model");
    // A position far from the origin makes a lost world place obvious, and the 45 degree turn
    // gives Show something to clear.
    model.transform().set_position({5600, 1, 2});
    model.transform().set_euler_angles({0, 45, 0});
    Root().mainWeaponShow->Show(model);
    ASSERT_TRUE(Root().mainWeaponShow->weaponPos);
    EXPECT_EQ(model.transform().parent(), Root().mainWeaponShow->weaponPos.get());
    const engine::Vector3 at = model.transform().position();
    // The world position is worked out again through the new parent, so it is compared with a
    // tolerance. In single precision neighbouring values near 5600 lie about 0.0005 apart, which
    // makes 1e-3 about two steps.
    EXPECT_NEAR(at.x, 5600, 1e-3);
    EXPECT_NEAR(at.y, 1, 1e-3);
    EXPECT_NEAR(at.z, 2, 1e-3);
    EXPECT_EQ(model.transform().local_euler_angles(), (engine::Vector3{0, 0, 0}));
}

TEST_F(ShowcaseTest, TheHeroRowIsBuiltOnceFourUnitsApartFacingBack) {
    engine::Object& area = world->create_object("TouchArea");
    auto& rotate = area.add_component<CharacterRotate>();
    rotate.ShowSingleHero();
    Step(2);
    ASSERT_FALSE(rotate.showHeros.empty());
    // Remembers the model behind each name, so that the second call can be checked for the same
    // objects and not just equal ones.
    std::map<std::string, engine::Object*> first;
    for (auto& [name, model] : rotate.showHeros) first[name] = model.get();
    int i = 0;
    // Places follow the order of the hero list, not the order of the showHeros container: the
    // first hero stands at x = 0, the second at -4, the third at -8.
    for (GameClient::HeroData* row : GameClient::Client::Hero()->GetAllHeros(false)) {
        engine::Object* model = rotate.showHeros[row->Prefab].get();
        ASSERT_TRUE(model) << row->Prefab;
        EXPECT_EQ(model->transform().local_position(), (engine::Vector3{-4.0f * float(i++), 0, 0}));
        EXPECT_NEAR(model->transform().local_euler_angles().y, 180, 1e-3);
        // Switched off so that the second ShowSingleHero has to turn the models on again;
        // otherwise the active check at the end would prove nothing.
        model->set_active(false);
    }
    rotate.ShowSingleHero();
    Step(2);
    for (auto& [name, model] : rotate.showHeros) {
        EXPECT_EQ(model.get(), first[name]) << "not rebuilt";
        EXPECT_TRUE(model->active_self());
    }
}

TEST_F(ShowcaseTest, ThePreviewImageConnectsItsCameraToATextureOfItsSize) {
    OpenShop();
    auto* preview = ShopEquipBoard::instance()->object().find("Background/Preview");
    ASSERT_TRUE(preview);
    auto* state = preview->get_component<CharacterStateShow>();
    ASSERT_TRUE(state && state->isInited && state->Texture);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&preview->transform());
    // The expected size is computed from the laid-out rectangle, so the test holds for whatever
    // size the layout gives the preview.
    EXPECT_EQ(CharacterStateShow::TextureSize({rect->rect().width, rect->rect().height}),
              (PreviewPixels{state->Texture->width(), state->Texture->height()}));
    EXPECT_EQ(state->camera->target_texture(), state->Texture);
    MainUIController::Instance()->MenuBackButton();
    Step(2);
    EXPECT_FALSE(state->camera->object().active_self()) << "closed with the shop";
}

}  // namespace
}  // namespace UI

namespace UI {
namespace {

TEST_F(ShowcaseTest, TheUnlockBoardPresentsAMainWeaponAndRestoresTheCameraWhenHidden) {
    engine::Object& made = OnTheInterface("MainWeaponUnLockBoard");
    auto* board = made.get_component<MainWeaponUnLockBoard>();
    ASSERT_TRUE(board);
    // The board reads its item and camera position while its routine runs, so both are set before
    // the routine is started by hand below.
    board->Data = GameClient::Client::Item()->Item(3001);
    ASSERT_TRUE(board->Data);
    // The unlock effect waits on its mount, off, behind the model.
    ASSERT_TRUE(board->WeaponEffect && board->EffectPosition);
    EXPECT_EQ(board->WeaponEffect->name(), "MainWeaponUnLockEffect");
    EXPECT_EQ(board->WeaponEffect->transform().parent(), board->EffectPosition.get());
    EXPECT_EQ(board->WeaponEffect->transform().local_position(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(board->WeaponEffect->active_self());
    board->CameraPosition = {0, 0.5f, -4};
    board->start_routine(board->UpdateInfo());
    Seconds(1.2f);
    EXPECT_TRUE(board->WeaponEffect->active_self()) << "a main weapon comes with its effect";
    ASSERT_TRUE(board->weapon && Root().mainWeaponShow->weaponPos);
    EXPECT_EQ(board->weapon->transform().parent(), Root().mainWeaponShow->weaponPos.get());
    EXPECT_EQ(board->Name->text(), board->Data->Name);
    for (auto& child : board->childs) EXPECT_TRUE(child->active_self());
    EXPECT_EQ(Root().mainWeaponShow->ShowCamera()->transform().local_position(), board->CameraPosition);
    // Hiding is what triggers the clean-up: no frame runs before the checks, so the camera, weapon
    // and effect must be put back within this call. The board is switched off, not destroyed, and
    // its fields can still be read.
    made.set_active(false);
    EXPECT_EQ(Root().mainWeaponShow->ShowCamera()->transform().local_position(), board->originalCameraPosition);
    EXPECT_FALSE(board->weapon->active_self());
    EXPECT_FALSE(board->WeaponEffect->active_self());
}

TEST_F(ShowcaseTest, TheSkillUnlockBoardTakesTheSubWeaponEffect) {
    engine::Object& made = OnTheInterface("SkillWeaponUnLockBoard");
    auto* board = made.get_component<SkillWeaponUnLockBoard>();
    ASSERT_TRUE(board && board->EffectPrefab);
    // The prefab name tells this board's effect from the MainWeaponUnLockEffect that the main
    // weapon board uses.
    EXPECT_EQ(board->EffectPrefab->object_name(), "SubWeaponUnLockEffect");
    made.destroy();
}

TEST_F(ShowcaseTest, APressOnTheAltarBurstsItAndEndsThePresentationOnce) {
    BK_AltarShow* altar = BK_AltarShow::instance();
    ASSERT_TRUE(altar && altar->bk && altar->altarHeroPos);
    engine::Object& model = world->create_object("Model");
    int done = 0;
    altar->ShowHero(model, [&done] { ++done; });
    EXPECT_EQ(model.transform().parent(), altar->altarHeroPos.get());
    EXPECT_EQ(model.transform().local_scale(), engine::Vector3(1.1f, 1.1f, 1.1f));
    ASSERT_TRUE(altar->bk->active_self());
    Seconds(0.5f);
    EXPECT_EQ(done, 0) << "at rest until pressed";

    engine::Input* input = world->find_service<engine::Input>();
    ASSERT_NE(input, nullptr);
    // Press and release are queued with frames between them, so that the button is seen held down
    // before it goes up.
    input->queue(engine::MouseButtonEvent{engine::MouseButton::Left, true, {10, 10}});
    Step(2);
    input->queue(engine::MouseButtonEvent{engine::MouseButton::Left, false, {10, 10}});
    // The burst is sampled twice: 0.6 s after the release it is still playing, and at 0.6 + 1.0 =
    // 1.6 s it has ended and called back.
    Seconds(0.6f);
    EXPECT_EQ(done, 0) << "the burst plays";
    Seconds(1.0f);
    EXPECT_EQ(done, 1) << "its end reports the presentation over";
    // Waits 2 s after the release, longer than the 1.6 s within which the first burst ended, so a
    // repeated callback would have arrived by the time this returns.
    auto press = [&] {
        input->queue(engine::MouseButtonEvent{engine::MouseButton::Left, true, {10, 10}});
        Step(3);
        input->queue(engine::MouseButtonEvent{engine::MouseButton::Left, false, {10, 10}});
        Seconds(2.0f);
    };
    press();
    EXPECT_EQ(done, 1) << "spent until closed";

    altar->CloseAltarShow();
    // One frame passes before the mount is checked; it must be empty so that the next model does
    // not share it with the old one.
    Step();
    EXPECT_FALSE(altar->bk->active_self());
    EXPECT_EQ(altar->altarHeroPos->child_count(), 0u);
    // Shown again, it rests again and bursts again.
    engine::Object& next = world->create_object("Next");
    // Adds 10 where the first callback adds 1, so the total shows which one ran: 1 + 10 = 11,
    // whereas a first callback fired again would make it 12.
    altar->ShowHero(next, [&done] { done += 10; });
    Seconds(0.5f);
    EXPECT_EQ(done, 1);
    press();
    EXPECT_EQ(done, 11);
    altar->CloseAltarShow();
}

}  // namespace
}  // namespace UI
