#pragma once
// The tween facility of a World and the tweens of transforms. The world's
// tweens advance in the Update phase, after the components' own updates.
//
// Transform tweens use the Transform as their target, so
// `tweens_of(world).kill(&transform)` stops them; they stop by themselves when
// the transform's object is destroyed.
#include "engine/math/vector.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace engine {

// The world's Tweens, attached on first use.
Tweens& tweens_of(World& world);

Tween tween_position(Tweens& tweens, Transform& transform, const Motion<Vector3>& motion, float duration);
Tween tween_local_position(Tweens& tweens, Transform& transform, const Motion<Vector3>& motion, float duration);
Tween tween_local_scale(Tweens& tweens, Transform& transform, const Motion<Vector3>& motion, float duration);
// Rotations as Euler angles in degrees. Absolute ends turn the shorter way;
// relative ones turn through the angles given, so (0, 360, 0) is a full turn.
Tween tween_rotation(Tweens& tweens, Transform& transform, const Motion<Vector3>& euler_degrees, float duration);
Tween tween_local_rotation(Tweens& tweens, Transform& transform, const Motion<Vector3>& euler_degrees, float duration);

}  // namespace engine
