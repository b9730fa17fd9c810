/*
 * Connects tweens to transforms and to the world's update schedule. Each public transform tween
 * picks a getter and setter pair of Transform and passes it to `property`, which wraps both in
 * handle-checked callbacks for `Tweens::value`. Rotations first pass through `rotation`, which
 * chooses between blending quaternions and blending Euler angles. The world's Tweens service and
 * the system that updates it are created together on the first `tweens_of` call.
 */
#include "engine/tween/tween_system.h"

#include "engine/scene/handle.h"

namespace engine {
namespace {

constexpr const char* kSystemName = "tween";
// After the World's own update work (systems with order >= 0 run after it).
constexpr int kAfterUpdate = 100;

template <class T>
using Getter = T (Transform::*)() const;
template <class T>
using Setter = void (Transform::*)(T);

// A tween of one Transform property; reads and writes go through a handle so
// a destroyed transform is never touched.
template <class T>
Tween property(Tweens& tweens, Transform& transform, Getter<T> get, Setter<T> set, const Motion<T>& motion,
               float duration) {
    // The three callbacks hold copies of this handle, not the reference, because they outlive this
    // call. The last one is the `alive` test, which lets `Tweens::update` drop the record before
    // it advances or writes.
    Handle<Transform> h(transform);
    return tweens.value<T>(
        [h, get]() {
            Transform* t = h.get();
            return t ? (t->*get)() : T{};
        },
        [h, set](const T& v) {
            if (Transform* t = h.get()) (t->*set)(v);
        },
        motion, duration, &transform, [h] { return static_cast<bool>(h); });
}

// An end that is not given stays empty, so the tween still reads it from the transform. `relative`
// is not carried over; the caller sends relative motions another way.
Motion<Quaternion> as_rotations(const Motion<Vector3>& euler) {
    Motion<Quaternion> m;
    if (euler.from) m.from = Quaternion::euler(*euler.from);
    if (euler.to) m.to = Quaternion::euler(*euler.to);
    return m;
}

Tween rotation(Tweens& tweens, Transform& transform, const Motion<Vector3>& euler, float duration, bool local) {
    // From a y angle of 10, a relative (0, 360, 0) runs the angle from 10 to 370. As quaternions
    // both ends are the same orientation, so nothing would turn.
    if (euler.relative) {
        // Through the Euler angles, so turns of 180 degrees and more keep their sense.
        return local ? property<Vector3>(tweens, transform, &Transform::local_euler_angles,
                                         &Transform::set_local_euler_angles, euler, duration)
                     : property<Vector3>(tweens, transform, &Transform::euler_angles, &Transform::set_euler_angles,
                                         euler, duration);
    }
    return local ? property<Quaternion>(tweens, transform, &Transform::local_rotation, &Transform::set_local_rotation,
                                        as_rotations(euler), duration)
                 : property<Quaternion>(tweens, transform, &Transform::rotation, &Transform::set_rotation,
                                        as_rotations(euler), duration);
}

}  // namespace

Tweens& tweens_of(World& world) {
    // The early return keeps the system from being scheduled a second time for the same world.
    if (Tweens* t = world.find_service<Tweens>()) return *t;
    Tweens& tweens = world.emplace_service<Tweens>();
    world.schedule().add(
        Phase::Update, kSystemName,
        [](World& w) {
            // Both times are passed on because each tween chooses between scaled and real time.
            if (Tweens* t = w.find_service<Tweens>()) t->update(w.time().delta_time(), w.time().unscaled_delta_time());
        },
        kAfterUpdate);
    return tweens;
}

Tween tween_position(Tweens& tweens, Transform& transform, const Motion<Vector3>& motion, float duration) {
    return property<Vector3>(tweens, transform, &Transform::position, &Transform::set_position, motion, duration);
}

Tween tween_local_position(Tweens& tweens, Transform& transform, const Motion<Vector3>& motion, float duration) {
    return property<Vector3>(tweens, transform, &Transform::local_position, &Transform::set_local_position, motion,
                             duration);
}

Tween tween_local_scale(Tweens& tweens, Transform& transform, const Motion<Vector3>& motion, float duration) {
    return property<Vector3>(tweens, transform, &Transform::local_scale, &Transform::set_local_scale, motion, duration);
}

Tween tween_rotation(Tweens& tweens, Transform& transform, const Motion<Vector3>& euler_degrees, float duration) {
    return rotation(tweens, transform, euler_degrees, duration, false);
}

Tween tween_local_rotation(Tweens& tweens, Transform& transform, const Motion<Vector3>& euler_degrees, float duration) {
    return rotation(tweens, transform, euler_degrees, duration, true);
}

}  // namespace engine
