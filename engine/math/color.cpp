/*
 * Converts colours to and from hex text. Parsing goes through 8-bit channels and from_bytes, and
 * writing rounds each channel back to 8 bits, so finer float detail is lost in the text.
 */
#include "engine/math/color.h"

#include <cstdio>

namespace engine {

std::optional<Color> Color::from_hex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = text[i * 2 + static_cast<std::size_t>(k)];
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return std::nullopt;
            value = value * 16 + digit;
        }
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    return from_bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::to_hex() const {
    auto byte = [](float v) { return static_cast<unsigned>(round_to_int(clamp01(v) * 255.0f)); };
    // Holds '#', eight digits and the terminating zero; clamping keeps each channel to two digits.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buffer;
}

}  // namespace engine
