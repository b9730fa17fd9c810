/*
 * Provides a plain colour value with constexpr arithmetic, named constants and conversions to
 * bytes, hex text and a vector. Channels are stored as given: the operators do not clamp, so sums
 * may exceed 1, and only lerp's factor and the hex output are limited.
 */
#pragma once
// Linear RGBA colour with float channels, normally in [0, 1].
#include "engine/math/scalar.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 8-bit channels.
    static constexpr Color from_bytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        // Dividing by 255 makes the full byte exactly 1; a byte of 51 gives 0.2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nullopt when malformed.
    static std::optional<Color> from_hex(std::string_view text);
    // "#RRGGBBAA", channels clamped.
    std::string to_hex() const;

    // The weights add up to 1, so white gives 1 and equal channels keep their value; alpha plays
    // no part.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr Vector4 to_vector() const { return {r, g, b, a}; }

    // All operators treat alpha like the other channels: red() * 0.5f halves the opacity too, and
    // adding two opaque colours gives an alpha of 2.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
};

constexpr Color lerp(Color x, Color y, float t) {
    // A factor outside 0..1 gives an end colour instead of extrapolating.
    t = clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace engine
