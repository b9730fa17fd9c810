/*
 * Moves, scales, fades and sorts interface objects through the engine's component callbacks. Some
 * components start a tween when enabled and kill it when disabled or enabled again; others advance
 * their own state each frame from the frame time. The arithmetic of several per-frame ones sits in
 * Advance(), apart from the callback that applies its result. References to other objects are
 * mostly handles, tested before use because the object may be gone. EffectManager creates effect
 * copies and restarts them through ShowEffect.
 */
#include "ui/animators/animators.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "services/boot/update_res_manager.h"

namespace UI {

void ScaleAnimation::on_enable() {
    tween_.kill();
    // The length is the number of keys, not their times or values: a curve with two keys takes 2
    // s, and one without keys jumps straight to the end.
    const float seconds = Seconds(Delay);
    if (seconds <= 0) {
        transform().set_local_scale(end);
        return;
    }
    tween_ = engine::tween_local_scale(engine::tweens_of(world()), transform(), {.to = end}, seconds);
}

void ScaleAnimation::on_disable() {
    // The tween goes first, or it could write over the restored scale.
    tween_.kill();
    transform().set_local_scale(start);
}

// t comes from the timer before this frame's time is added. With Time = 1 and right = 1, a timer
// of 0.5 reads the curve at 0.5; once it reaches 1, right flips first and the curve is read at -1,
// so the curve must cover negative input too. A Time of 0 or less flips on every frame.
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
    // The curve value is added each frame without scaling by the frame time.
    p.x += dx;
    transform().set_local_position(p);
}

void AutoDispear::on_update() {
    // The frame that uses up the time still shows the object; the next one switches it off.
    if (ShowTime > 0) ShowTime -= time().delta_time();
    else object().set_active(false);
}

// Climbs to Interval, then falls to MiniTime. With Interval 1 and steps of 0.25 it returns 0.25,
// 0.5, 0.75, 1, then -1 on the frame that only turns round. An Interval of 0 or less gives -1,
// which also avoids the division.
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
    // The field named time hides the component's method, hence the qualified call. A step can
    // overshoot Interval, for example 0.9 + 0.25 = 1.15, so the alpha is clamped.
    const float alpha = Advance(this->engine::Component::time().delta_time());
    if (alpha >= 0) object().get_or_add_component<engine::ui::CanvasGroup>().alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Fades from the alpha the group has now. The callbacks hold handles, so a step after the group is
// destroyed finds null and writes nothing.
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
    // Looks the group up without adding one, unlike on_enable().
    if (auto* group = get_component<engine::ui::CanvasGroup>()) group->alpha = start;
}

void PositionChangeAnimation::on_enable() {
    constexpr float kSeconds = 0.3f;
    tween_.kill();
    // Only a rectangle is put at the start position; a plain transform moves from where it stands.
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
        // An axis that does not travel has no direction. Without this skip, init, max and target
        // all at 0 would pass the falling test (0 < 0.01) and end the first step at once.
        if (t[a] == i[a]) continue;
        // One axis is enough. From 0 to 100 with max 110 the test passes above 109.99; from 0 to
        // -100 with max -110, below -109.99.
        if (t[a] > i[a] ? p[a] > m[a] - kNear : p[a] < m[a] + kNear) return true;
    }
    return false;
}

engine::Vector3 LerpPosAnimation::Advance(engine::Vector3 current, float unscaledDt) {
    constexpr float kMaxSpeed = 100000;
    const engine::Vector3 goal = step == 0 ? maxPos : targetPos;
    const float smoothing = step == 0 ? maxTime : palyTime;
    const engine::Vector3 next = engine::smooth_damp(current, goal, speed, smoothing, unscaledDt, kMaxSpeed);
    // The new step counts from the next frame. speed is kept, so the second step starts with the
    // velocity of the first.
    if (step == 0 && ReachedOvershoot(next, initPos, maxPos, targetPos)) step = 1;
    return next;
}

void LerpPosAnimation::on_update() {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(target.get());
    if (!rect) return;
    const engine::Vector2 p = rect->anchored_position();
    const engine::Vector3 next = Advance({p.x, p.y, 0}, time().unscaled_delta_time());
    rect->set_anchored_position({next.x, next.y});
}

void LerpPosAnimation::on_disable() {
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(target.get()))
        rect->set_anchored_position({initPos.x, initPos.y});
    step = 0;
}

void LookAtCamera::Face() {
    const engine::Transform* camera = bkCamera.get();
    if (!camera) return;
    const engine::Vector3 from = transform().position(), to = camera->position();
    const float dx = to.x - from.x, dz = to.z - from.z;
    // Straight above or below the camera there is no horizontal direction, so the rotation stays
    // as it is.
    if (dx == 0 && dz == 0) return;
    // Looking at (camera x, own y, camera z): a turn about the vertical only.
    transform().set_rotation(engine::Quaternion::euler({0, std::atan2(dx, dz) * 57.29578f, 0}));
}

void LookAtCamera::on_update() {
    const int children = static_cast<int>(transform().child_count());
    // iChilCount holds the count of the previous frame, so this fires once on the change to zero
    // and not while the object stays empty.
    if (children == 0 && iChilCount != 0) {
        Face();
        iChilCount = 0;
    } else {
        iChilCount = children;
    }
}

void ShowEffect::on_start() {
    if (engine::Object* effect = effectObject.get()) effect->set_active(true);
    rect = &transform();
}

void ShowEffect::Show(bool show) {
    engine::Object* effect = effectObject.get();
    if (!effect) return;
    // Switching off first makes Show(true) restart an effect that is already on; Show(false) just
    // leaves it off.
    effect->set_active(false);
    effect->set_active(show);
}

void ShowEffect::Show(bool show, float x, float y) {
    // rect is filled by on_start(); before that the component's own transform is used. The move
    // comes before the restart, so the effect begins at the new place.
    if (auto* r = dynamic_cast<engine::ui::RectTransform*>(rect.get() ? rect.get() : &transform()))
        r->set_anchored_position({x, y});
    Show(show);
}

namespace {

// Indexed by the value of EffectType, so the order must follow the enum: 2 is "Effect_RedWin". The
// texts also serve as template names.
constexpr std::string_view kEffectNames[] = {"Effect_RedMate",  "Effect_BlackMate",  "Effect_RedWin",
                                             "Effect_BlackWin", "Effect_RedPoint",   "Effect_BlackPoint",
                                             "Effect_RedTimeOut", "Effect_BlackTimeOut"};

}  // namespace

std::string_view ToString(EffectType type) {
    // A negative value turns into a huge index, so the one upper test catches both ends and gives
    // an empty name.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kEffectNames) ? kEffectNames[index] : std::string_view();
}

void EffectManager::PlayEffect(EffectType type) {
    const std::string name(ToString(type));
    ShowEffect* effect = nullptr;
    // A cached effect that has been destroyed gives null here, so a new copy is made and replaces
    // the entry.
    if (auto it = effectDic.find(name); it != effectDic.end()) effect = it->second.get();
    if (!effect) {
        auto tpl = UpdateResManager::ReqUIObject(name);
        if (!tpl) {
            engine::log::error("[UI] no effect template " + name);
            return;
        }
        engine::InstantiateOptions options;
        options.parent = &transform();
        engine::Object& made = world().instantiate(*tpl, options);
        made.transform().set_local_scale({1, 1, 1});
        effect = made.get_component<ShowEffect>();
        if (!effect) return;
        effectDic[name] = effect;
    }
    effect->Show(true);
}

void EffectManager::PlayEffect(EffectType type, engine::Vector2 /*point*/) {
    (void)effectDic.find(std::string(ToString(type)));
}

void ChangeRender::on_update() {
    // Set again each frame, so an order changed elsewhere does not last. Renderers that are gone
    // are skipped.
    for (const engine::Handle<engine::Renderer>& r : Renderers)
        if (engine::Renderer* renderer = r.get()) renderer->set_sorting_order(order);
}

// Applies the order at start only; unlike ChangeRender, nothing here repeats it for later changes.
void UIDepth::on_start() {
    if (isUI) {
        auto& canvas = object().get_or_add_component<engine::ui::Canvas>();
        canvas.set_override_sorting(true);
        canvas.set_sort_order(order);
        return;
    }
    for (engine::Renderer* renderer : get_components_in_children<engine::Renderer>(true))
        renderer->set_sorting_order(order);
}

void SetFirstSelect::on_create() { btn = get_component<engine::ui::Button>(); }

void SetFirstSelect::on_enable() {
    engine::ui::Button* button = btn.get();
    if (!button) return;
    engine::ui::UISystem& ui = button->ui();
    ui.events().set_default_selected(ui.node(object()));
    button->select();
}

void RestCompoentOnDisable::on_create() {
    // Taken once at creation, so each switch-off returns to that state, not to the one at the last
    // switch-on.
    if (engine::Component* c = Component.get()) initState = c->enabled();
}

void RestCompoentOnDisable::on_disable() {
    if (engine::Component* c = Component.get()) c->set_enabled(initState);
}

}  // namespace UI
