/*
 * Drives transforms from per-frame updates. The simple turns apply a step to the current pose,
 * while the scale and move curves save a start pose in on_enable and rebuild the pose from it each
 * update, so errors do not add up. RotateByCurve saves its start too, but uses it only to restore
 * the rotation in on_disable. The cloud move keeps a position between 0 and 1 and interpolates its
 * two end points from it. The describe functions register the fields with the type registry.
 */
#include "level/motion/motion_components.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/system/random.h"

namespace Games {

// Each axis is its curve's value times its own scale: a curve value of 0.5 with a scale of 3 gives
// 1.5.
engine::Vector3 XYZCurveScale::Evaluate(float progress) const {
    return {CurveX.evaluate(progress) * ScaleX, CurveY.evaluate(progress) * ScaleY, CurveZ.evaluate(progress) * ScaleZ};
}

void XYZCurveScale::describe(engine::TypeBuilder<XYZCurveScale>& t) {
    t.field("CurveX", &XYZCurveScale::CurveX)
        .field("ScaleX", &XYZCurveScale::ScaleX)
        .field("CurveY", &XYZCurveScale::CurveY)
        .field("ScaleY", &XYZCurveScale::ScaleY)
        .field("CurveZ", &XYZCurveScale::CurveZ)
        .field("ScaleZ", &XYZCurveScale::ScaleZ);
}

// --- constant turns ---

void Rotate::on_update() { transform().rotate(eulerAngle * time().delta_time()); }

void Rotate::describe(engine::TypeBuilder<Rotate>& t) { t.field("eulerAngle", &Rotate::eulerAngle); }

void RotationAnimation::on_update() {
    engine::Vector3 turn;
    // The enum values 0, 1 and 2 serve directly as the vector index, so they must keep matching x,
    // y and z.
    turn[static_cast<int>(axisnType)] = animationSpeed;
    transform().rotate(turn);
}

void RotationAnimation::describe(engine::TypeBuilder<RotationAnimation>& t) {
    t.field("animationSpeed", &RotationAnimation::animationSpeed).field("axisnType", &RotationAnimation::axisnType);
}

void RotateLoop::on_update() {
    engine::Transform& t = transform();
    // Speed is added to the angles themselves rather than applied as a further rotation, as Rotate
    // does.
    t.set_local_euler_angles(t.local_euler_angles() + Speed * time().delta_time());
}

void RotateLoop::describe(engine::TypeBuilder<RotateLoop>& t) { t.field("Speed", &RotateLoop::Speed); }

// --- curves ---

void RotateByCurve::on_enable() {
    usedTime_ = 0;
    originQua_ = transform().local_rotation();
}

void RotateByCurve::on_update() {
    if (usedTime_ < TotalTime) {
        const float dt = time().delta_time();
        usedTime_ += dt;
        // The time is advanced first, so the last step can pass 1: with TotalTime 1, going from
        // 0.95 by 0.1 reads the curve at 1.05.
        const float progress = TotalTime > 0 ? usedTime_ / TotalTime : 1.0f;
        const engine::Vector3 speed = useOneForAll ? engine::Vector3::one() * (Curve.evaluate(progress) * Scale)
                                                   : XYZ.Evaluate(progress);
        // The curve value is a speed, not an angle: 90 with a frame of 0.02 s turns the object by
        // 1.8 degrees.
        transform().rotate(speed * dt);
    } else if (Constantly) {
        // The still frame between two passes.
        usedTime_ = 0;
    }
}

// Without this, the next on_enable would save the turned pose as the new start.
void RotateByCurve::on_disable() { transform().set_local_rotation(originQua_); }

// The timer and the saved rotation are not registered, as on_enable sets both.
void RotateByCurve::describe(engine::TypeBuilder<RotateByCurve>& t) {
    t.field("useOneForAll", &RotateByCurve::useOneForAll)
        .field("Curve", &RotateByCurve::Curve)
        .field("Scale", &RotateByCurve::Scale)
        .field("XYZ", &RotateByCurve::XYZ)
        .field("TotalTime", &RotateByCurve::TotalTime)
        .field("Constantly", &RotateByCurve::Constantly);
}

void ScaleByCurve::on_enable() {
    usedTime_ = 0;
    originSca_ = transform().local_scale();
}

void ScaleByCurve::on_update() {
    // Once the time is used up the scale is left alone, so the last offset stays until the
    // component is disabled.
    if (usedTime_ >= TotalTime) return;
    usedTime_ += time().delta_time();
    const float progress = TotalTime > 0 ? usedTime_ / TotalTime : 1.0f;
    const engine::Vector3 offset = useOneForAll ? engine::Vector3::one() * (Curve.evaluate(progress) * Scale)
                                                : XYZ.Evaluate(progress);
    // The offset is added to the saved scale, not the current one: start 1, curve 0.5 and Scale 2
    // give 2, however many frames have run.
    transform().set_local_scale(originSca_ + offset);
}

void ScaleByCurve::on_disable() { transform().set_local_scale(originSca_); }

void ScaleByCurve::describe(engine::TypeBuilder<ScaleByCurve>& t) {
    t.field("useOneForAll", &ScaleByCurve::useOneForAll)
        .field("Curve", &ScaleByCurve::Curve)
        .field("Scale", &ScaleByCurve::Scale)
        .field("XYZ", &ScaleByCurve::XYZ)
        .field("TotalTime", &ScaleByCurve::TotalTime);
}

void MoveByCurve::on_enable() {
    originPos_ = transform().local_position();
    timer_ = 0;
}

void MoveByCurve::on_update() {
    // Progress is read before the timer moves, so the first update shows the curves at 0.
    float p = time > 0 ? timer_ / time : 1.0f;
    if (p >= 1) {
        if (loop) {
            // The overshoot is kept for the next pass: with time 2, a timer of 2.1 becomes 0.1,
            // while this frame still shows the end offset.
            timer_ -= time;
        } else {
            // This flag only feeds stopped(); updates go on and keep placing the object at the end
            // offset.
            stop_ = true;
        }
        p = 1;
    } else {
        // The qualified name is needed because the field `time` hides the component's time() here.
        timer_ += engine::Component::time().delta_time();
    }
    engine::Transform& t = transform();
    // Going back to the start first keeps translate from piling each frame's offset on the last.
    t.set_local_position(originPos_);
    t.translate({offsetX.evaluate(p) * scaleX, offsetY.evaluate(p) * scaleY, offsetZ.evaluate(p) * scaleZ});
}

void MoveByCurve::on_disable() {
    // If the position is not reset, the next on_enable takes the place reached as its new start.
    if (resetWhenDisable) transform().set_local_position(originPos_);
}

void MoveByCurve::describe(engine::TypeBuilder<MoveByCurve>& t) {
    t.field("offsetX", &MoveByCurve::offsetX)
        .field("offsetY", &MoveByCurve::offsetY)
        .field("offsetZ", &MoveByCurve::offsetZ)
        .field("scaleX", &MoveByCurve::scaleX)
        .field("scaleY", &MoveByCurve::scaleY)
        .field("scaleZ", &MoveByCurve::scaleZ)
        .field("loop", &MoveByCurve::loop)
        .field("time", &MoveByCurve::time)
        .field("resetWhenDisable", &MoveByCurve::resetWhenDisable);
}

// --- wrap-around move ---

void CloudMove::Advance(float seconds) {
    // This also guards the division below; a LoopTime of zero leaves the object where it is.
    if (LoopTime <= 0) return;
    Pos += seconds * static_cast<float>(Direction) / LoopTime;
    // Going forward, 1.25 wraps to 0.25, and exactly 1 stays at the end point.
    if (Direction > 0 && Pos > 1) Pos -= std::floor(Pos);
    // Going backwards, both -0.25 and -1.25 wrap to 0.75, so a step longer than a whole loop still
    // lands in range.
    if (Direction < 0 && Pos < 0) Pos = Pos - std::trunc(Pos) + 1;
    transform().set_local_position(engine::lerp(StartPos, EndPos, Pos));
}

void CloudMove::on_update() { Advance(time().unscaled_delta_time()); }

void CloudMove::describe(engine::TypeBuilder<CloudMove>& t) {
    t.field("StartPos", &CloudMove::StartPos)
        .field("EndPos", &CloudMove::EndPos)
        .field("Direction", &CloudMove::Direction)
        .field("Pos", &CloudMove::Pos)
        .field("LoopTime", &CloudMove::LoopTime);
}

// --- rotations ---

void RandomRotation::on_enable() {
    engine::Random& random = engine::shared_random();
    // The drawn rotation replaces the current one rather than adding to it, so earlier draws leave
    // no trace.
    const engine::Quaternion q = engine::Quaternion::euler(
        random.range(XRange.x, XRange.y), random.range(YRange.x, YRange.y), random.range(ZRange.x, ZRange.y));
    if (IsLocal) {
        transform().set_local_rotation(q);
    } else {
        transform().set_rotation(q);
    }
}

void RandomRotation::describe(engine::TypeBuilder<RandomRotation>& t) {
    t.field("IsLocal", &RandomRotation::IsLocal)
        .field("XRange", &RandomRotation::XRange)
        .field("YRange", &RandomRotation::YRange)
        .field("ZRange", &RandomRotation::ZRange);
}

void SetRotate::on_update() {
    // The rotation is rebuilt at each update, so a change to Rotation shows at the next one and
    // turns made by others in between are overwritten.
    const engine::Quaternion q = engine::Quaternion::euler(Rotation);
    if (IsLocalRotation) {
        transform().set_local_rotation(q);
    } else {
        transform().set_rotation(q);
    }
}

void SetRotate::describe(engine::TypeBuilder<SetRotate>& t) {
    t.field("IsLocalRotation", &SetRotate::IsLocalRotation).field("Rotation", &SetRotate::Rotation);
}

}  // namespace Games
