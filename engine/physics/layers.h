#pragma once
// Collision layers: 32 layers, a mask has bit i set for layer i.
#include <array>
#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The single-bit mask of a layer; the index is taken modulo 32 as the game's data expects.
constexpr LayerMask layer_bit(int layer) { return LayerMask{1} << (static_cast<unsigned>(layer) % 32u); }

// Which pairs of layers touch each other (triggers and character moves). Symmetric; all pairs by default.
class LayerMatrix {
public:
    constexpr LayerMatrix() { rows_.fill(kAllLayers); }

    constexpr void set(int a, int b, bool collide) {
        set_bit(a, b, collide);
        set_bit(b, a, collide);
    }
    constexpr bool collides(int a, int b) const { return (rows_[index(a)] & layer_bit(b)) != 0; }
    // The layers that touch `layer`.
    constexpr LayerMask row(int layer) const { return rows_[index(layer)]; }

private:
    static constexpr unsigned index(int layer) { return static_cast<unsigned>(layer) % 32u; }
    constexpr void set_bit(int a, int b, bool on) {
        if (on) rows_[index(a)] |= layer_bit(b);
        else rows_[index(a)] &= ~layer_bit(b);
    }
    std::array<LayerMask, kLayerCount> rows_{};
};

}  // namespace engine
