/*
 * Builds a row of hero models under the showcase's mount and turns that mount from pointer input.
 * The listener's hooks set the flags that let on_update act, and on_update turns the drag into a
 * speed passed to CharacterShow::RotateHero. A routine builds the models on first request, and
 * showHeros keeps them until on_destroy. Showcase and mount are looked up at each use, and steps
 * that need them are skipped when they are absent.
 */
#include "menus/showcase/character_rotate.h"

#include "battle/characters/character_utility.h"
#include "client/core/client.h"
#include "client/data/mod_hero.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "menus/showcase/display_models.h"
#include "menus/showcase/showcase_root.h"
#include "ui/toolkit/event_trigger_listener.h"

namespace UI {
namespace {

CharacterShow* Show() {
    ShowcaseRoot* root = ShowcaseRoot::instance();
    return root ? root->characterShow.get() : nullptr;
}

engine::Transform* Mount() {
    CharacterShow* show = Show();
    return show ? show->characterPos.get() : nullptr;
}

// The first touch wins over the mouse, and touches() is indexed only when a touch exists.
engine::Vector2 Pointer(const engine::Input& in) {
    if (in.touch_count() > 0) return in.touches()[0].position;
    return in.mouse_position();
}

}  // namespace

void CharacterRotate::on_start() {
    flag = false;
    if (engine::Transform* mount = Mount()) iniRotation = mount->local_euler_angles();
    EventTriggerListener& listener = EventTriggerListener::GetListener(object());
    // The hooks capture a handle instead of a raw pointer and test it at each call, so they do
    // nothing once it yields null.
    engine::Handle<CharacterRotate> self(this);
    listener.onPointerDown = [self](engine::Object&) {
        if (CharacterRotate* s = self.get()) s->OnPress();
    };
    listener.onPointerUp = [self](engine::Object&) {
        if (CharacterRotate* s = self.get()) s->OnPressOut();
    };
}

void CharacterRotate::OnPress() {
    isPress = true;
    flag = true;
}

void CharacterRotate::OnPressOut() {
    isPress = false;
    flag = false;
}

void CharacterRotate::on_update() {
    if (!flag) return;
    const engine::Input* in = world().find_service<engine::Input>();
    if (!in) return;
    const bool released = in->mouse_button_up(engine::MouseButton::Left) ||
                          (in->touch_count() > 0 && in->touches()[0].phase == engine::TouchPhase::Ended);
    const bool pressed = in->mouse_button_down(engine::MouseButton::Left) ||
                         (in->touch_count() > 0 && in->touches()[0].phase == engine::TouchPhase::Began);
    if (released) isPress = false;
    if (pressed) {
        if (engine::Transform* mount = Mount()) iniRotation = mount->local_euler_angles();
        iniRotateX = Pointer(*in).x;
        isPress = true;
    }
    // After a release isPress is false, so turning stops here even if OnPressOut has not yet
    // cleared flag.
    if (!pressed && !isPress) return;
    // The distance sets a speed, not an angle: pressed at x 400 and now at 300 gives 50 degrees a
    // second, or 1 degree in a 0.02 s frame. A pointer held still away from the press point keeps
    // the row turning.
    iRotateY = (iniRotateX - Pointer(*in).x) * 0.5f;
    if (CharacterShow* show = Show()) show->RotateHero(iRotateY * world().time().delta_time());
}

engine::Routine CharacterRotate::ShowAllHero() {
    if (engine::Transform* mount = Mount()) mount->set_local_rotation(engine::Quaternion::identity());
    co_await engine::next_frame();
    // The object may have been hidden during the wait. Ending here adds nothing to showHeros, so a
    // later ShowSingleHero that finds it empty starts the build again.
    if (!object().active_in_hierarchy()) co_return;
    const GameClient::ModHero* heroes = GameClient::Client::Hero();
    engine::Transform* mount = Mount();
    if (!heroes || !mount) co_return;
    int i = 0;
    for (GameClient::HeroData* row : heroes->GetAllHeros(false)) {
        engine::Object* model = Game::CharacterUtility::GetHeroNPC(world(), *row);
        if (!model) continue;
        showHeros[row->Prefab] = model;
        iCharacterUIShow = model;
        model->transform().set_parent(mount, false);
        model->transform().set_local_euler_angles({0, 180, 0});
        model->transform().set_local_position({-kHeroSpacing * static_cast<float>(i), 0, 0});
        // Only built models advance the index, so a skipped row leaves no gap: the third model
        // stands at x -8.
        ++i;
    }
    if (CharacterShow* show = Show()) show->IniCameraPos();
}

void CharacterRotate::ShowSingleHero() {
    if (showHeros.empty()) {
        start_routine(ShowAllHero());
        return;
    }
    for (auto& [name, model] : showHeros)
        if (engine::Object* o = model.get()) o->set_active(true);
}

void CharacterRotate::ResetHeroAngles() {
    for (auto& [name, model] : showHeros)
        if (engine::Object* o = model.get()) o->transform().set_local_euler_angles({0, 180, 0});
}

void CharacterRotate::on_destroy() {
    for (auto& [name, model] : showHeros)
        if (engine::Object* o = model.get()) o->destroy();
    showHeros.clear();
}

}  // namespace UI
