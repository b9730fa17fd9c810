#pragma once
// Scene helpers: objects switched on after a delay, an object that switches
// itself off, timed calls, a scripted presentation of a character model, the
// menu model's idle variations, the vegetation wind, the debug camera keys
// and static batching. Times are seconds.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class Object;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Games {

// Switches its objects off at creation and on again once `time` has passed
// (every frame from then on); switching it off switches them off and restarts.
class GODleay : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> GoNeedDelay;
    float time = 0;
    static void describe(engine::TypeBuilder<GODleay>& t);

protected:
    void on_create() override;
    void on_update() override;
    void on_disable() override;

private:
    void SetAll(bool active);
    float timer_ = 0;
};

// Switches DelayGo off when switched on, then on again every DelayTime seconds.
class ActiveDelay : public engine::Component {
public:
    float DelayTime = 1;
    engine::Handle<engine::Object> DelayGo;
    static void describe(engine::TypeBuilder<ActiveDelay>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    float timer_ = 0;
};

// Switches its own object off DelayTime seconds after first being on. The
// timer is not reset, so a later activation switches it off in its first frame.
class AutoDisableAfter : public engine::Component {
public:
    float DelayTime = 0;
    static void describe(engine::TypeBuilder<AutoDisableAfter>& t);

protected:
    void on_update() override;

private:
    float timer_ = 0;
};

// A call at a time after the controller was switched on.
struct GOContainer {
    float time = 0;
    // The calls, in order; code adds them (scenes cannot name functions).
    std::vector<std::function<void()>> Event;
    bool Actived = false;
    static void describe(engine::TypeBuilder<GOContainer>& t);
};

// Fires each entry once, in list order, when its time has come.
class ObjectController : public engine::Component {
public:
    std::vector<GOContainer> GOS;
    static void describe(engine::TypeBuilder<ObjectController>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    float timer_ = 0;
};

// A scripted presentation of a character model: stand, wave, pause, turn and
// run, fall, and end turned at a fixed spot. Runs once per activation.
class ActionController : public engine::Component {
public:
    float StandTime = 0, WaveHandTime = 0, WalkTime = 0, RunTime = 0, WalkSpeed = 0, RunSpeed = 0;
    engine::Vector3 TargetAngle;
    float turnSpeed = 0;
    static void describe(engine::TypeBuilder<ActionController>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

private:
    engine::Routine Sequence();
    engine::Animator* animator_ = nullptr;
    engine::Vector3 moveDir_;
    float moveSpeed_ = 0;
};

// Every ChangeAnimationTime seconds the menu model picks idle 1 or 2.
class MainUIDisplay : public engine::Component {
public:
    float ChangeAnimationTime = 10;
    static void describe(engine::TypeBuilder<MainUIDisplay>& t);

protected:
    void on_create() override;
    void on_update() override;

private:
    float timer_ = 0;
    engine::Animator* animator_ = nullptr;
};

// The vegetation shaders' wind: "_Wind" and "_GrassWind" swing with the real time.
class AtsMobileVegatation : public engine::Component {
public:
    engine::Color VertexLitTranslucencyColor{0.73f, 0.85f, 0.4f, 1};
    float ShadowStrength = 0.8f;
    engine::Vector4 Wind{0.85f, 0.075f, 0.4f, 0.5f};
    float WindFrequency = 0.75f;
    float GrassWindFrequency = 1.5f;
    static void describe(engine::TypeBuilder<AtsMobileVegatation>& t);

protected:
    void on_start() override;
    void on_update() override;
};

// Debug keys that tune the level camera while held: W/S pitch, A/D yaw, I/K
// and J/L offset, Page Down/Up distance, R back to the start.
class PlayerControl : public engine::Component {
public:
    void AdjustCameraParamer();
    static void describe(engine::TypeBuilder<PlayerControl>&) {}
};

// Marks the static meshes under its object for batched drawing; the renderer
// draws every mesh on its own, so there is nothing to combine.
class StaticBatchThis : public engine::Component {
public:
    static void describe(engine::TypeBuilder<StaticBatchThis>&) {}
};

}  // namespace Games
