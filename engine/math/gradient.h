#pragma once
// Colour gradient over [0, 1] with separate colour keys (RGB) and alpha keys.
// Blend interpolates linearly between neighbouring keys; Fixed takes the
// first key at or after the sampled time. Ends are clamped.
#include "engine/math/color.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;  // alpha ignored
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // White and opaque over the whole range.
    Gradient();
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
             GradientMode mode = GradientMode::Blend);

    Color evaluate(float time) const;
    const std::vector<GradientColorKey>& color_keys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alpha_keys() const { return alphas_; }
    GradientMode mode() const { return mode_; }

private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
