/*
 * Pulls the two options out of the argument list in a single pass, leaving the other arguments in
 * their order.
 */
#include "app/screenshot.h"

#include <stdexcept>

namespace game_app {

std::optional<ScreenshotOption> take_screenshot_option(std::vector<std::string>& args) {
    std::optional<ScreenshotOption> out;
    std::optional<float> seconds;
    for (std::size_t i = 0; i < args.size();) {
        const bool shot = args[i] == "--screenshot", secs = args[i] == "--seconds";
        if (!shot && !secs) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
        const std::string value = args[i + 1];
        if (shot) {
            out = ScreenshotOption{value};
        } else {
            std::size_t used = 0;
            float s = 0;
            try {
                s = std::stof(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // Trailing text is refused: "5s" uses 1 of 2 characters. The negated test also catches
            // NaN, which `s < 0` would let through.
            if (used != value.size() || !(s >= 0)) throw std::invalid_argument("--seconds needs a number >= 0");
            seconds = s;
        }
        // `i` stays put, because the erase moves the next unread argument into its place.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    }
    // Applied after the loop, so the options may come in either order.
    if (out && seconds) out->seconds = *seconds;
    return out;
}

}  // namespace game_app
