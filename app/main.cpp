// The game executable.
#include <SDL.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/screenshot.h"
#include "engine/base/log.h"
#include "engine/debuggui/debug_gui.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl_device.h"
#include "engine/render/gl_window.h"
#include "engine/render/image_io.h"
#include "engine/render/render_system.h"
#include "engine/render/stand_in_scene.h"
#include "engine/scene/world.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/stand_in_ui.h"
#include "engine/ui/ui_driver.h"
#include "foundation/uicomponents/uicomponents_types.h"

namespace {

// Until the game's own scenes exist the executable shows the primitives scene.
constexpr const char* k_default_scene = "tests/e2e/scenes/primitives.json";

}  // namespace

// Removes "<name> VALUE" from the arguments and returns the value.
std::optional<std::string> take_value(std::vector<std::string>& args, const std::string& name) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value");
        std::string value = args[i + 1];
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        return value;
    }
    return std::nullopt;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<game_app::ScreenshotOption> screenshot;
    std::optional<std::string> ui_file, script_file;
    try {
        screenshot = game_app::take_screenshot_option(args);
        ui_file = take_value(args, "--ui");          // a stand-in canvas (JSON) over the scene
        script_file = take_value(args, "--script");  // UI driver commands, run before the frames
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 2;
    }
    bool headless = false;
    for (const std::string& a : args) headless = headless || a == "--headless";
    // A screenshot needs pictures: it renders through the offscreen driver when headless.
    if (screenshot && headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::printf("game %s\n", GAME_VERSION);

    std::unique_ptr<engine::GlWindow> window;
    std::unique_ptr<engine::GlDevice> device;
    if (!headless || screenshot) {
        try {
            window = std::make_unique<engine::GlWindow>(
                engine::GlWindowOptions{"game", 1280, 720, false, !screenshot, !screenshot});
            device = std::make_unique<engine::GlDevice>();
        } catch (const std::exception& e) {
            engine::log::error(std::string("[Render] ") + e.what());
            if (screenshot) return 1;
        }
    }

    KorviPlugin::UI::RegisterUIComponentTypes(engine::TypeRegistry::global());  // UI widgets for templates
    engine::World world;
    engine::RenderSystem& render = engine::install_render_system(world, device.get());
    engine::DebugGui gui(window ? window->sdl_window() : nullptr, window ? window->gl_context() : nullptr);
    if (gui.active()) render.add_overlay_pass(100, [&gui](engine::RenderContext&) { gui.render(); });
    if (engine::load_stand_in_scene(world, k_default_scene) < 0) return 1;
    if (ui_file && !engine::ui::load_stand_in_ui(world, *ui_file)) return 1;
    if (window) render.set_screen_size(window->width(), window->height());
    if (script_file) {
        std::ifstream script(*script_file);
        engine::ui::UiDriver driver(world);
        if (!script || !driver.run_script(script, std::cerr)) {
            engine::log::error("[UI] script failed: " + *script_file);
            return 1;
        }
        engine::log::info("[UI] script passed: " + *script_file);
    }

    engine::Input input;
    std::unique_ptr<engine::SdlInput> sdl_input;
    if (window) {
        sdl_input = std::make_unique<engine::SdlInput>();
        sdl_input->set_event_filter([&gui](const SDL_Event& e) { return gui.process_event(e); });
    }

    const int shot_frames = screenshot ? std::max(1, static_cast<int>(std::lround(screenshot->seconds * 60))) : 0;
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 1;; ++frame) {
        float dt = 1.0f / 60;
        if (!screenshot) {
            const Uint64 now = SDL_GetPerformanceCounter();
            dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
            last = now;
        }
        if (sdl_input) input.begin_frame(*sdl_input, dt);
        if (window) render.set_screen_size(window->width(), window->height());
        world.step(dt);
        if (screenshot && frame >= shot_frames) {
            // Read before the swap: the back buffer holds this frame only until then.
            const bool ok = engine::write_png(screenshot->file, device->read_pixels(nullptr));
            if (ok) engine::log::info("[Render] Screenshot " + screenshot->file.string());
            return ok ? 0 : 1;
        }
        if (window) window->swap();
        if (!window || input.quit_requested() || world.quit_requested()) break;
    }
    return 0;
}
