#pragma once
// An SDL window with an OpenGL 3.3 core context. Under SDL_VIDEODRIVER=offscreen
// (tests, CI, screenshots) it needs no display: the default framebuffer still
// renders and reads back.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct GlWindowOptions {
    std::string title = "game";
    int width = 1280;
    int height = 720;
    bool hidden = false;
    bool vsync = true;
    bool resizable = true;
};

class GlWindow {
public:
    // Initialises SDL's video subsystem when needed; throws std::runtime_error
    // when no window or no 3.3 core context can be made.
    explicit GlWindow(const GlWindowOptions& options = {});
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdl_window() const { return window_; }
    void* gl_context() const { return context_; }
    // Size of the drawable in pixels.
    int width() const;
    int height() const;
    // Presents the frame and flushes the GL command stream.
    void swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
