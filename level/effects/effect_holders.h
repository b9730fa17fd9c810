#pragma once
// Holders: animators that drive one value of a screen effect along a curve or
// gradient over a time, switching the effect on at the start. A holder is
// enabled only while it animates. A start on a scene without the effect is
// logged once and changes nothing.
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "level/effects/screen_color_effects.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

// Drives QeltLuminance::ins()->saturation (the grey-out at the hero's death and
// its undoing at a revive).
class QeltLuminanceHolder : public engine::Component {
public:
    static QeltLuminanceHolder* ins() { return ins_; }

    engine::Curve curve;
    float time = 0;
    float timer = 0;
    bool disableAfterAnim = false;

    void StartAnim(const engine::Curve& curve, float time, bool disableAfterAnim);
    static void describe(engine::TypeBuilder<QeltLuminanceHolder>& t);

protected:
    void on_create() override;
    void on_destroy() override;
    void on_update() override;

private:
    static inline QeltLuminanceHolder* ins_ = nullptr;
};

// Drives VundBlur::ins()->Amount.
class VundBlurHolder : public engine::Component {
public:
    engine::Curve amountCurve;
    float time = 0;
    float timer = 0;
    bool disableAfterAnim = false;

    void StartAnim(const engine::Curve& curve, float time, bool disableAfterAnim);
    static void describe(engine::TypeBuilder<VundBlurHolder>& t);

protected:
    void on_update() override;
};

// Drives the colour of its multiply effect along a gradient.
class QeltScreenColorMultiHolder : public engine::Component {
public:
    static QeltScreenColorMultiHolder* ins() { return ins_; }

    engine::Handle<QeltScreenColorMulti> multiEffectCom;
    float time = 0;
    engine::Gradient gradient;
    float timer = 0;

    void StartAnim(float time, const engine::Gradient& gradient);
    static void describe(engine::TypeBuilder<QeltScreenColorMultiHolder>& t);

protected:
    void on_create() override;
    void on_destroy() override;
    void on_update() override;

private:
    static inline QeltScreenColorMultiHolder* ins_ = nullptr;
};

// Drives the colour of its add effect along a gradient (the colour flashes).
class VundScreenColorAddHolder : public engine::Component {
public:
    static VundScreenColorAddHolder* Ins() { return Ins_; }

    engine::Handle<QeltScreenColorAdd> addEffectCom;
    float time = 0;
    engine::Gradient gradient;
    float timer = 0;

    void StartAnim(float time, const engine::Gradient& gradient);
    static void describe(engine::TypeBuilder<VundScreenColorAddHolder>& t);

protected:
    void on_create() override;
    void on_destroy() override;
    void on_update() override;

private:
    static inline VundScreenColorAddHolder* Ins_ = nullptr;
};

// Holds a gradient for the scene to hand to a holder.
class GradientContainer : public engine::Component {
public:
    engine::Gradient ColorGradient;
    static void describe(engine::TypeBuilder<GradientContainer>& t);
};

}  // namespace Games
