#pragma once
// Position and rotation helpers on a scene object's transform.
#include <string_view>

#include "engine/math/vector.h"
#include "engine/scene/transform.h"

class TransformExt {
public:
    // The world position projected by the main camera to screen pixels; zero without a main camera.
    static engine::Vector2 ScreenPos(const engine::Transform& t);
    // ScreenPos as fractions of the screen's width and height.
    static engine::Vector2 ScreenPosRate(const engine::Transform& t);
    // The world position raised by `h` along the world's up axis.
    static engine::Vector3 HigherPosition(const engine::Transform& t, float h);
    // The world rotation rebuilt from its Euler angles with one angle (degrees) replaced.
    static void SetEulerAngleX(engine::Transform& t, float angle);
    static void SetEulerAngleY(engine::Transform& t, float angle);
    static void SetEulerAngleZ(engine::Transform& t, float angle);
};

class TransformExtensionMethods {
public:
    // The world position with one coordinate replaced.
    static void SetPositionX(engine::Transform& t, float x);
    static void SetPositionY(engine::Transform& t, float y);
    static void SetPositionZ(engine::Transform& t, float z);
    // The local position with one coordinate replaced.
    static void SetLocalPositionX(engine::Transform& t, float x);
    static void SetLocalPositionY(engine::Transform& t, float y);
    static void SetLocalPositionZ(engine::Transform& t, float z);
    // The local Euler angles with one angle (degrees) replaced.
    static void SetLocalEulerAngleX(engine::Transform& t, float angle);
    static void SetLocalEulerAngleY(engine::Transform& t, float angle);
    static void SetLocalEulerAngleZ(engine::Transform& t, float angle);
    static void SetUniformLocalScale(engine::Transform& t, float uniformScale);
    // The first active transform named exactly `name`: `t` itself, then its
    // descendants depth first; null when none is.
    static engine::Transform* FindInAllChild(engine::Transform& t, std::string_view name);
};
