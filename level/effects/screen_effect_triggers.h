#pragma once
// Components on effect templates that start a screen effect when the template
// is shown (enabled), at once or after a delay: a radial blur, or a colour
// flash through the colour add holder.
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

class ScreenRadialBlur : public engine::Component {
public:
    bool Delay = false;
    float DelayTime = 0;
    engine::Curve AnimationCurve;
    float RadialTime = 0;
    float DisableTime = 0;
    engine::Handle<engine::Transform> Target;
    engine::Vector2 ScreenPos{0.5f, 0.5f};
    bool delayStared = false;
    float delayTimer = 0;

    void StartEffect();
    static void describe(engine::TypeBuilder<ScreenRadialBlur>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    void Fire();
};

class ScreenColorAdd : public engine::Component {
public:
    bool Delay = false;
    float DelayTime = 0;
    float ColorAddTime = 1;
    engine::Gradient Color;
    float timer = 0;
    bool started = false;

    void StartEffect();
    static void describe(engine::TypeBuilder<ScreenColorAdd>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    void Fire();
};

}  // namespace Games
