/*
 * Drives the root controllers for menus, dialogs, loading overlays, helps and tips through the
 * shared UI fixture and checks which objects exist, where they hang and whether they are shown.
 * Menu and dialog tests go in through the screen stack, while loads, helps and tips are called
 * directly, two of them with small tables of their own objects. Dialog animations advance only
 * with Step, at 60 frames a second, so the frame counts decide at which point of an opening or
 * closing a test looks.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "tests/ui/support/ui_fixture.h"
#include "ui/roots/ui_effect_dialog.h"

namespace UI {
namespace {

class Roots : public ::testing::Test, public test::UiFixture {
public:
    // Dereferences the lookup without a check, so the dialog must have been shown before.
    UIEffectDialog& Effect(DialogName name) { return *Dialog(name)->get_component<UIEffectDialog>(); }
    float Scale(DialogName name) { return Dialog(name)->transform().local_scale().x; }
};

// The background belongs to both menus: the same pointer comes back after the switch, and its
// sibling index goes from 0 to 1 to follow its place in the Shop list.
TEST_F(Roots, ABoardInTwoMenusIsOneObjectMovedToItsPlaceInTheNewMenu) {
    stack->Show(MenuType::Main);
    engine::Object* background = Board(MenuName::MenuBackGround);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->transform().sibling_index(), 0);
    stack->Show(MenuType::Shop);  // [ShopBoard, MenuBackGround]
    EXPECT_EQ(Board(MenuName::MenuBackGround), background);
    EXPECT_TRUE(Shown(background));
    EXPECT_EQ(background->transform().sibling_index(), 1);
    EXPECT_FALSE(Shown(Board(MenuName::MainBoard)));
}

// Each open dialog gets the layer of its position. The background is shared by both dialogs but is
// a single object, so it can sit in one layer only and ends under the later dialog.
TEST_F(Roots, DialogsGoToTheLayerOfTheirPlaceAndASharedOneEndsInTheLastLayer) {
    stack->Show(MenuType::Main);
    stack->Show(DialogType::Exit);
    stack->Show(DialogType::Setting);
    ASSERT_EQ(dialogs->LayerCount(), 2u);
    EXPECT_EQ(Dialog(DialogName::ExitDialog)->parent(), dialogs->Layer(0));
    EXPECT_EQ(Dialog(DialogName::SettingDialog)->parent(), dialogs->Layer(1));
    EXPECT_EQ(Dialog(DialogName::DialogBackGround)->parent(), dialogs->Layer(1));
    EXPECT_LT(dialogs->Layer(0)->transform().sibling_index(), dialogs->Layer(1)->transform().sibling_index());
}

TEST_F(Roots, HidingDuringTheOpeningClosesFromThePresentPoint) {
    stack->Show(MenuType::Main);
    stack->Show(DialogType::Exit);
    Step(6);  // 0.1 s of the 0.2 s opening
    const float mid = Scale(DialogName::ExitDialog);
    // Proves the opening is really half way. With mid at 1, a closing that restarted from full
    // size would pass the comparison below too.
    ASSERT_GT(mid, 0.2f);
    ASSERT_LT(mid, 0.8f);
    stack->MenuBackButton();
    EXPECT_TRUE(Effect(DialogName::ExitDialog).IsPlaying());
    EXPECT_FALSE(Effect(DialogName::ExitDialog).IsShow());
    Step(1);
    EXPECT_LT(Scale(DialogName::ExitDialog), mid);  // going back, not restarted from 1
    EXPECT_TRUE(Shown(Dialog(DialogName::ExitDialog)));
    // With the frame above this makes 13 frames, about 0.22 s, longer than even a full 0.2 s run.
    Step(12);
    EXPECT_FALSE(Dialog(DialogName::ExitDialog)->active_self());
    EXPECT_FALSE(Effect(DialogName::ExitDialog).IsPlaying());
}

TEST_F(Roots, ShowingAgainDuringTheClosingTurnsBackWithoutSwitchingOff) {
    stack->Show(MenuType::Main);
    stack->Show(DialogType::Exit);
    Step(30);
    stack->MenuBackButton();
    Step(6);
    const float mid = Scale(DialogName::ExitDialog);
    ASSERT_LT(mid, 0.8f);
    int offs = 0;
    // Set after the closing has begun, so its start is not reported here. The handler counts only
    // calls with false, the end of a run; a closing that finished before the new opening would
    // bring the count to 2.
    Effect(DialogName::ExitDialog).onPlay = [&](bool started) { offs += started ? 0 : 1; };
    stack->Show(DialogType::Exit);
    EXPECT_TRUE(Effect(DialogName::ExitDialog).IsShow());
    Step(1);
    EXPECT_GT(Scale(DialogName::ExitDialog), mid);
    Step(30);
    EXPECT_TRUE(Shown(Dialog(DialogName::ExitDialog)));
    EXPECT_FLOAT_EQ(Scale(DialogName::ExitDialog), 1.0f);
    EXPECT_EQ(offs, 1);  // the opening ended once; nothing closed it
}

// ShowLoad swaps the current overlay, while SetLoadActive switches one on beside it without making
// it current. That is why ShowLoad(None) clears the bar and leaves the mask.
TEST_F(Roots, LoadingOverlaysOneAtATimeAndTheMaskStaysOn) {
    engine::Object& bar = world().create_object("Bar", &loads->transform());
    engine::Object& mask = world().create_object("Mask", &loads->transform());
    loads->Loads = {{LoadType::LoadingBar, {&bar}}, {LoadType::BlackMask, {&mask}}};
    loads->ShowLoad(LoadType::LoadingBar);
    EXPECT_TRUE(bar.active_self());
    loads->SetLoadActive(LoadType::BlackMask, true);
    loads->ShowLoad(LoadType::None);
    EXPECT_FALSE(bar.active_self());
    EXPECT_TRUE(mask.active_self());
    EXPECT_EQ(loads->CurrentLoad(), LoadType::None);
}

// A type that has no container still ends the running help, leaving no current help rather than
// the old one.
TEST_F(Roots, InitHelpOfATypeWithoutContainerClosesTheCurrentOne) {
    helps->InitHelp(HelpType::Story);
    ASSERT_NE(helps->CurrentHelp(), nullptr);
    engine::Object* story = HelpRootController::Overlay(HelpName::StoryDialog);
    ASSERT_TRUE(Shown(story));
    helps->InitHelp(HelpType::ShopUseGuide);
    EXPECT_EQ(helps->CurrentHelp(), nullptr);
    EXPECT_FALSE(Shown(story));
}

// A plain TEST, because it needs two fixtures one after the other: the first must be gone, with
// its world, before the second is built. The overlay lookup is static and outlives both.
TEST(HelpCache, AReplacedRootMakesItsOverlaysAgain) {
    engine::Handle<engine::Object> first;
    {
        test::UiFixture a;
        a.helps->InitHelp(HelpType::Story);
        first = HelpRootController::Overlay(HelpName::StoryDialog);
        ASSERT_NE(first.get(), nullptr);
    }
    EXPECT_EQ(HelpRootController::Overlay(HelpName::StoryDialog), nullptr);  // the cache holds no dead object
    test::UiFixture b;
    b.helps->InitHelp(HelpType::Story);
    EXPECT_TRUE(test::UiFixture::Shown(HelpRootController::Overlay(HelpName::StoryDialog)));
}

TEST_F(Roots, ATipTypeIsListedOnceAndResetClosesAll) {
    engine::Object& waiting = world().create_object("Waiting", &tips->transform());
    tips->tips = {{TipType::Waiting, {&waiting}}};
    tips->ShowTip(TipType::Waiting);
    tips->ShowTip(TipType::Waiting);
    // Logo is in the list without being shown here, and the second Waiting adds no entry. Reset
    // then clears Logo as well.
    EXPECT_EQ(tips->ShowList(), (std::vector<TipType>{TipType::Logo, TipType::Waiting}));
    tips->Reset();
    EXPECT_TRUE(tips->ShowList().empty());
    EXPECT_FALSE(waiting.active_self());
}

}  // namespace
}  // namespace UI
