#pragma once
// Easing curves: each maps linear progress t in [0, 1] to eased progress with
// ease(0) = 0 and ease(1) = 1 exactly. Back and elastic curves leave [0, 1] in
// between, so values lerped with them overshoot their ends.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress of `t`; t is clamped to [0, 1].
float ease(Ease curve, float t);

// Names as written in scene data: "Linear", "OutBack", "InOutQuad", ...
std::string_view to_string(Ease curve);
std::optional<Ease> ease_from_string(std::string_view name);

}  // namespace engine
