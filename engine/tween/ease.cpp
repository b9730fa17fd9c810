/*
 * Turns the elapsed fraction of a tween into eased progress and maps curves to and from their
 * names. ease() settles the end points and passes what lies strictly between to raw(), which picks
 * the formula. Most Out and InOut curves are derived from their In curve by mirroring, so changing
 * an In formula changes its relatives too. One name table serves both directions of the text
 * conversion.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // 10 % overshoot
// in_out() halves the curve and its overshoot with it; the larger factor, about 2.595, brings that
// back to roughly 10 %.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolic arcs that meet at 1. Since n = d * d, the first reaches 1 at t = 1/d, about
// 0.364. The later arcs dip to 0.75, 0.9375 and 0.984375, each a quarter as deep as the one
// before.
float out_bounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Centres the arc on t = 0, where it is lowest; at its edges, 0.5/d away, n * t * t adds
        // 0.25 and returns it to 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out from an in curve: the first half eases in, the second mirrors it.
template <class F>
float in_out(F in, float t) {
    // For a quadratic curve, t = 0.25 gives 0.125 and t = 0.75 gives 0.875. The halves join at 0.5
    // only if in(1) is 1.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float power_in(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// The lambdas are the In shapes, each taking its own x because the mirrored forms evaluate them at
// points other than t.
float raw(Ease curve, float t) {
    auto pow_in = [](int n) { return [n](float x) { return power_in(x, n); }; };
    // The formula alone gives 1/1024 at x = 0, hence the explicit zero.
    auto expo_in = [](float x) { return x <= 0.0f ? 0.0f : std::exp2(10.0f * x - 10.0f); };
    // The max keeps the square root's argument from going negative.
    auto circ_in = [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); };
    // Negative while x < s / (s + 1), about 0.63 for kBack: this is the pull back before the move,
    // lowest near x = 0.42.
    auto back_in = [](float x, float s) { return x * x * ((s + 1.0f) * x - s); };
    // A sine with a period of 0.3 in x under an exponentially growing amplitude. It swings to both
    // sides of zero before reaching 1.
    auto elastic_in = [](float x) {
        if (x <= 0.0f) return 0.0f;
        if (x >= 1.0f) return 1.0f;
        return -std::exp2(10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * (2.0f * kPi / 3.0f));
    };
    auto bounce_in = [](float x) { return 1.0f - out_bounce(1.0f - x); };
    // Turns an In curve around both axes: quadratic at t = 0.5 gives 1 - 0.25 = 0.75.
    auto out = [t](auto in) { return 1.0f - in(1.0f - t); };

    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InQuad: return pow_in(2)(t);
        case Ease::OutQuad: return out(pow_in(2));
        case Ease::InOutQuad: return in_out(pow_in(2), t);
        case Ease::InCubic: return pow_in(3)(t);
        case Ease::OutCubic: return out(pow_in(3));
        case Ease::InOutCubic: return in_out(pow_in(3), t);
        case Ease::InQuart: return pow_in(4)(t);
        case Ease::OutQuart: return out(pow_in(4));
        case Ease::InOutQuart: return in_out(pow_in(4), t);
        case Ease::InQuint: return pow_in(5)(t);
        case Ease::OutQuint: return out(pow_in(5));
        case Ease::InOutQuint: return in_out(pow_in(5), t);
        case Ease::InExpo: return expo_in(t);
        case Ease::OutExpo: return out(expo_in);
        case Ease::InOutExpo: return in_out(expo_in, t);
        case Ease::InCirc: return circ_in(t);
        case Ease::OutCirc: return out(circ_in);
        case Ease::InOutCirc: return in_out(circ_in, t);
        case Ease::InBack: return back_in(t, kBack);
        // Written out because back_in takes a second argument, which out() does not pass.
        case Ease::OutBack: return 1.0f - back_in(1.0f - t, kBack);
        case Ease::InOutBack: return in_out([](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); }, t);
        case Ease::InElastic: return elastic_in(t);
        case Ease::OutElastic: return out(elastic_in);
        case Ease::InOutElastic: return in_out(elastic_in, t);
        case Ease::InBounce: return bounce_in(t);
        case Ease::OutBounce: return out_bounce(t);
        case Ease::InOutBounce: return in_out(bounce_in, t);
    }
    // Reached only by a value that is none of the enumerators; it is then treated as linear.
    return t;
}

// Keep the size equal to the number of rows: a larger one would leave entries with empty names,
// which ease_from_string() would match for empty text. The names view string literals, so returned
// views stay valid.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

// The negated test also sends NaN to 0. Between the ends, Back and Elastic curves can leave 0..1,
// so callers must not assume a bounded result.
float ease(Ease curve, float t) {
    // Pin the ends so a finished tween lands exactly on its target value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return raw(curve, t);
}

std::string_view to_string(Ease curve) {
    for (const auto& [e, name] : kNames)
        if (e == curve) return name;
    // An unknown value gets a name that still parses.
    return "Linear";
}

// Matches the exact spelling, case included. Unlike to_string() it has no fallback, so the caller
// can tell an unknown name from Linear.
std::optional<Ease> ease_from_string(std::string_view name) {
    for (const auto& [e, n] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace engine
