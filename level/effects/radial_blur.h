#pragma once
// Blur along the rays from a screen point (fractions of the screen, (0, 0) at
// the bottom left). A start animates the strength along a curve for `time`
// seconds, following a target's screen position (the middle without one), then
// holds until `disableTime` seconds and switches itself off. Off until started.
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/handle.h"
#include "level/effects/image_effect_base.h"

namespace Games {

class QeltRadialBlur : public ImageEffectBase {
public:
    QeltRadialBlur() : ImageEffectBase("Effects/RadialBlur") {}
    static QeltRadialBlur* instance() { return instance_; }

    engine::Vector2 center{0.5f, 0.5f};
    float strength = 1;
    engine::Curve curve;
    float t = 0;            // seconds since the start
    float time = 0;         // seconds of animation
    float disableTime = 0;  // seconds after the start at which the effect switches off
    bool anim = false;
    engine::Handle<engine::Transform> target;

    // On the scene's instance; logs and does nothing without one.
    static void StartAnimation(const engine::Curve& curve, float time, float disableTime, engine::Transform* target,
                               engine::Vector2 center);
    void StartAnim(const engine::Curve& curve, float time, float disableTime, engine::Transform* target,
                   engine::Vector2 center);

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<QeltRadialBlur>& t);

protected:
    void on_create() override;
    void on_destroy() override;
    void on_update() override;

private:
    static inline QeltRadialBlur* instance_ = nullptr;
};

}  // namespace Games
