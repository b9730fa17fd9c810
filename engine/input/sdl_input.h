#pragma once
// The SDL2 back-end: keyboard, mouse, touch, game controllers (with hot-plug),
// text input, focus loss and quit. Opens SDL's game-controller subsystem for
// its lifetime. Events that are not input go to the optional handler, so one
// event pump can serve the window and the renderer too.
#include <functional>
#include <map>

#include "engine/input/input_event.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class SdlInput final : public InputSource {
public:
    SdlInput();
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Drains SDL's event queue into `input`.
    void poll(Input& input) override;
    // Translates one event; false when it is not (only) input.
    bool handle(const SDL_Event& event, Input& input);
    // Receives the events `poll` does not consume (window, render, app events).
    void set_other_events(std::function<void(const SDL_Event&)> handler) { other_ = std::move(handler); }
    // Sees every event before it is translated; returning true keeps it from the
    // game (the debug GUI takes keys and clicks while it has focus).
    void set_event_filter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }

    // Text events flow only between these (SDL starts with them on on desktops).
    static void start_text_input();
    static void stop_text_input();

private:
    std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
    std::function<void(const SDL_Event&)> other_;
    std::function<bool(const SDL_Event&)> filter_;
    bool owns_subsystem_ = false;
};

// The key an SDL key code names; Key::None for keys the game has no name for.
Key key_from_sdl(int sdl_keycode);

}  // namespace engine
