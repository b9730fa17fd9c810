/*
 * Samples colour and alpha from two independent key lists and joins them into one colour. The
 * constructors make sure that neither list is empty and that both are sorted, and sample relies on
 * both.
 */
#include "engine/math/gradient.h"

#include <algorithm>

namespace engine {
namespace {

// Samples a sorted key list; `get` reads a key's value, `mix` interpolates two values.
template <class Key, class Get, class Mix>
auto sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get, Mix mix) {
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Finds the first key at or after t. With keys at 0, 0.5 and 1 and t = 0.3 that is the key at
    // 0.5: Fixed returns it, Blend mixes with weight 0.3 / 0.5 = 0.6.
    const auto next = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    if (mode == GradientMode::Fixed || next->time == t) return get(*next);
    const Key& a = *(next - 1);
    const float span = next->time - a.time;
    return mix(get(a), get(*next), span <= 0.0f ? 1.0f : (t - a.time) / span);
}

}  // namespace

Gradient::Gradient() : colors_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphas_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, GradientMode mode)
    : colors_(std::move(colors)), alphas_(std::move(alphas)), mode_(mode) {
    // An empty list gets one neutral key, which sample returns for every time.
    if (colors_.empty()) colors_.push_back({Color::white(), 0.0f});
    if (alphas_.empty()) alphas_.push_back({1.0f, 0.0f});
    std::stable_sort(colors_.begin(), colors_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::evaluate(float time) const {
    Color c = sample(
        colors_, time, mode_, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return lerp(a, b, t); });
    // Overwrites the alpha that came from the colour keys, so only the alpha keys decide opacity.
    c.a = sample(
        alphas_, time, mode_, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return c;
}

}  // namespace engine
