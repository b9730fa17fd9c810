#pragma once
// A small window under the offscreen video driver for tests that draw through
// the debug GUI; none (with the reason) where no GL context can be made.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/gl_window.h"

namespace test {

inline std::unique_ptr<engine::GlWindow> OffscreenWindow(std::string& why) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        return std::make_unique<engine::GlWindow>(engine::GlWindowOptions{"gui", 320, 200, true, false, false});
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
}

}  // namespace test
