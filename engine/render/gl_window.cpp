/*
 * Opens an SDL window, makes an OpenGL 3.3 core context for it and keeps both until the object is
 * destroyed. Construction leaves the context current on the calling thread, so GL calls can follow
 * at once. Each later frame ends in swap(), while width() and height() ask SDL afresh and so
 * follow a resize.
 */
#include "engine/render/gl_window.h"

#include "engine/render/driver_pin.h"

#include <SDL.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <stdexcept>

namespace engine {

GlWindow::GlWindow(const GlWindowOptions& options) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("SDL video init failed: ") + SDL_GetError());
    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) throw std::runtime_error(std::string("SDL window failed: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copy the message first, since destroying the window may replace it. A throwing
        // constructor runs no destructor, so the window is destroyed here.
        const std::string err = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("GL 3.3 core context failed: " + err);
    }
    SDL_GL_MakeCurrent(window_, context_);
    pin_driver_libraries_for_leak_check();
    // The interval applies to the current context, so this must follow SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

int GlWindow::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
    // An offscreen driver's swap presents nothing and so submits nothing: without a
    // flush the driver keeps every frame's commands and buffers, and memory grows
    // with each frame (past a gigabyte in a few hundred frames).
    glFlush();
}

}  // namespace engine
