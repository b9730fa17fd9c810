/*
 * Converts a float colour to packed RGBA8 by clamping and rounding each component, so 0.5 becomes
 * 128.
 */
#include "engine/render/device.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint32_t pack_rgba(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return pack_rgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

}  // namespace engine
