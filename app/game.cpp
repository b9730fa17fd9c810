#include "app/game.h"

#include "app/registry.h"
#include "client/console/console.h"
#include "client/core/client.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/debuggui/debug_gui.h"
#include "engine/files/files.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl_device.h"
#include "engine/render/gl_window.h"
#include "engine/render/image_io.h"
#include "engine/render/render_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/system/clock.h"
#include "engine/system/random.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_resources.h"

#include <SDL.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

namespace game_app {
namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr const char* kGameTitle = "Legend of the Waves";

// The signal that asked the run to end (SIGINT, SIGTERM); 0 while none did.
volatile std::sig_atomic_t g_quit_signal = 0;

extern "C" void on_quit_signal(int signal) { g_quit_signal = signal; }

// Installed before SDL starts: SDL keeps a handler it finds, so windowed and
// headless runs end the same way, through the loop and its quit line.
void catch_quit_signals() {
    g_quit_signal = 0;
    struct sigaction action {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// A window needs a display that answers. SDL falls back to its offscreen driver
// when none does, which would run the game invisibly: unless the driver was chosen
// (SDL_VIDEODRIVER), that case runs headless and says so.
bool display_answers() {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return true;
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const char* driver = ok ? SDL_GetCurrentVideoDriver() : nullptr;
    const bool real = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (real) return true;
    std::string where;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            where += std::string(where.empty() ? "" : ", ") + name + "=" + value;
    engine::log::warning(where.empty() ? std::string("[Engine] no display: running headless")
                                       : "[Engine] no display answers at " + where + ": running headless");
    return false;
}

// Seconds per frame of the window's display (1/60 when unknown).
double display_frame_time(SDL_Window* window) {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

}  // namespace

int run(const Options& o) {
    std::printf("game %s\n", GAME_VERSION);
    std::fflush(stdout);
    catch_quit_signals();
    if (o.data_dir) engine::files::set_persistent_data_path(*o.data_dir);
    // Two processes on one data folder would write over each other's saves.
    std::optional<engine::files::FolderLock> data_lock;
    try {
        data_lock.emplace(engine::files::persistent_data_path());
    } catch (const engine::FileError& e) {
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
    if (o.assets_dir) engine::files::set_streaming_assets_path(*o.assets_dir);
    if (o.seed) engine::shared_random().set_seed(*o.seed);

    // Without its content the game would start and draw nothing: say where it looked.
    if (const auto assets = engine::files::streaming_assets_path(); !engine::files::folder_exists(assets / "scenes")) {
        engine::log::error("[Engine] no game content in " + assets.string() +
                           " (--assets-dir names the assets folder)");
        return 1;
    }
    if (const auto generated = engine::files::generated_assets_path();
        !engine::files::file_exists(generated / "resources" / "Atlas_Menu.atlas.json")) {
        engine::log::error("[Engine] no generated assets in " + generated.string() +
                           " (build the game with cmake --build, or install it with cmake --install)");
        return 1;
    }

    const bool headless = o.headless || !display_answers();
    // A headless run given --clock is a reproducible one: its wall clock starts at
    // the given moment and moves only with the game's frames (below), so the
    // random generator's re-seeds, timers and stamps see the same moments in
    // every run. A window keeps a clock that runs on in real time from there.
    std::shared_ptr<engine::FixedClock> frame_clock;
    const std::optional<std::int64_t> clock_start =
        o.clock ? engine::parse_clock_time(*o.clock) : std::optional<std::int64_t>();
    if (clock_start && headless) {
        frame_clock = std::make_shared<engine::FixedClock>(*clock_start);
        engine::set_wall_clock(frame_clock);
    } else if (clock_start) {
        engine::set_wall_clock(std::make_shared<engine::OffsetClock>(*clock_start));
    }
    // Fixed frames make headless runs and screenshots repeatable.
    const bool fixed_frames = headless || o.screenshot.has_value();
    // A screenshot needs pictures: headless, it renders through the offscreen driver.
    if (o.screenshot && headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);

    std::unique_ptr<engine::GlWindow> window;
    std::unique_ptr<engine::GlDevice> device;
    if (!headless || o.screenshot) {
        try {
            engine::GlWindowOptions wo;
            wo.title = kGameTitle;
            wo.vsync = !o.screenshot;
            wo.resizable = !o.screenshot;
            window = std::make_unique<engine::GlWindow>(wo);
            device = std::make_unique<engine::GlDevice>();
        } catch (const std::exception& e) {
            engine::log::error(std::string("[Engine] cannot open the game window: ") + e.what());
            return 1;
        }
    }

    register_game_types();
    connect_layers();
    // Declared before the World, so it outlives it: the World's teardown runs destroy
    // hooks (the console's) that still reach the GUI.
    engine::DebugGui gui(window ? window->sdl_window() : nullptr, window ? window->gl_context() : nullptr);
    engine::World world;
    // First thing in every frame, the UI script's included: the clock reads the
    // start plus the game time stepped so far (unscaled, whole milliseconds).
    if (frame_clock)
        world.schedule().add(
            engine::Phase::Input, "FrameClock",
            [frame_clock, start = *clock_start](engine::World& w) {
                frame_clock->set(start + std::llround(w.time().unscaled_time_precise() * 1000.0));
            },
            std::numeric_limits<int>::min());
    engine::RenderSystem& render = engine::install_render_system(world, device.get());
    engine::install_animation(world);
    engine::install_audio(world);
    if (gui.active()) render.add_overlay_pass(100, [&gui](engine::RenderContext&) { gui.render(); });
    std::shared_ptr<engine::SdlInput> sdl_input;
    if (window) {
        sdl_input = std::make_shared<engine::SdlInput>();
        sdl_input->set_event_filter([&gui](const SDL_Event& e) { return gui.process_event(e); });
    }
    engine::Input& input = engine::attach_input(world, sdl_input);
    if (o.console.value_or(GameClient::ConsoleOnByDefault())) GameClient::CreateConsole(world, gui);
    // Resources made at build time (atlases, the wrapped configuration) sit behind the shipped ones.
    engine::ui::add_ui_resource_types(world);
    engine::log::info("[Engine] persistent data in " + engine::files::persistent_data_path().string());
    engine::log::info("[Engine] assets in " + world.options().assets_root.string() + ", generated assets in " +
                      world.options().generated_root.string());

    try {
        world.scenes().load(o.scene);
        if (o.ui_template) {
            const auto overlay = world.resources().load_or_throw<engine::Template>(*o.ui_template);
            if (!overlay) throw std::runtime_error("no template named '" + *o.ui_template + "'");
            world.instantiate(*overlay);
        }
    } catch (const std::exception& e) {
        engine::log::error(std::string("[Engine] cannot start: ") + e.what());
        return 1;
    }
    if (window) render.set_screen_size(window->width(), window->height());
    // A screenshot run keeps only its last frame: the ones before are stepped but
    // not drawn (software rendering would spend most of the run on them).
    if (o.screenshot) render.set_drawing(false);
    if (o.script_file) {
        std::ifstream script(*o.script_file);
        if (!script) {
            engine::log::error("[UI] no script file " + o.script_file->string());
            return 1;
        }
        engine::ui::UiDriver driver(world);
        if (!driver.run_script(script, std::cerr)) {
            engine::log::error("[UI] script failed: " + o.script_file->string());
            return 1;
        }
        engine::log::info("[UI] script passed: " + o.script_file->string());
    }

    // The frame limit: --frames, and --seconds (or the screenshot's time) at fixed frames.
    std::optional<std::uint64_t> frame_limit = o.frames;
    std::optional<double> seconds = o.seconds;
    if (o.screenshot && !seconds) seconds = 1.0;
    if (seconds && fixed_frames) {
        const auto n = static_cast<std::uint64_t>(std::llround(*seconds / kFixedFrame));
        frame_limit = frame_limit ? std::min(*frame_limit, n) : n;
    }
    if (o.screenshot && frame_limit) frame_limit = std::max<std::uint64_t>(*frame_limit, 1);
    // Unlimited headless runs keep to real time instead of spinning a core.
    const bool paced = fixed_frames && !frame_limit && !window;
    if (paced)
        engine::log::info(
            "[Engine] headless run without --seconds or --frames: 60 frames a second until "
            "interrupted (Ctrl+C, SIGTERM) or the game quits");

    const double display_frame = window && !fixed_frames ? display_frame_time(window->sdl_window()) : 0.0;
    const Uint64 ticks_per_second = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    const Uint64 loop_start = last;
    const engine::Time& time = world.time();
    // Limits count from here: a UI script may have run frames already.
    const double start_time = time.unscaled_time_precise();
    // Frames drawn into the window: their count, total and slowest cost in seconds.
    std::uint64_t drawn_frames = 0;
    double drawn_seconds = 0, slowest_frame = 0;
    // Of which drawing: the render phase and the buffer swap (the rest is the update).
    double drawing_seconds = 0;
    for (std::uint64_t frames = 0; !frame_limit || frames < *frame_limit;) {
        float dt = kFixedFrame;
        if (!fixed_frames) {
            const Uint64 now = SDL_GetPerformanceCounter();
            dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(ticks_per_second));
            last = now;
        }
        if (window) render.set_screen_size(window->width(), window->height());
        if (o.screenshot && frame_limit) render.set_drawing(frames + 1 >= *frame_limit);
        const Uint64 frame_begin = SDL_GetPerformanceCounter();
        world.step(dt);
        ++frames;
        if (o.screenshot && frame_limit && frames >= *frame_limit) {
            // Read before the swap: the back buffer holds this frame only until then.
            // write_png reports a failure itself.
            if (!engine::write_png(*o.screenshot, device->read_pixels(nullptr))) return 1;
            engine::log::info("[Render] Screenshot " + o.screenshot->string());
        }
        if (window && render.drawing()) {
            const Uint64 swap_begin = SDL_GetPerformanceCounter();
            window->swap();
            // What the frame cost before any wait for the display: the frame-rate report.
            const Uint64 frame_end = SDL_GetPerformanceCounter();
            const double drawn = static_cast<double>(frame_end - frame_begin) / static_cast<double>(ticks_per_second);
            drawing_seconds += render.last_render_seconds() +
                               static_cast<double>(frame_end - swap_begin) / static_cast<double>(ticks_per_second);
            drawn_seconds += drawn;
            slowest_frame = std::max(slowest_frame, drawn);
            ++drawn_frames;
            // Keep to the display's rate where the swap does not wait (offscreen drivers).
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) /
                                 static_cast<double>(ticks_per_second);
            if (spent < display_frame) SDL_Delay(static_cast<Uint32>((display_frame - spent) * 1000.0));
        }
        if (paced) {
            const double due = static_cast<double>(frames) * kFixedFrame;
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - loop_start) /
                                 static_cast<double>(ticks_per_second);
            if (spent < due) SDL_Delay(static_cast<Uint32>((due - spent) * 1000.0));
        }
        if (g_quit_signal) {
            engine::log::info(std::string("[Engine] ") + (g_quit_signal == SIGINT ? "SIGINT" : "SIGTERM") +
                              ": quitting");
            break;
        }
        if (input.quit_requested() || world.quit_requested()) break;
        if (seconds && !fixed_frames && time.unscaled_time_precise() - start_time >= *seconds) break;
    }
    world.send_application_quit();
    // The World's audio device goes with it, and exit need not wait for the audio
    // thread to drain.
    engine::AudioDevice::leave_open_at_exit();
    char summary[128];
    std::snprintf(summary, sizeof summary, "[Engine] quit after %llu frames, %.2f s of game time",
                  static_cast<unsigned long long>(time.frame_count()), time.unscaled_time_precise());
    engine::log::info(summary);
    if (drawn_frames > 0) {
        const double frames_drawn = static_cast<double>(drawn_frames);
        char line[224];
        std::snprintf(line, sizeof line,
                      "[Engine] %llu frames drawn: %.1f frames a second of drawing, slowest frame %.1f ms; "
                      "a frame: %.2f ms of update, %.2f ms of drawing",
                      static_cast<unsigned long long>(drawn_frames), frames_drawn / drawn_seconds,
                      slowest_frame * 1000.0, (drawn_seconds - drawing_seconds) * 1000.0 / frames_drawn,
                      drawing_seconds * 1000.0 / frames_drawn);
        engine::log::info(line);
    }
    // A client that could not start ended the run: say why and fail it.
    if (const auto& error = GameClient::Client::StartupError()) {
        std::fprintf(stderr, "game: start-up failed while %s\n", error->c_str());
        return 1;
    }
    return 0;
}

}  // namespace game_app
