#pragma once
// Components that shake the scene's cameras through the engine's camera shake
// (every active CameraShaker): a screen shake when switched on, optionally
// delayed, and a curve-driven series of shakes over a time.
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

// One shake each time it is switched on, at once or DelayTime seconds later.
class ScreenCameraShake : public engine::Component {
public:
    bool Delay = false;
    float DelayTime = 0;
    int numberOfShakes = 2;
    engine::Vector3 shakeAmount = engine::Vector3::one();
    engine::Vector3 rotationAmount = engine::Vector3::one();
    float distance = 0.1f;
    float speed = 50;
    float decay = 0.2f;
    bool multiplyByTimeScale = true;

    // Shakes now, or starts the delay when Delay is set.
    void StartEffect();
    bool delayStared() const { return delayStared_; }

    static void describe(engine::TypeBuilder<ScreenCameraShake>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    void Shake();
    bool delayStared_ = false;
    float delayTimer_ = 0;
};

// For ShakeTime seconds after being switched on, a shake about every Interval
// seconds whose distance and speed follow their curves over that time.
class CameraShakeCurve : public engine::Component {
public:
    int ShakeNumber = 1;
    engine::Vector3 Amount;
    engine::Vector3 Rot;
    engine::Curve ShakeSpeedCurve;
    float SpeedScale = 50;
    engine::Curve ShakeDistanceCurve;
    float DistanceScale = 0.1f;
    float Interval = 0;
    float ShakeTime = 0;

    static void describe(engine::TypeBuilder<CameraShakeCurve>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    float nextUpdateTime_ = 0;
    float timer_ = 0;
    float startTime_ = 0;
};

// The debug free-fly camera: arrow / WASD axes move it, keypad 8 / 5 and 4 / 6
// turn it, Page Up / Down lift it, R levels it.
class KreshCamera : public engine::Component {
public:
    static void describe(engine::TypeBuilder<KreshCamera>&) {}

protected:
    void on_update() override;
};

}  // namespace Games
