/*
 * Checks the screen stack, whose entries each hold a menu and the dialogs opened over it. Showing
 * a menu or dialog pushes an entry, going back pops one, and the fixture's roots then show or hide
 * the matching objects. A table covers the pushes and pops alone; the tests after it look at
 * visibility, at entering and leaving a level, and at tips and overlays. Boards switch within the
 * call, while dialogs play an opening and closing that need frames.
 */
#include "ui/stack/main_ui_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/ui/support/ui_fixture.h"
#include "ui/base/ui_info.h"

namespace UI {
namespace {

using M = MenuType;
using D = DialogType;

// Adds a readable dump of the stack, printed when a comparison fails.
class ScreenStack : public ::testing::Test, public test::UiFixture {
public:
    std::string Describe() const {
        std::string s;
        for (const MainUIType& e : stack->Stack()) {
            s += "{" + std::string(ToString(e.menu));
            for (DialogType d : e.dialogList) s += " " + std::to_string(int(d));
            s += "}";
        }
        return s;
    }
    void ExpectStack(const std::vector<MainUIType>& want) const {
        // The sizes must match before the loop indexes both lists. A failed ASSERT leaves only
        // this helper, and the calling test goes on.
        ASSERT_EQ(stack->Stack().size(), want.size()) << Describe();
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(stack->Stack()[i].IsEquals(want[i])) << Describe();
    }
};

// Each step is one call on the stack; the stack after the last step is checked.
struct Call {
    // Decides how value is read: as a MenuType for ShowMenu, as a DialogType for ShowDialog, and
    // not at all for the two ways back.
    enum Kind { ShowMenu, ShowDialog, Back, BackToMap } kind;
    int value = 0;
};

// The wanted stack is listed from the bottom up, with the current screen last.
struct StackCase {
    const char* name;
    std::vector<Call> steps;
    std::vector<MainUIType> want;
};

// Runs without the class fixture, since each case needs an empty stack of its own.
TEST(ScreenStackTable, PushesAndPopsAsTheTableSays) {
    // Opening a dialog pushes a copy of the current menu with the dialog added, so Main and then
    // Exit leave two entries. UIBackTo pops first and compares afterwards: from Main, Map, Game it
    // drops Game and stops at Map, but from Main, Map it drops Map itself. The last entry is never
    // popped, whether it matches or not.
    const std::vector<StackCase> cases = {
        {"same menu twice pushes once", {{Call::ShowMenu, 1}, {Call::ShowMenu, 1}}, {MainUIType(M::Main)}},
        {"same dialog twice pushes once",
         {{Call::ShowMenu, 1}, {Call::ShowDialog, 20}, {Call::ShowDialog, 20}},
         {MainUIType(M::Main), MainUIType(M::Main, {D::Exit})}},
        {"back with only Main changes nothing", {{Call::ShowMenu, 1}, {Call::Back}}, {MainUIType(M::Main)}},
        {"back with only Map pushes Main",
         {{Call::ShowMenu, 3}, {Call::Back}},
         {MainUIType(M::Map), MainUIType(M::Main)}},
        {"back from two dialogs pops one",
         {{Call::ShowMenu, 1}, {Call::ShowDialog, 20}, {Call::ShowDialog, 11}, {Call::Back}},
         {MainUIType(M::Main), MainUIType(M::Main, {D::Exit})}},
        {"BackTo Map from Main, Map, Game stops at Map",
         {{Call::ShowMenu, 1}, {Call::ShowMenu, 3}, {Call::ShowMenu, 8}, {Call::BackToMap}},
         {MainUIType(M::Main), MainUIType(M::Map)}},
        {"BackTo Map from Main, Game stops at Main",
         {{Call::ShowMenu, 1}, {Call::ShowMenu, 8}, {Call::BackToMap}},
         {MainUIType(M::Main)}},
        {"BackTo pops the top even when it matches",
         {{Call::ShowMenu, 1}, {Call::ShowMenu, 3}, {Call::BackToMap}},
         {MainUIType(M::Main)}},
        {"BackTo on a single entry keeps it", {{Call::ShowMenu, 8}, {Call::BackToMap}}, {MainUIType(M::Game)}},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::UiFixture fresh;
        for (const Call& s : c.steps) {
            switch (s.kind) {
                case Call::ShowMenu: fresh.stack->Show(MenuType(s.value)); break;
                case Call::ShowDialog: fresh.stack->Show(DialogType(s.value)); break;
                case Call::Back: fresh.stack->MenuBackButton(); break;
                case Call::BackToMap: fresh.stack->UIBackTo(MainUIType(M::Map)); break;
            }
        }
        // The size is an ASSERT because the loop below indexes both lists; a mismatch ends the
        // whole table at that case.
        ASSERT_EQ(fresh.stack->Stack().size(), c.want.size());
        for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_TRUE(fresh.stack->Stack()[i].IsEquals(c.want[i])) << i;
    }
}

// The stack goes from Main with Exit and Setting to Main with Exit, so only the difference,
// Setting, may close. Exit and both boards belong to the two entries alike and must stay on.
TEST_F(ScreenStack, BackFromTwoDialogsHidesTheTopOneOnly) {
    stack->Show(M::Main);
    stack->Show(D::Exit);
    stack->Show(D::Setting);
    Step(30);  // openings done
    ASSERT_TRUE(Shown(Dialog(DialogName::ExitDialog)));
    ASSERT_TRUE(Shown(Dialog(DialogName::SettingDialog)));
    stack->MenuBackButton();
    Step(30);  // the closing plays out
    EXPECT_TRUE(Shown(Dialog(DialogName::ExitDialog)));
    EXPECT_FALSE(Shown(Dialog(DialogName::SettingDialog)));
    EXPECT_TRUE(Shown(Board(MenuName::MainBoard)));
    EXPECT_TRUE(Shown(Board(MenuName::MenuBackGround)));
}

// There is no Step here: the boards have to be right as soon as the call returns.
TEST_F(ScreenStack, BackWithOnlyMapSwitchesMapOffAndMainOn) {
    stack->Show(M::Map);
    ASSERT_TRUE(Shown(Board(MenuName::MapBoard)));
    stack->MenuBackButton();
    EXPECT_FALSE(Shown(Board(MenuName::MapBoard)));
    EXPECT_TRUE(Shown(Board(MenuName::MainBoard)));
}

// The Map entry lists no dialogs, yet Exit stays open beneath it. Going back returns to the entry
// of Main with Exit, where the dialog is wanted anyway, so only the boards change.
TEST_F(ScreenStack, DialogsOpenUnderANewMenuStayVisibleAndBackHidesNothingOfThem) {
    stack->Show(M::Main);
    stack->Show(D::Exit);
    stack->Show(M::Map);
    Step(30);
    EXPECT_TRUE(Shown(Dialog(DialogName::ExitDialog)));
    EXPECT_TRUE(Shown(Board(MenuName::MapBoard)));
    EXPECT_FALSE(Shown(Board(MenuName::MainBoard)));
    stack->MenuBackButton();
    Step(30);
    EXPECT_TRUE(Shown(Dialog(DialogName::ExitDialog)));
    EXPECT_TRUE(Shown(Board(MenuName::MainBoard)));
    EXPECT_FALSE(Shown(Board(MenuName::MapBoard)));
}

TEST_F(ScreenStack, EnteringALevelDestroysTheDialogsAndTheNextShowMakesAFreshOne) {
    stack->Show(M::Main);
    stack->Show(D::Exit);
    // A handle reads as null once its object is destroyed, which a raw pointer could not show.
    const engine::Handle<engine::Object> first(Dialog(DialogName::ExitDialog));
    stack->EnterGameScene();
    Step();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(stack->CurrentMenuType(), M::Game);
    EXPECT_EQ(loads->CurrentLoad(), LoadType::Loading);
    stack->MenuBackButton();  // back to {Main, [Exit]}: the dialog is made again
    ASSERT_NE(Dialog(DialogName::ExitDialog), nullptr);
    EXPECT_NE(Dialog(DialogName::ExitDialog), first.get());
}

TEST_F(ScreenStack, ASecondExitWhileLeavingIsIgnored) {
    stack->Show(M::Main);
    stack->Show(M::Map);
    stack->Show(M::Game);
    // The capture has to exist before the calls whose messages it is to collect.
    engine::LogCapture cap;
    stack->ExitGame(UIBackType::Back);
    stack->ExitGame(UIBackType::Back);
    EXPECT_TRUE(cap.contains("ExitGame while leaving a level"));
    // 12 frames are 0.2 s, enough for the delay to run out. Had the second call counted, Map would
    // be popped too and only Main would remain.
    Step(12);  // 0.1 s, then the way back
    ExpectStack({MainUIType(M::Main), MainUIType(M::Map)});
    Step(2);
    EXPECT_FALSE(stack->IsExiting());
}

// Text and duration travel through static fields of UIInfo, while the roots only receive the type.
// The static UIManager::Show reaches the same stack as the direct call.
TEST_F(ScreenStack, TipsAndOverlaysGoToTheirRoots) {
    stack->Show(TipType::Notice, "hello");
    EXPECT_EQ(UIInfo::TipDialogTxt, "hello");
    EXPECT_EQ(tips->ShowList(), (std::vector<TipType>{TipType::Logo, TipType::Notice}));
    UIManager::Show(TipType::Notice);
    EXPECT_EQ(UIInfo::TipDialogTxt, "");
    stack->ShowBlackScreen(0.5f);
    EXPECT_FLOAT_EQ(UIInfo::BlackScreenShowTime, 0.5f);
    EXPECT_EQ(loads->CurrentLoad(), LoadType::BlackScreen);
    stack->CloseLoad();
    EXPECT_EQ(loads->CurrentLoad(), LoadType::None);
}

// A bare world has no UI root, so the static call must log and return without touching a stack.
TEST(UIManagerWithoutRoot, LogsAndShowsNothing) {
    engine::World world;
    engine::LogCapture cap;
    UIManager::Show(MenuType::Main);
    EXPECT_TRUE(cap.contains("****** UIRoot is null ******"));
}

TEST(MainUITypeCompare, DifferenceSameAndEquality) {
    const MainUIType a(M::Main, {D::Exit, D::Setting, D::Rate});
    const MainUIType b(M::Main, {D::Exit, D::Pause});
    // The difference is taken from a's side: the shared menu and the shared Exit turn into None
    // instead of being removed, so Setting and Rate keep their positions, and b's Pause does not
    // appear.
    const MainUIType diff = a.ReturnDifferent(b);
    EXPECT_EQ(diff.menu, M::None);
    EXPECT_EQ(diff.dialogList, (std::vector<DialogType>{D::None, D::Setting, D::Rate}));
    // The reverse: what agrees is kept and the rest is None. The result has two dialogs, the
    // length of the shorter list.
    const MainUIType same = a.ReturnSame(b);
    EXPECT_EQ(same.menu, M::Main);
    EXPECT_EQ(same.dialogList, (std::vector<DialogType>{D::Exit, D::None}));
    EXPECT_FALSE(a.IsEquals(b));
    EXPECT_TRUE(a.IsEquals(MainUIType(a)));
    EXPECT_EQ(MainUIType(M::Map).ReturnDifferent(MainUIType(M::Main)).menu, M::Map);
}

}  // namespace
}  // namespace UI
