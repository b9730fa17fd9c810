/*
 * Plays a timed blur out of a screen point. A static start call reaches the most recently created
 * effect, which stores the run's settings and switches itself on; each update then moves the
 * strength along the curve and the centre with the target. Rendering just copies the current
 * centre and strength into the material, so a frame shows whatever the last update left there.
 */
#include "level/effects/radial_blur.h"

#include "client/util/transform_ext.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Games {

void QeltRadialBlur::on_create() {
    instance_ = this;
    set_enabled(false);
}

void QeltRadialBlur::on_destroy() {
    // A newer effect may already have taken the slot before this one is destroyed; clearing it
    // then would hide the live one.
    if (instance_ == this) instance_ = nullptr;
    ImageEffectBase::on_destroy();
}

void QeltRadialBlur::StartAnimation(const engine::Curve& curve, float time, float disableTime,
                                    engine::Transform* target, engine::Vector2 center) {
    if (!instance_) {
        engine::log::error("radial blur instance is null , but you are tring to access it");
        return;
    }
    instance_->StartAnim(curve, time, disableTime, target, center);
}

void QeltRadialBlur::StartAnim(const engine::Curve& c, float animTime, float disable, engine::Transform* follow,
                               engine::Vector2 at) {
    if (animTime <= 0) engine::log::warning("[Effect] Radial blur started with a time of 0; it jumps to its end");
    curve = c;
    time = animTime;
    disableTime = disable;
    target = follow;
    center = at;
    set_enabled(true);
    t = 0;
    anim = true;
}

void QeltRadialBlur::on_update() {
    t += engine::Component::time().delta_time();
    if (anim) {
        strength = curve.evaluate(Progress(t, time));
        center = target ? TransformExt::ScreenPosRate(*target) : engine::Vector2(0.5f, 0.5f);
    }
    // With time 0.5 and disableTime 2, the update that reaches 0.5 sets the strength for the last
    // time and the one that reaches 2 switches off. The switch-off is tested first, so a
    // disableTime below `time` cuts the animation short.
    if (t >= disableTime) set_enabled(false);
    else if (t >= time) anim = false;
}

void QeltRadialBlur::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                                     const engine::TexturePtr& destination) {
    engine::Material* m = material();
    m->set_float("_CenterX", center.x);
    m->set_float("_CenterY", center.y);
    m->set_float("_Strength", strength);
    Draw(ctx, source, destination);
}

void QeltRadialBlur::describe(engine::TypeBuilder<QeltRadialBlur>& t) {
    t.base<ImageEffectBase>()
        .field("center", &QeltRadialBlur::center)
        .field("strength", &QeltRadialBlur::strength)
        .field("curve", &QeltRadialBlur::curve)
        .field("time", &QeltRadialBlur::time)
        .field("disableTime", &QeltRadialBlur::disableTime)
        .field("target", &QeltRadialBlur::target);
}

}  // namespace Games
