/*
 * One number, timer, drives the whole fade: Show puts it at the end the fade starts from,
 * on_update runs it up or down by the frame time, and Alpha turns it into an opacity through the
 * curve. The colour read in on_create is the base for the later writes, so a material colour
 * changed elsewhere in the meantime is overwritten.
 */
#include "battle/hud/direction_indicator.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

void DirectionIndicator::on_create() {
    ins_ = this;
    if (renderer.empty()) renderer = get_component<engine::Renderer>();
    if (engine::Renderer* r = renderer.get(); r && r->shared_material()) c = r->shared_material()->get_color("_Color");
    show = false;
    timer = FadeTime;
}

void DirectionIndicator::Show(bool active) {
    show = active;
    timer = active ? 0 : FadeTime;
}

// With FadeTime 2, timer 0.5 and a base alpha of 0.8, the curve is read at 0.25 and its value
// multiplied by 0.8. A zero FadeTime reads the curve at 0 instead of dividing.
float DirectionIndicator::Alpha() const { return FadeCurve.evaluate(FadeTime != 0 ? timer / FadeTime : 0.0f) * c.a; }

void DirectionIndicator::on_update() {
    engine::Transform* follow = FollowTarget.get();
    engine::Transform* aim = IndicatorTarget.get();
    if (follow && aim) {
        transform().set_position(follow->position() + Offset);
        lookPos = aim->position();
        // Taking the arrow's own height keeps it from tilting, so the move above has to come
        // first.
        lookPos.y = transform().position().y;
        transform().look_at(lookPos);
    }
    timer += show ? time().delta_time() : -time().delta_time();
    if (engine::Renderer* r = renderer.get(); r && r->shared_material())
        r->shared_material()->set_color("_Color", engine::Color{c.r, c.g, c.b, Alpha()});
}

void DirectionIndicator::on_destroy() {
    if (engine::Renderer* r = renderer.get(); r && r->shared_material()) r->shared_material()->set_color("_Color", c);
    // A newer instance may already have taken ins_, and must keep it.
    if (ins_ == this) ins_ = nullptr;
}

void DirectionIndicator::describe(engine::TypeBuilder<DirectionIndicator>& t) {
    t.field("FollowTarget", &DirectionIndicator::FollowTarget)
        .field("Offset", &DirectionIndicator::Offset)
        .field("IndicatorTarget", &DirectionIndicator::IndicatorTarget)
        .field("FadeCurve", &DirectionIndicator::FadeCurve)
        .field("FadeTime", &DirectionIndicator::FadeTime)
        .field("renderer", &DirectionIndicator::renderer);
}

}  // namespace Game
