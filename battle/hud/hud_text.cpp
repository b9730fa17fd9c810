/*
 * Spawning fills a pooled instance and records where it was placed; from then on on_update
 * computes alpha, scale and position from that origin and the share of life gone by. Nothing is
 * accumulated but timer, which on_enable sets back to zero, so a reused instance starts its
 * animation afresh.
 */
#include "battle/hud/hud_text.h"

#include "battle/characters/level_services.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/system/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/world_follower.h"

namespace Game {

HUDText* HUDText::SpawnHUDText(const engine::Template& source, engine::Transform* target, const std::string& content) {
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    engine::Transform& item = world->pools().get("Hud").spawn(source, engine::Vector3::zero(),
                                                              engine::Quaternion::identity(), Services().HUDRoot());
    // A reused instance still has the scale and position that on_update gave it last, so both are
    // reset before it is placed.
    item.set_local_scale(engine::Vector3::one());
    item.set_local_position(engine::Vector3::zero());
    HUDText* hudText = item.object().get_component<HUDText>();
    if (!hudText) return nullptr;
    if (engine::ui::Text* label = hudText->text.get()) label->set_text(content);
    hudText->OnHUDTextSpawned(target);
    return hudText;
}

void HUDText::OnHUDTextSpawned(engine::Transform* target) {
    if (target)
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform()))
            engine::ui::WorldFollower::place(*rect, target->position());
    // The origin is read after the placement, since on_update builds its positions on it. Without
    // a target it is the zero position set by the spawn.
    const engine::Vector3 local = transform().local_position();
    originY = local.y;
    originX = local.x;
    // Up to 20 pixels left or 19 right, so that texts of quick hits do not cover each other.
    if (RandowX) originX += static_cast<float>(engine::shared_random().range_int(-20, 20));
}

void HUDText::on_update() {
    timer += world().time().delta_time();
    // A life of zero or less counts as already over, which avoids the division and despawns the
    // text on its first update.
    const float t = time > 0 ? timer / time : 1.0f;
    if (engine::ui::Text* label = text.get()) {
        c = label->color();
        c.a = alphaCurve.evaluate(t);
        label->set_color(c);
    }
    const float scale = scaleCurve.evaluate(t);
    transform().set_local_scale({scale, scale, scale});
    pos = transform().local_position();
    // Offsets are added to the fixed origin, not to the last position: a curve value of 0.5 with
    // ScaleX 40 puts the text 20 to the right of originX, whatever the frame rate.
    pos.x = originX + offsetXCurve.evaluate(t) * ScaleX;
    pos.y = originY + offsetYCurve.evaluate(t) * ScaleY;
    transform().set_local_position(pos);
    if (timer >= time) world().pools().despawn(object());
}

void HUDText::describe(engine::TypeBuilder<HUDText>& t) {
    t.field("time", &HUDText::time)
        .field("alphaCurve", &HUDText::alphaCurve)
        .field("scaleCurve", &HUDText::scaleCurve)
        .field("offsetYCurve", &HUDText::offsetYCurve)
        .field("offsetXCurve", &HUDText::offsetXCurve)
        .field("ScaleX", &HUDText::ScaleX)
        .field("ScaleY", &HUDText::ScaleY)
        .field("text", &HUDText::text)
        .field("RandowX", &HUDText::RandowX);
}

}  // namespace Game
