#include "ui/animators/animators.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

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

void AlphaAnimation::on_enable() {
    tween_.kill();
    auto& group = object().get_or_add_component<engine::ui::CanvasGroup>();
    tween_ = engine::tweens_of(world()).fade(
        [g = engine::Handle<engine::ui::CanvasGroup>(group)](float a) {
            if (auto* gr = g.get()) gr->alpha = a;
        },
        group.alpha, end, Delay, this, [h = engine::Handle<AlphaAnimation>(this)] { return h.get() != nullptr; });
}

void AlphaAnimation::on_disable() {
    tween_.kill();
    if (auto* group = get_component<engine::ui::CanvasGroup>()) group->alpha = start;
}

void PositionChangeAnimation::on_enable() {
    constexpr float kSeconds = 0.3f;
    tween_.kill();
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform()))
        rect->set_anchored_position({StartPostion.x, StartPostion.y});
    tween_ = engine::tween_local_position(engine::tweens_of(world()), transform(), {.to = TargetPosition}, kSeconds);
}

bool LerpPosAnimation::ReachedOvershoot(engine::Vector3 pos, engine::Vector3 init, engine::Vector3 max,
                                        engine::Vector3 target) {
    constexpr float kNear = 0.01f;
    const float p[3] = {pos.x, pos.y, pos.z}, i[3] = {init.x, init.y, init.z}, m[3] = {max.x, max.y, max.z},
                t[3] = {target.x, target.y, target.z};
    for (int a = 0; a < 3; ++a) {
        if (t[a] == i[a]) continue;
        if (t[a] > i[a] ? p[a] > m[a] - kNear : p[a] < m[a] + kNear) return true;
    }
    return false;
}

void RestCompoentOnDisable::on_create() {
    if (engine::Component* c = Component.get()) initState = c->enabled();
}

void RestCompoentOnDisable::on_disable() {
    if (engine::Component* c = Component.get()) c->set_enabled(initState);
}

}  // namespace UI
