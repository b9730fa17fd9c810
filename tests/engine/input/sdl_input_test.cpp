/*
 * Feeds hand-made SDL events to SdlInput and checks what reaches Input, without running an event
 * loop. SdlInput::handle translates an event and queues the result on the Input, where it takes
 * effect at the next begin_frame. The return value tells whether the event was consumed; an event
 * can be passed on to Input and still be reported as not consumed.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/input/input.h"

namespace engine {
namespace {

TEST(SdlInput, MapsKeyCodes) {
    EXPECT_EQ(key_from_sdl(SDLK_a), Key::A);
    EXPECT_EQ(key_from_sdl(SDLK_z), Key::Z);
    EXPECT_EQ(key_from_sdl(SDLK_0), Key::Num0);
    EXPECT_EQ(key_from_sdl(SDLK_4), Key::Num4);
    EXPECT_EQ(key_from_sdl(SDLK_F12), Key::F12);
    // SDL orders its keypad codes 1 to 9 and then 0, so the keypad digits cannot be mapped by
    // counting up from SDLK_KP_0, as the digit row can from SDLK_0.
    EXPECT_EQ(key_from_sdl(SDLK_KP_0), Key::Keypad0);
    EXPECT_EQ(key_from_sdl(SDLK_KP_9), Key::Keypad9);
    EXPECT_EQ(key_from_sdl(SDLK_SPACE), Key::Space);
    EXPECT_EQ(key_from_sdl(SDLK_AC_BACK), Key::Back);
    EXPECT_EQ(key_from_sdl(SDLK_VOLUMEUP), Key::None);
}

TEST(SdlInput, TranslatesEventsAndSkipsKeyRepeats) {
    SdlInput sdl;
    Input input;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_c;
    EXPECT_TRUE(sdl.handle(e, input));
    e.key.repeat = 1;
    EXPECT_TRUE(sdl.handle(e, input));  // consumed, but no second press

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "hi");
    sdl.handle(text, input);

    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(sdl.handle(window, input));  // left to the window's owner

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quit is not consumed, so the caller can act on it too, yet it still sets quit_requested
    // after the next begin_frame.
    EXPECT_FALSE(sdl.handle(quit, input));

    input.begin_frame(0.016f);
    EXPECT_TRUE(input.key_down(Key::C));
    EXPECT_EQ(input.text(), "hi");
    EXPECT_TRUE(input.quit_requested());

    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_c;
    sdl.handle(up, input);
    input.begin_frame(0.016f);
    EXPECT_TRUE(input.key_up(Key::C));
}

TEST(SdlInput, AMinimisedWindowPausesTheAppUntilRestored) {
    SdlInput sdl;
    Input input;
    // Sends one window event, plays one frame and returns the pause change of that frame, which is
    // nullopt when nothing changed. The calls share one SdlInput that remembers whether it is
    // paused, so their order matters.
    auto window_event = [&](Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        sdl.handle(e, input);
        input.begin_frame(0.016f);
        return input.pause_change();
    };
    // A restore from a maximised window resumes nothing: nothing was paused.
    EXPECT_EQ(window_event(SDL_WINDOWEVENT_RESTORED), std::nullopt);
    EXPECT_EQ(window_event(SDL_WINDOWEVENT_MINIMIZED), std::optional<bool>(true));
    // Already paused, so a second minimise is no change.
    EXPECT_EQ(window_event(SDL_WINDOWEVENT_MINIMIZED), std::nullopt);
    EXPECT_EQ(window_event(SDL_WINDOWEVENT_RESTORED), std::optional<bool>(false));
    EXPECT_EQ(window_event(SDL_WINDOWEVENT_MOVED), std::nullopt);
}

TEST(SdlInput, PadsOfUnknownDevicesAreIgnored) {
    SdlInput sdl;
    Input input;
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    // No pad with this id was connected, so the press has no slot to go to and must not create
    // one.
    e.cbutton.which = 12345;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    sdl.handle(e, input);
    input.begin_frame(0.016f);
    EXPECT_FALSE(input.any_gamepad_button(gamepad_button::Start));
    EXPECT_TRUE(input.gamepad_names().empty());
}

}  // namespace
}  // namespace engine
