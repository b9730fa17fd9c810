#pragma once
// An arrow that follows the hero and points, level, at a target, fading in
// after Show(true) and out after Show(false) along its curve. It changes the
// colour of its shared material, and puts it back when destroyed.
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Renderer;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Game {

class DirectionIndicator : public engine::Component {
public:
    static DirectionIndicator* Ins() { return ins_; }
    engine::Handle<engine::Transform> FollowTarget;
    engine::Vector3 Offset{};
    engine::Handle<engine::Transform> IndicatorTarget;
    engine::Curve FadeCurve;
    float FadeTime = 1;
    engine::Handle<engine::Renderer> renderer;
    float timer = 0;
    engine::Vector3 lookPos{};
    bool show = false;
    engine::Color c;

    void Show(bool active);
    void SetIndicatorPos(engine::Transform* target) { IndicatorTarget = target; }
    void SetFollowTarget(engine::Transform* target) { FollowTarget = target; }
    // The arrow's alpha now.
    float Alpha() const;

    static void describe(engine::TypeBuilder<DirectionIndicator>& t);

protected:
    void on_create() override;
    void on_update() override;
    void on_destroy() override;

private:
    static inline DirectionIndicator* ins_ = nullptr;
};

}  // namespace Game
