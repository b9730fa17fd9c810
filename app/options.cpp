#include "app/options.h"

#include "engine/scene/resources.h"
#include "engine/system/clock.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace game_app {
namespace {

template <class T>
T parse_unsigned(const std::string& option, const std::string& text, T max) {
    unsigned long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v > max)
        throw std::invalid_argument(option + " needs a whole number from 0 to " + std::to_string(max) + ", got '" +
                                    text + "'");
    return static_cast<T>(v);
}

double parse_seconds(const std::string& text) {
    std::size_t used = 0;
    double s = -1;
    try {
        s = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !std::isfinite(s) || s < 0)
        throw std::invalid_argument("--seconds needs a number of seconds >= 0, got '" + text + "'");
    return s;
}

}  // namespace

std::string usage() {
    return "usage: game [options]\n"
           "  --headless         run without a window (fixed 1/60 s frames, as fast as possible)\n"
           "  --scene NAME       the scene to load (default MenuScene)\n"
           "  --seconds S        quit after S seconds of game time\n"
           "  --frames N         quit after N frames\n"
           "  --data-dir DIR     the persistent data folder\n"
           "  --assets-dir DIR   the content folder (scenes, resources, streamed files)\n"
           "  --seed N           seed of the shared random generator\n"
           "  --clock T          start the wall clock at T (Unix seconds or ISO-8601)\n"
           "  --screenshot FILE  write the last frame as a PNG, then quit\n"
           "  --ui TEMPLATE      instantiate the template TEMPLATE over the scene (a canvas)\n"
           "  --script FILE      run UI driver commands before the first frame\n"
           "  --console          the developer console on F1 (default in debug builds)\n"
           "  --no-console       no developer console (default in release builds)\n"
           "  --help             this text\n";
}

Options parse_options(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> inline_value;
        if (const std::size_t eq = option.find('='); option.rfind("--", 0) == 0 && eq != std::string::npos) {
            inline_value = option.substr(eq + 1);
            option.resize(eq);
        }
        auto value = [&]() -> std::string {
            if (inline_value) return *inline_value;
            if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
            return args[++i];
        };
        if (option == "--headless") o.headless = true;
        else if (option == "--help" || option == "-h") o.help = true;
        else if (option == "--console") o.console = true;
        else if (option == "--no-console") o.console = false;
        else if (option == "--scene") o.scene = value();
        else if (option == "--seconds") o.seconds = parse_seconds(value());
        else if (option == "--frames")
            o.frames = parse_unsigned<std::uint64_t>(option, value(), std::numeric_limits<std::uint64_t>::max());
        else if (option == "--seed")
            o.seed = parse_unsigned<std::uint32_t>(option, value(), std::numeric_limits<std::uint32_t>::max());
        else if (option == "--data-dir") o.data_dir = value();
        else if (option == "--assets-dir") o.assets_dir = value();
        else if (option == "--screenshot") o.screenshot = value();
        else if (option == "--ui") o.ui_template = value();
        else if (option == "--script") o.script_file = value();
        else if (option == "--clock") {
            o.clock = value();
            if (!engine::parse_clock_time(*o.clock))
                throw std::invalid_argument("--clock needs Unix seconds or an ISO-8601 time, got '" + *o.clock + "'");
        } else {
            throw std::invalid_argument("unknown option '" + args[i] + "'");
        }
        if (inline_value &&
            (option == "--headless" || option == "--help" || option == "--console" || option == "--no-console"))
            throw std::invalid_argument(option + " takes no value");
    }
    if (o.scene.empty()) throw std::invalid_argument("--scene needs a name");
    if (o.screenshot && o.screenshot->empty()) throw std::invalid_argument("--screenshot needs a file name");
    if (o.ui_template && !engine::is_valid_resource_path(*o.ui_template))
        throw std::invalid_argument("--ui needs a template name (a/b, no . or .. parts), got '" + *o.ui_template + "'");
    return o;
}

}  // namespace game_app
