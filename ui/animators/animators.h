#pragma once
// Small animators placed on interface objects: each acts when its object is
// switched on or every frame, with the fields set in the template.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"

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

// A two-step move of a rectangle (target) in real time: first towards an
// overshoot point (maxPos, smoothing time maxTime), then to targetPos
// (palyTime); the second step starts once the overshoot is within 0.01.
// Switched off, the rectangle goes back to initPos and the first step.
class LerpPosAnimation : public engine::Component {
public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 initPos, maxPos, targetPos;
    // The running velocity of the smoothing.
    engine::Vector3 speed;
    float maxTime = 0.1f, palyTime = 0.1f;
    int step = 0;

    // On an axis where target differs from init: within 0.01 of max on the
    // side of init (above max - 0.01 when the axis grows, below max + 0.01
    // when it falls).
    static bool ReachedOvershoot(engine::Vector3 pos, engine::Vector3 init, engine::Vector3 max,
                                 engine::Vector3 target);
    // One frame of the move: the new anchored position (step and speed advance).
    engine::Vector3 Advance(engine::Vector3 current, float unscaledDt);

    static void describe(engine::TypeBuilder<LerpPosAnimation>& t) {
        t.field("target", &LerpPosAnimation::target)
            .field("initPos", &LerpPosAnimation::initPos)
            .field("maxPos", &LerpPosAnimation::maxPos)
            .field("targetPos", &LerpPosAnimation::targetPos)
            .field("maxTime", &LerpPosAnimation::maxTime)
            .field("palyTime", &LerpPosAnimation::palyTime);
    }

protected:
    void on_update() override;
    void on_disable() override;
};

// Turns about the vertical to face the background camera (bkCamera) when
// switched on, and again when its last child goes away.
class LookAtCamera : public engine::Component {
public:
    engine::Handle<engine::Transform> bkCamera;
    int iChilCount = 0;

    static void describe(engine::TypeBuilder<LookAtCamera>& t) { t.field("bkCamera", &LookAtCamera::bkCamera); }

protected:
    void on_enable() override { Face(); }
    void on_update() override;

private:
    void Face();
};

// An effect object restarted on Show (switched off and on again).
class ShowEffect : public engine::Component {
public:
    engine::Handle<engine::Object> effectObject;
    engine::Handle<engine::Transform> rect;

    void Show(bool show);
    // First moves its rectangle to (x, y).
    void Show(bool show, float x, float y);

    static void describe(engine::TypeBuilder<ShowEffect>& t) { t.field("effectObject", &ShowEffect::effectObject); }

protected:
    void on_start() override;
};

// The names of the effect templates.
enum class EffectType : std::int32_t {
    Effect_RedMate = 0,
    Effect_BlackMate = 1,
    Effect_RedWin = 2,
    Effect_BlackWin = 3,
    Effect_RedPoint = 4,
    Effect_BlackPoint = 5,
    Effect_RedTimeOut = 6,
    Effect_BlackTimeOut = 7,
};
std::string_view ToString(EffectType type);

// Plays effects by type: the first time a copy of the template of that name
// under the manager (its ShowEffect cached), then restarting that copy.
class EffectManager : public engine::Component {
public:
    static EffectManager* instance() { return instance_.get(); }
    std::map<std::string, engine::Handle<ShowEffect>> effectDic;

    void PlayEffect(EffectType type);
    // Only looks the effect up (what it would show at a point is not fixed).
    void PlayEffect(EffectType type, engine::Vector2 point);

protected:
    void on_create() override { instance_ = this; }

private:
    static inline engine::Handle<EffectManager> instance_;
};

// Keeps the sorting order of its renderers every frame.
class ChangeRender : public engine::Component {
public:
    int order = 0;
    std::vector<engine::Handle<engine::Renderer>> Renderers;
    static void describe(engine::TypeBuilder<ChangeRender>& t) {
        t.field("order", &ChangeRender::order).field("Renderers", &ChangeRender::Renderers);
    }

protected:
    void on_update() override;
};

// When started: its canvas (added when missing) overrides the sorting with
// order (isUI), else every renderer below it takes the order.
class UIDepth : public engine::Component {
public:
    int order = 0;
    bool isUI = true;
    static void describe(engine::TypeBuilder<UIDepth>& t) {
        t.field("order", &UIDepth::order).field("isUI", &UIDepth::isUI);
    }

protected:
    void on_start() override;
};

// Switched on: its object becomes the event system's first selection and its
// button takes the gamepad focus.
class SetFirstSelect : public engine::Component {
public:
    engine::Handle<engine::ui::Button> btn;

protected:
    void on_create() override;
    void on_enable() override;
};

class HeroUnlockChecker : public engine::Component {
public:
    bool Check() const { return true; }
};

}  // namespace UI
