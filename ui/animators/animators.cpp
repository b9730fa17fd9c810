#include "ui/animators/animators.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"

namespace UI {

void ScaleAnimation::on_enable() {
    tween_.kill();
    const float seconds = Seconds(Delay);
    if (seconds <= 0) {
        transform().set_local_scale(end);
        return;
    }
    tween_ = engine::tween_local_scale(engine::tweens_of(world()), transform(), {.to = end}, seconds);
}

void ScaleAnimation::on_disable() {
    tween_.kill();
    transform().set_local_scale(start);
}

float MoveByCurvePingpong::Advance(float dt) {
    float t = Time > 0 ? timer / Time : 1;
    if (t >= 1) {
        right = -right;
        timer = 0;
        t = 1;
    } else {
        timer += dt * speed;
    }
    return curveX.evaluate(t * right);
}

void MoveByCurvePingpong::on_update() {
    const float dx = Advance(time().delta_time());
    engine::Vector3 p = transform().local_position();
    p.x += dx;
    transform().set_local_position(p);
}

void AutoDispear::on_update() {
    if (ShowTime > 0) ShowTime -= time().delta_time();
    else object().set_active(false);
}

float FlareEffect::Advance(float dt) {
    bool changed = false;
    if (flag) {
        if (time < Interval) {
            time += dt;
            changed = true;
        } else {
            flag = false;
        }
    } else {
        if (time > MiniTime) {
            time -= dt;
            changed = true;
        } else {
            flag = true;
        }
    }
    return changed && Interval > 0 ? time / Interval : -1;
}

void FlareEffect::on_create() {
    time = 0;
    flag = true;
}

void FlareEffect::on_update() {
    const float alpha = Advance(this->engine::Component::time().delta_time());
    if (alpha >= 0) object().get_or_add_component<engine::ui::CanvasGroup>().alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void RestCompoentOnDisable::on_create() {
    if (engine::Component* c = Component.get()) initState = c->enabled();
}

void RestCompoentOnDisable::on_disable() {
    if (engine::Component* c = Component.get()) c->set_enabled(initState);
}

}  // namespace UI
