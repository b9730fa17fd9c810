#pragma once
// Small animators placed on interface objects: each acts when its object is
// switched on or every frame, with the fields set in the template.
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/tween/tweens.h"

namespace UI {

// Switched on: scales to `end` over as many seconds as Delay has keys; off: back to `start`.
class ScaleAnimation : public engine::Component {
public:
    engine::Vector3 start{0, 0, 0}, end{1, 1, 1};
    engine::Curve Delay;
    static float Seconds(const engine::Curve& delay) { return float(delay.keys().size()); }
    static void describe(engine::TypeBuilder<ScaleAnimation>& t) {
        t.field("start", &ScaleAnimation::start)
            .field("end", &ScaleAnimation::end)
            .field("Delay", &ScaleAnimation::Delay);
    }

protected:
    void on_enable() override;
    void on_disable() override;

private:
    engine::Tween tween_;
};

// Drifts along x by the curve, turning back each time `Time` has run out.
class MoveByCurvePingpong : public engine::Component {
public:
    engine::Curve curveX, curveY;
    float speed = 1, Time = 1, timer = 0, right = 1;
    // One frame: the x offset to add.
    float Advance(float dt);
    static void describe(engine::TypeBuilder<MoveByCurvePingpong>& t) {
        t.field("curveX", &MoveByCurvePingpong::curveX)
            .field("curveY", &MoveByCurvePingpong::curveY)
            .field("speed", &MoveByCurvePingpong::speed)
            .field("Time", &MoveByCurvePingpong::Time);
    }

protected:
    void on_update() override;
};

// Switched on: shows for 3 s, then switches itself off.
class AutoDispear : public engine::Component {
public:
    float ShowTime = 3;

protected:
    void on_enable() override { ShowTime = 3; }
    void on_update() override;
};

// Blinks its canvas group between MiniTime / Interval and full alpha.
class FlareEffect : public engine::Component {
public:
    float Interval = 1, MiniTime = 0, time = 0;
    bool flag = true;
    // One frame; the alpha when it changed, else a negative number.
    float Advance(float dt);
    static void describe(engine::TypeBuilder<FlareEffect>& t) {
        t.field("Interval", &FlareEffect::Interval).field("MiniTime", &FlareEffect::MiniTime);
    }

protected:
    void on_create() override;
    void on_update() override;
};

// Remembers whether Component is enabled and restores that when switched off.
class RestCompoentOnDisable : public engine::Component {
public:
    engine::Handle<engine::Component> Component;
    bool initState = false;
    static void describe(engine::TypeBuilder<RestCompoentOnDisable>& t) {
        t.field("Component", &RestCompoentOnDisable::Component);
    }

protected:
    void on_create() override;
    void on_disable() override;
};

// Switched on: fades its canvas group to `end` over Delay seconds; off: back to `start`.
class AlphaAnimation : public engine::Component {
public:
    float start = 0, end = 1, Delay = 0.3f;
    static void describe(engine::TypeBuilder<AlphaAnimation>& t) {
        t.field("start", &AlphaAnimation::start)
            .field("end", &AlphaAnimation::end)
            .field("Delay", &AlphaAnimation::Delay);
    }

protected:
    void on_enable() override;
    void on_disable() override;

private:
    engine::Tween tween_;
};

// Switched on: starts at StartPostion and moves to TargetPosition in 0.3 s.
class PositionChangeAnimation : public engine::Component {
public:
    engine::Vector3 StartPostion, TargetPosition;
    static void describe(engine::TypeBuilder<PositionChangeAnimation>& t) {
        t.field("StartPostion", &PositionChangeAnimation::StartPostion)
            .field("TargetPosition", &PositionChangeAnimation::TargetPosition);
    }

protected:
    void on_enable() override;

private:
    engine::Tween tween_;
};

// A two-step move of a rectangle: first towards an overshoot point, then to
// its target; the second step starts once the overshoot is within 0.01.
class LerpPosAnimation {
public:
    // On an axis where target differs from init: within 0.01 of max on the
    // side of init (above max - 0.01 when the axis grows, below max + 0.01
    // when it falls).
    static bool ReachedOvershoot(engine::Vector3 pos, engine::Vector3 init, engine::Vector3 max,
                                 engine::Vector3 target);
};

class HeroUnlockChecker : public engine::Component {
public:
    bool Check() const { return true; }
};

}  // namespace UI
