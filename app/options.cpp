/*
 * Turns the command line's words into an Options value, or throws with a message naming what was
 * wrong. One pass over the arguments splits off an inline "=value", matches the option and fetches
 * its value, the number parsers refusing bad text on the spot. Scene, template and screenshot are
 * checked after the pass, on the values that remain. No window, data folder lock or World exists
 * yet at this point, so a refused command line has nothing to undo.
 */
#include "app/options.h"

#include "engine/scene/resources.h"
#include "engine/system/clock.h"

#include <unistd.h>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace game_app {
namespace {

// Reads into the widest type first and compares with max before narrowing: for a 32-bit seed,
// 4294967296 parses well but is refused instead of wrapping to 0. An empty text, a sign or a
// leading space fails in from_chars itself.
template <class T>
T parse_unsigned(const std::string& option, const std::string& text, T max) {
    unsigned long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v > max)
        throw std::invalid_argument(option + " needs a whole number from 0 to " + std::to_string(max) + ", got '" +
                                    text + "'");
    return static_cast<T>(v);
}

// Decimal only ("0x10" is no number of seconds), as the whole text.
double parse_seconds(const std::string& text) {
    double s = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), s, std::chars_format::general);
    // The end check refuses a tail, as in "5s", where from_chars stops after the 5. "inf" and
    // "nan" do parse, so isfinite has to turn them away; "1e3" passes as 1000.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(s) || s < 0)
        throw std::invalid_argument("--seconds needs a number of seconds >= 0, got '" + text + "'");
    return s;
}

// The screenshot goes into an existing, writable folder as a PNG: checked before
// the game starts, so a run does not end in a file that cannot be written.
void check_screenshot(const std::filesystem::path& file) {
    if (file.empty()) throw std::invalid_argument("--screenshot needs a file name");
    std::string ext = file.extension().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a non-ASCII byte can give where char is signed. "shot.PNG" passes this way.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".png")
        throw std::invalid_argument("--screenshot writes PNG files: name a .png file, got '" + file.string() + "'");
    // A bare "shot.png" has an empty parent path, which is_directory would not find; "." stands
    // for the current folder.
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code ec;
    // The error_code overload reports failure as false. The throwing one would raise
    // filesystem_error, which main does not catch.
    if (!std::filesystem::is_directory(folder, ec))
        throw std::invalid_argument("--screenshot: no folder " + folder.string());
    if (::access(folder.c_str(), W_OK) != 0)
        throw std::invalid_argument("--screenshot: cannot write into " + folder.string());
    if (std::filesystem::is_directory(file, ec))
        throw std::invalid_argument("--screenshot: " + file.string() + " is a folder");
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
        // Splits at the first '=', so "--data-dir=a=b" gives the value "a=b". "--scene=" gives an
        // empty value, not a missing one.
        if (const std::size_t eq = option.find('='); option.rfind("--", 0) == 0 && eq != std::string::npos) {
            inline_value = option.substr(eq + 1);
            option.resize(eq);
        }
        // Taking the next argument moves i past it, so a branch may call this only once. The
        // inline form returns early and is the way to pass a value that itself begins with "--".
        auto value = [&]() -> std::string {
            if (inline_value) return *inline_value;
            // The next option is no value: "--scene --headless" lacks the scene.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                throw std::invalid_argument(option + " needs a value");
            return args[++i];
        };
        // Plain assignments: when an option is repeated, the last one wins, so "--console
        // --no-console" leaves the console off.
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
            // Only the text is kept, and run parses it again. There a failed parse would silently
            // leave the ordinary wall clock in place, hence the refusal here.
            if (!engine::parse_clock_time(*o.clock))
                throw std::invalid_argument("--clock needs Unix seconds or an ISO-8601 time, got '" + *o.clock + "'");
        } else {
            throw std::invalid_argument("unknown option '" + args[i] + "'");
        }
        // Without this "--headless=false" would switch headless on, since the branches above
        // ignore the inline value.
        if (inline_value &&
            (option == "--headless" || option == "--help" || option == "--console" || option == "--no-console"))
            throw std::invalid_argument(option + " takes no value");
    }
    if (o.scene.empty()) throw std::invalid_argument("--scene needs a name");
    if (!engine::is_valid_resource_path(o.scene))
        throw std::invalid_argument("--scene needs a scene name (a/b, no . or .. parts), got '" + o.scene + "'");
    // Checked once the pass is over, so only the last --screenshot counts: an earlier one with a
    // bad name does no harm if a good one follows.
    if (o.screenshot) check_screenshot(*o.screenshot);
    if (o.ui_template && !engine::is_valid_resource_path(*o.ui_template))
        throw std::invalid_argument("--ui needs a template name (a/b, no . or .. parts), got '" + *o.ui_template + "'");
    return o;
}

}  // namespace game_app
