/*
 * Tests the debug GUI without a window, where it stays inactive, and with a GL context, where
 * callbacks must draw pixels that can be read back. The drawing test is skipped, with the reason,
 * where no window can be made. The last test covers the holder object that ties a callback to a
 * component's lifetime.
 */
#include "engine/debuggui/debug_gui.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "engine/render/gl_device.h"
#include "engine/render/gl_window.h"
#include "tests/engine/debuggui/offscreen_window.h"

namespace {

SDL_Event key_down(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

TEST(DebugGui, HeadlessDoesNothing) {
    engine::DebugGui gui(nullptr, nullptr);
    int calls = 0;
    gui.add_callback([&] { ++calls; });
    EXPECT_FALSE(gui.active());
    EXPECT_FALSE(gui.process_event(key_down(SDLK_F1)));
    EXPECT_FALSE(gui.visible());
    // Even an explicit request to show the GUI must not run callbacks when there is nothing to
    // draw on.
    gui.set_visible(true);
    gui.render();
    EXPECT_EQ(calls, 0);
}

TEST(DebugGui, ToggleKeyShowsCallbacksAndDrawsText) {
    std::string why;
    const std::unique_ptr<engine::GlWindow> window = test::OffscreenWindow(why);
    if (!window) GTEST_SKIP() << why;
    engine::GlDevice device;
    engine::DebugGui gui(window->sdl_window(), window->gl_context());
    int calls = 0;
    const int id = gui.add_callback([&] {
        ++calls;
        // Fixed position and size make the covered area known: 320 x 200 from the corner, the size
        // the offscreen window is created with.
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(320, 200));
        ImGui::Begin("console");
        ImGui::Text("Score 1234 得分");
        ImGui::End();
    });
    gui.render();
    EXPECT_EQ(calls, 0) << "hidden at start";

    EXPECT_TRUE(gui.process_event(key_down(SDLK_F1)));
    ASSERT_TRUE(gui.visible());
    device.begin_frame(window->width(), window->height());
    device.clear(engine::Color{0, 0, 0, 1}, true);
    gui.render();
    EXPECT_EQ(calls, 1);
    // The window background covers the black clear colour.
    const engine::Image img = device.read_pixels(nullptr);
    // A pixel is four bytes, and the fourth is left out because the clear sets alpha to 1 on black
    // pixels as well. More than 32000 of the 64000 pixels must have some colour.
    int non_black = 0;
    for (std::size_t i = 0; i < img.pixels.size(); i += 4)
        non_black += (img.pixels[i] | img.pixels[i + 1] | img.pixels[i + 2]) != 0;
    EXPECT_GT(non_black, 320 * 200 / 2);

    // The GUI is still visible here, so an unchanged count shows that the removal worked and not
    // that drawing was off.
    gui.remove_callback(id);
    gui.render();
    EXPECT_EQ(calls, 1);
    gui.process_event(key_down(SDLK_F1));
    EXPECT_FALSE(gui.visible());
}

// A component's callback: kept in the GUI current at attach, taken out by
// detach or destruction, and left alone once that GUI is gone.
TEST(DebugGui, ACallbackHolderLeavesOnlyTheGuiItJoined) {
    engine::DebugGuiCallback none;
    EXPECT_FALSE(none.attach([] {}));  // no GUI: nothing kept
    EXPECT_FALSE(none.attached());
    // Construction makes this GUI the current one, which attach then finds without being handed
    // it.
    auto gui = std::make_unique<engine::DebugGui>(nullptr, nullptr);
    {
        engine::DebugGuiCallback held;
        ASSERT_TRUE(held.attach([] {}));
        EXPECT_EQ(gui->callback_count(), 1u);
        held.attach([] {});  // replaces
        EXPECT_EQ(gui->callback_count(), 1u);
        held.detach();
        EXPECT_EQ(gui->callback_count(), 0u);
        // Attached once more so that the holder's destructor, not detach, has to take the callback
        // out.
        held.attach([] {});
    }
    EXPECT_EQ(gui->callback_count(), 0u) << "destroyed with its holder";
    engine::DebugGuiCallback outlives;
    outlives.attach([] {});
    gui.reset();
    outlives.detach();  // the GUI went first: nothing to tell
    EXPECT_FALSE(outlives.attached());
}

}  // namespace
