#pragma once
// Components that move an object by themselves every frame: constant turns,
// turns, scales and moves along curves (which restore their start pose when
// switched off, so pooled objects come back in their template pose), a wrap-
// around move between two points, random and pinned rotations.
// Angles are degrees; times are seconds; curves run over progress 0..1.
#include <cstdint>

#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

enum class AxisnType : std::int32_t { x = 0, y = 1, z = 2 };

// Three curves with their scales: a value per axis.
struct XYZCurveScale {
    engine::Curve CurveX;
    float ScaleX = 1;
    engine::Curve CurveY;
    float ScaleY = 1;
    engine::Curve CurveZ;
    float ScaleZ = 1;

    engine::Vector3 Evaluate(float progress) const;
    static void describe(engine::TypeBuilder<XYZCurveScale>& t);
};

// Turns by eulerAngle per second about its own axes.
class Rotate : public engine::Component {
public:
    engine::Vector3 eulerAngle;
    static void describe(engine::TypeBuilder<Rotate>& t);

protected:
    void on_update() override;
};

// Turns by animationSpeed degrees a frame about one own axis (not scaled by time).
class RotationAnimation : public engine::Component {
public:
    float animationSpeed = 1;
    AxisnType axisnType = AxisnType::x;
    static void describe(engine::TypeBuilder<RotationAnimation>& t);

protected:
    void on_update() override;
};

// Adds Speed per second to its local Euler angles.
class RotateLoop : public engine::Component {
public:
    engine::Vector3 Speed;
    static void describe(engine::TypeBuilder<RotateLoop>& t);

protected:
    void on_update() override;
};

// Turns at a speed read from curves for TotalTime, optionally over and over
// (one still frame between passes).
class RotateByCurve : public engine::Component {
public:
    bool useOneForAll = false;
    engine::Curve Curve;
    float Scale = 1;
    XYZCurveScale XYZ;
    float TotalTime = 1;
    bool Constantly = false;
    static void describe(engine::TypeBuilder<RotateByCurve>& t);

protected:
    void on_enable() override;
    void on_update() override;
    void on_disable() override;

private:
    float usedTime_ = 0;
    engine::Quaternion originQua_ = engine::Quaternion::identity();
};

// Scale = start scale + the curves' offset, over TotalTime, once.
class ScaleByCurve : public engine::Component {
public:
    bool useOneForAll = false;
    engine::Curve Curve;
    float Scale = 1;
    XYZCurveScale XYZ;
    float TotalTime = 1;
    static void describe(engine::TypeBuilder<ScaleByCurve>& t);

protected:
    void on_enable() override;
    void on_update() override;
    void on_disable() override;

private:
    float usedTime_ = 0;
    engine::Vector3 originSca_ = engine::Vector3::one();
};

// Position = start position + the curves' offset along its own axes over
// `time`; without loop it holds the end offset afterwards.
class MoveByCurve : public engine::Component {
public:
    engine::Curve offsetX, offsetY, offsetZ;
    float scaleX = 1, scaleY = 1, scaleZ = 1;
    bool loop = false;
    float time = 1;
    bool resetWhenDisable = true;
    bool stopped() const { return stop_; }
    static void describe(engine::TypeBuilder<MoveByCurve>& t);

protected:
    void on_enable() override;
    void on_update() override;
    void on_disable() override;

private:
    float timer_ = 0;
    engine::Vector3 originPos_;
    bool stop_ = false;
};

// Moves between StartPos and EndPos once every LoopTime seconds of real time,
// wrapping around; Direction -1 runs backwards. Pause and slow motion do not touch it.
class CloudMove : public engine::Component {
public:
    engine::Vector3 StartPos, EndPos;
    int Direction = 1;
    float Pos = 0;
    float LoopTime = 0;
    // One step of `seconds`: Pos moves and wraps, the object is placed.
    void Advance(float seconds);
    static void describe(engine::TypeBuilder<CloudMove>& t);

protected:
    void on_update() override;
};

// A random rotation, each axis in its range (min, max), each time switched on.
class RandomRotation : public engine::Component {
public:
    bool IsLocal = true;
    engine::Vector2 XRange{-180, 180}, YRange{-180, 180}, ZRange{-180, 180};
    static void describe(engine::TypeBuilder<RandomRotation>& t);

protected:
    void on_enable() override;
};

// Pins the local or world rotation every frame.
class SetRotate : public engine::Component {
public:
    bool IsLocalRotation = false;
    engine::Vector3 Rotation;
    static void describe(engine::TypeBuilder<SetRotate>& t);

protected:
    void on_update() override;
};

// Kept for templates that name it; it does nothing.
class LerpScaleAnimation : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LerpScaleAnimation>&) {}
};

}  // namespace Games
