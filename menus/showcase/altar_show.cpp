/*
 * Presents a hero model on a mount and reports when its burst animation is over. ShowHero stores
 * the caller's hook; a press triggers the animator, whose end event reaches BK_AltarAnimation and
 * passes through the altar's instance to that hook. CloseAltarShow clears the mount and hides the
 * altar.
 */
#include "menus/showcase/altar_show.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace UI {

void BK_AltarShow::ShowHero(engine::Object& go, std::function<void()> done) {
    if (engine::Transform* mount = altarHeroPos.get()) {
        go.transform().set_parent(mount, false);
        go.transform().set_local_position({0, 0, 0});
        go.transform().set_local_rotation(engine::Quaternion::identity());
        go.transform().set_local_scale({1.1f, 1.1f, 1.1f});
    }
    if (engine::Object* b = bk.get()) b->set_active(true);
    // A call without a hook leaves the one stored earlier in place.
    if (done) onStopAnimation = std::move(done);
}

void BK_AltarShow::OnStopAniamtion() {
    if (onStopAnimation) onStopAnimation();
}

void BK_AltarShow::CloseAltarShow() {
    if (engine::Transform* mount = altarHeroPos.get()) {
        // The children are gathered first, so destroying them cannot disturb the index walk over
        // the mount.
        std::vector<engine::Object*> mounted;
        for (std::size_t i = 0; i < mount->child_count(); ++i) mounted.push_back(&mount->child(i).object());
        for (engine::Object* o : mounted) o->destroy();
    }
    if (engine::Object* b = bk.get()) b->set_active(false);
}

void BK_AltarAnimation::on_create() {
    on_animation_event("OnStopAnimation", [this] { OnStopAnimation(); });
}

void BK_AltarAnimation::on_update() {
    const engine::Input* in = world().find_service<engine::Input>();
    if (!in) return;
    // This tests the held state, not the moment of the press, so the trigger is set again at each
    // update until release.
    if (in->mouse_button(engine::MouseButton::Left) || in->touch_count() > 0)
        if (auto* animator = get_component<engine::Animator>()) animator->set_trigger("explode");
}

void BK_AltarAnimation::OnStopAnimation() {
    if (BK_AltarShow* altar = BK_AltarShow::instance()) altar->OnStopAniamtion();
}

}  // namespace UI
