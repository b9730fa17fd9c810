#pragma once
// The immediate-mode debug GUI: per-frame callbacks drawn over everything while
// it is shown, toggled by a key (F1 by default). Without a window (headless) it
// does nothing, and callbacks are never called.
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

class DebugGui {
public:
    using Callback = std::function<void()>;

    // `window` and `gl_context` of the game; nullptr for a headless run. The
    // Latin font is merged with the CJK font at `cjk_font` when that file exists.
    DebugGui(SDL_Window* window, void* gl_context,
             std::string cjk_font = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    ~DebugGui();
    DebugGui(const DebugGui&) = delete;
    DebugGui& operator=(const DebugGui&) = delete;

    bool active() const { return window_ != nullptr; }
    // The most recently made debug GUI that still exists (components that draw
    // into it register their callbacks here); null when there is none.
    static DebugGui* current();

    // Called once per shown frame, in registration order, between the GUI's frame begin and end.
    int add_callback(Callback callback);
    void remove_callback(int id);

    bool visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    // SDL key code that toggles visibility (0: none).
    void set_toggle_key(int sdl_keycode) { toggle_key_ = sdl_keycode; }

    // Feeds one raw SDL event. Returns true when the GUI is shown and wants the
    // event for itself (the game should then ignore it).
    bool process_event(const SDL_Event& event);
    // Builds and draws the GUI into the current GL framebuffer when shown.
    void render();

    // Frames drawn so far and callbacks registered (for tests).
    int frames_drawn() const { return frames_drawn_; }
    std::size_t callback_count() const { return callbacks_.size(); }

private:
    DebugGui* previous_ = nullptr;
    SDL_Window* window_ = nullptr;
    bool visible_ = false;
    int toggle_key_;
    int next_id_ = 1;
    int frames_drawn_ = 0;
    std::vector<std::pair<int, Callback>> callbacks_;
};

// A callback kept in the debug GUI that is current when it is attached, for
// components that draw while enabled: detach (or destruction) takes it out of
// that GUI, provided it is still the current one (a run's teardown may have
// ended it first). Attaching again replaces the earlier callback.
class DebugGuiCallback {
public:
    DebugGuiCallback() = default;
    ~DebugGuiCallback() { detach(); }
    DebugGuiCallback(const DebugGuiCallback&) = delete;
    DebugGuiCallback& operator=(const DebugGuiCallback&) = delete;

    // False when there is no debug GUI (nothing is kept).
    bool attach(DebugGui::Callback callback);
    void detach();
    bool attached() const { return gui_ != nullptr; }

private:
    DebugGui* gui_ = nullptr;
    int id_ = 0;
};

}  // namespace engine
