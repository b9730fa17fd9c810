// The console host's fit to the screen, its window bookkeeping, the menu's keys
// and touches, and the console switch of the executable.
#include <gtest/gtest.h>

#include "client/console/client_gui.h"
#include "client/console/console.h"
#include "client/console/gm_menu.h"
#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace {

using GameClient::ClientGUI;
using GameClient::GMMenu;
using GameClient::GUIWindow;
using GameClient::ScreenFixMode;

// A console object in a World with a screen of the given size and an input.
struct Console {
    // The screen size and the input are in place before the console and the menu are added to one
    // object. The step at the end gives both components a first frame before a test uses them.
    explicit Console(int width = 1280, int height = 720) {
        engine::install_render_system(world, nullptr).set_screen_size(width, height);
        input = &engine::attach_input(world);
        engine::Object& o = world.create_object("ClientGUI");
        gui = &o.add_component<ClientGUI>();
        menu = &o.add_component<GMMenu>();
        world.step(1.0f / 60);
    }
    // Down and up go into separate frames, so the key is released again before a test presses it a
    // second time.
    void press(engine::Key key) {
        input->queue(engine::KeyEvent{key, true});
        world.step(1.0f / 60);
        input->queue(engine::KeyEvent{key, false});
        world.step(1.0f / 60);
    }
    // Moves from the current number of fingers to count by queueing only the difference. Going
    // from 2 to 3 sends one Down for id 3 at (200, 100); going from 4 to 0 sends Up for ids 1 to
    // 4. An equal count queues nothing but still steps a frame.
    void touches(int count) {
        for (int f = fingers; f < count; ++f)
            input->queue(engine::TouchEvent{f + 1, engine::TouchAction::Down, {100.0f * f, 100}});
        for (int f = count; f < fingers; ++f)
            input->queue(engine::TouchEvent{f + 1, engine::TouchAction::Up, {100.0f * f, 100}});
        fingers = count;
        world.step(1.0f / 60);
    }
    bool menuOpen() const { return gui->IsWindowOpen(menu); }

    engine::World world;
    engine::Input* input = nullptr;
    ClientGUI* gui = nullptr;
    GMMenu* menu = nullptr;
    int fingers = 0;
};

// Something that offers a window and counts its hooks.
struct Panel {
    GUIWindow Window{"panel", 200, 100, true};
    int drawn = 0, opened = 0, closed = 0;
    void WinFunc() { ++drawn; }
    void OnWinOpen() { ++opened; }
    void OnWinClose() { ++closed; }
};

// Has a Window but no WinFunc, so it gets past the first refusal of ShowWindow and meets the
// second.
struct NoWinFunc {
    GUIWindow Window{"bare", 10, 10, false};
};

TEST(ClientGUI, FitsTheDesignAreaToTheScreen) {
    struct Case {
        int width, height;
        ScreenFixMode mode;
        float scale;
        engine::Vector2 visible, origin, center;
    };
    // Fixed height: 1080 / 600 gives scale 1.8, the visible width is 1920 / 1.8 = 1066.667, and
    // the surplus is split evenly, (800 - 1066.667) / 2 = -133.333. Fixed width: 1920 / 800 gives
    // 2.4, the visible height is 1080 / 2.4 = 450, and the origin drops by (600 - 450) / 2 = 75.
    const Case cases[] = {
        {1920, 1080, ScreenFixMode::FixedHeight, 1.8f, {1066.667f, 600}, {-133.333f, 0}, {400, 300}},
        {1920, 1080, ScreenFixMode::FixedWidth, 2.4f, {800, 450}, {0, 75}, {400, 300}},
        {800, 600, ScreenFixMode::FixedHeight, 1.0f, {800, 600}, {0, 0}, {400, 300}},
    };
    for (const Case& c : cases) {
        Console console(c.width, c.height);
        console.gui->ScreenMode = c.mode;
        // No frame is stepped after this call, so scale, sizes and matrix must already be right
        // when it returns.
        console.gui->ChangeDesignResolution({800, 600});
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode));
        EXPECT_NEAR(console.gui->Scale(), c.scale, 1e-4);
        EXPECT_NEAR(console.gui->VisibleSize().x, c.visible.x, 1e-2);
        EXPECT_NEAR(console.gui->VisibleSize().y, c.visible.y, 1e-2);
        EXPECT_NEAR(console.gui->OriginPos().x, c.origin.x, 1e-2);
        EXPECT_NEAR(console.gui->OriginPos().y, c.origin.y, 1e-2);
        EXPECT_NEAR(console.gui->CenterPos().x, c.center.x, 1e-2);
        EXPECT_NEAR(console.gui->CenterPos().y, c.center.y, 1e-2);
        // The console's top-left corner is the screen's.
        const engine::Vector3 corner = console.gui->Matrix().multiply_point(
            {console.gui->OriginPos().x, console.gui->OriginPos().y, 0});
        EXPECT_NEAR(corner.x, 0, 1e-3);
        EXPECT_NEAR(corner.y, 0, 1e-3);
    }
}

TEST(ClientGUI, OpensCentredWindowsAndClosingTheLastHidesTheConsole) {
    Console console(1920, 1080);
    Panel a, b;
    ASSERT_TRUE(console.gui->ShowWindow(&a, false));
    ASSERT_TRUE(console.gui->ShowWindow(&b, false));
    EXPECT_TRUE(console.gui->ShowGUI);
    EXPECT_EQ(a.opened, 1);
    // Ids count up from 0 and are not reused here: a gets 0, b gets 1, and a shown again gets 2. A
    // closed window goes back to -1.
    EXPECT_EQ(a.Window.WinID, 0);
    EXPECT_EQ(b.Window.WinID, 1);
    EXPECT_NEAR(a.Window.WinRect.center().x, 400, 1e-3);
    EXPECT_NEAR(a.Window.WinRect.center().y, 300, 1e-3);
    // Showing an open window again files it under a new id.
    ASSERT_TRUE(console.gui->ShowWindow(&a, false));
    EXPECT_EQ(a.Window.WinID, 2);
    // The window was already open, so the second ShowWindow changes its id without running the
    // open hook again.
    EXPECT_EQ(a.opened, 1);
    console.gui->WindowFunc(2);
    console.gui->WindowFunc(0);  // the old id is gone
    EXPECT_EQ(a.drawn, 1);

    console.gui->CloseWindow(&a);
    EXPECT_EQ(a.closed, 1);
    EXPECT_EQ(a.Window.WinID, -1);
    EXPECT_TRUE(console.gui->ShowGUI);
    console.gui->CloseWindow(&b);
    EXPECT_FALSE(console.gui->ShowGUI);
    EXPECT_EQ(console.gui->WindowCount(), 0u);
}

TEST(ClientGUI, RefusesObjectsWithoutWindowOrWinFunc) {
    Console console;
    engine::LogCapture cap;
    int plain = 0;
    NoWinFunc bare;
    EXPECT_FALSE(console.gui->ShowWindow(&plain, false));
    EXPECT_TRUE(cap.contains("Object [int] has no Window!"));
    EXPECT_FALSE(console.gui->ShowWindow(&bare, false));
    // Only the text after the type's name is matched, because the name of a type in an unnamed
    // namespace is not spelled alike everywhere.
    EXPECT_TRUE(cap.contains("] has no WinFunc!"));
    EXPECT_EQ(console.gui->WindowCount(), 0u);
}

TEST(ClientGUI, ClearedShowGUIClosesEveryWindow) {
    Console console;
    Panel a;
    console.gui->ShowWindow(&a, true);
    console.gui->ShowGUI = false;
    // The windows are closed by the console's own frame, not by the assignment, so the result is
    // read after a step.
    console.world.step(1.0f / 60);
    EXPECT_FALSE(console.gui->IsWindowOpen(&a));
    EXPECT_EQ(a.closed, 1);
}

TEST(ClientGUI, ASecondHostLogsAndLeavesTheFirst) {
    Console console;
    engine::LogCapture cap;
    engine::Object& other = console.world.create_object("Another");
    other.add_component<ClientGUI>();
    EXPECT_TRUE(cap.contains("ClientDebugGUI has been created mutiple times!"));
    EXPECT_EQ(ClientGUI::Ins, console.gui);
}

TEST(GMMenu, F1TogglesEscapeCloses) {
    Console console(1920, 1080);
    console.press(engine::Key::F1);
    ASSERT_TRUE(console.menuOpen());
    EXPECT_TRUE(console.gui->ShowGUI);
    // The menu stands at the screen's left edge, 90 units wide and as high as the screen.
    const engine::Rect r = console.menu->Window.WinRect;
    // 1920 by 1080 at scale 1.8 shows 1066.667 units across, which puts the left edge at -133.333
    // and makes the full height 600.
    EXPECT_NEAR(r.x, -133.333f, 1e-2);
    EXPECT_NEAR(r.width, 90, 1e-3);
    EXPECT_NEAR(r.height, 600, 1e-3);
    console.press(engine::Key::F1);
    EXPECT_FALSE(console.menuOpen());
    EXPECT_FALSE(console.gui->ShowGUI);
    // Opens the menu once more, so that Escape has something to close.
    console.press(engine::Key::F1);
    console.press(engine::Key::Escape);
    EXPECT_FALSE(console.menuOpen());
}

// A change to three or more fingers toggles the menu: 3 opens it and 4 closes it. Lifting all four
// at once does not toggle, so the menu stays closed.
TEST(GMMenu, ThreeFingersToggleAndAFourthTogglesAgain) {
    Console console;
    console.touches(2);
    EXPECT_FALSE(console.menuOpen());
    console.touches(3);
    EXPECT_TRUE(console.menuOpen());
    console.touches(3);  // unchanged count: nothing
    EXPECT_TRUE(console.menuOpen());
    console.touches(4);
    EXPECT_FALSE(console.menuOpen());
    console.touches(0);
    EXPECT_FALSE(console.menuOpen());
}

TEST(GMMenu, EntriesOfferNoWindowSoTheChoiceStays) {
    Console console;
    console.press(engine::Key::F1);
    ASSERT_EQ(console.menu->btnList.size(), 5u);
    EXPECT_EQ(console.menu->btnList[0], "玩家");
    EXPECT_EQ(console.menu->btnList[4], "重置");
    engine::LogCapture cap;
    console.menu->Choose(4);
    EXPECT_TRUE(cap.contains("Object [GameClient::GMReset] has no Window!"));
    // ShowWindow refused the entry, so no choice is recorded and the menu itself stays open.
    EXPECT_EQ(console.menu->selected, -1);
    EXPECT_TRUE(console.menuOpen());
}

TEST(GMMenu, AChosenWindowOpensRightOfTheMenuAndItsCloseClearsTheChoice) {
    Console console(1920, 1080);
    Panel panel;
    // modList and btnList are matched by index. The five built-in entries take 0 to 4, so the
    // panel added to both lists is entry 5.
    console.menu->modList.push_back(GameClient::GUIObject::Of(&panel));
    console.menu->btnList.push_back("panel");
    console.press(engine::Key::F1);
    console.menu->Choose(5);
    ASSERT_EQ(console.menu->selected, 5);
    // Centred at the centre shifted right by half the menu, and clear of the menu.
    EXPECT_NEAR(panel.Window.WinRect.center().x, 445, 1e-3);
    // The centre is 400 + 90 / 2 = 445 and the panel is 200 wide, so its left edge is at 345, well
    // past the menu's right edge at -133.333 + 90 = -43.333.
    EXPECT_GE(panel.Window.WinRect.x, console.menu->Window.WinRect.x + 90);
    console.gui->CloseWindow(&panel);
    // The panel is closed through the console, not the menu, so the menu gets a frame to drop its
    // choice.
    console.world.step(1.0f / 60);
    EXPECT_EQ(console.menu->selected, -1);
}

}  // namespace
