/*
 * Runs the menu's scenery through scene callbacks: on_create publishes instances and sets
 * switches, on_start takes starting values, and on_update does the per-frame work. The showcase
 * polls the player's records, compares a text key with the one last built, and swaps model and
 * weapons when the two differ. Dragging turns the object named SelectHero, found once at start, by
 * way of a physics ray and a smoothed angle. Scene objects are held in handles, which are read
 * anew and tested for null at the point of use.
 */
#include "menus/main/menu_scenery.h"

#include "battle/characters/character_utility.h"
#include "battle/combat/character_weapon.h"
#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/math/scalar.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "services/boot/update_res_manager.h"

namespace UI {

void MenuBackGroundCamera::on_start() {
    engine::Vector3 p = transform().position();
    p.x = InitialPosX;
    transform().set_position(p);
}

void LogoTitle::on_create() {
    if (engine::Object* a = androidTitle.get()) a->set_active(true);
    if (engine::Object* i = iosTitle.get()) i->set_active(false);
}

void MenuEffectRoot::on_create() {
    instance_ = this;
    leaf_ = nullptr;
}

// Gives back null, after logging, when the template can't be had. The new object is parented here,
// and the caller decides whether to keep a handle to it.
engine::Object* MenuEffectRoot::Make() {
    auto tpl = UpdateResManager::ReqUIObject(kEffect);
    if (!tpl) {
        engine::log::error(std::string("[UI] no effect template ") + kEffect);
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = &transform();
    engine::Object& made = world().instantiate(*tpl, options);
    made.transform().set_local_position({0, 0, 0});
    made.transform().set_local_scale({1, 1, 1});
    // An anchored position exists only on a RectTransform, so the cast leaves a template with a
    // plain transform alone.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&made.transform())) rect->set_anchored_position({0, 0});
    return &made;
}

void MenuEffectRoot::ShowBirdAndSmoke() { Make(); }

void MenuEffectRoot::ShowLeaf() {
    if (engine::Object* leaf = leaf_.get()) {
        leaf->set_active(true);
        return;
    }
    // A failed Make leaves the handle empty, so the next call tries again instead of switching on
    // nothing.
    leaf_ = Make();
}

void MenuEffectRoot::HideLeaf() {
    if (engine::Object* leaf = leaf_.get()) leaf->set_active(false);
}

void ArmDisplayHero(engine::Object& hero) {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    auto* arms = hero.get_component<Game::CharacterWeapon>();
    if (!arms || !player || !player->MainHeroInfo) return;
    // The holder is filled before slot 0 is drawn, since the slot refers to the list handed over
    // here.
    arms->InitWeaponWithWeaponInfo(player->MainHeroInfo->Weapons);
    arms->UseWeapon(0);
}

void MenuHero::on_update() {
    // The player's records come with the client's start-up, after the scene.
    if (!GameClient::Client::Inited) return;
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    GameClient::HeroData* hero = player && player->MainHeroInfo ? player->MainHeroInfo->Data : nullptr;
    // The key for prefab "A" with weapons "W1" and "W2" is "A|W1,W2,". Without a hero it stays
    // empty, which removes a model shown earlier.
    std::string wanted;
    if (hero) {
        wanted = hero->Prefab + "|";
        for (const auto& weapon : player->MainHeroInfo->Weapons)
            if (weapon && weapon->Data) wanted += weapon->Data->Prefab + ",";
    }
    if (wanted == shown_) return;  // tried once per hero and weapons: a missing template logs once
    if (engine::Object* old = model_.get()) old->destroy();
    model_.reset();
    // Set before the returns below, so a failed build counts as done and is not repeated each
    // frame.
    shown_ = wanted;
    if (!hero) return;
    engine::Object* model = Game::CharacterUtility::GetHeroNPC(world(), *hero);  // logs a missing template
    if (!model) return;
    model->transform().set_parent(&transform(), false);
    model->transform().set_local_position(engine::Vector3::zero());
    model->transform().set_local_rotation(engine::Quaternion::identity());
    ArmDisplayHero(*model);
    model_ = model;
}

void ShowRotate::on_start() {
    if (engine::Object* hero = world().find("SelectHero")) {
        TargetRotate = &hero->transform();
        HeroRotation = hero->transform().local_euler_angles();
    }
}

void ShowRotate::on_update() {
    constexpr float kDegreesPerPixel = 0.5f, kSmoothSeconds = 0.1f;
    const engine::Input* input = engine::find_input(world());
    if (!input) return;
    const engine::Vector2 pointer = input->mouse_position();
    // Without a camera the ray keeps its last value, and the cast below still uses it.
    if (const engine::Camera* camera = rayCamera.get()) ray = camera->screen_point_to_ray(pointer);
    ClickSelectHero = engine::Physics::of(world())
                          .ray_cast(ray.origin, ray.direction, engine::Physics::kUnlimited,
                                    engine::layer_bit(kSelectHeroLayer))
                          .has_value();
    // The release is handled before the target check, so the press ends even when there is no hero
    // to turn.
    if (input->mouse_button_up(engine::MouseButton::Left)) {
        engine::log::info("=====>>True");
        IsPress = false;
    }
    if (input->mouse_button(engine::MouseButton::Left) && ClickSelectHero) IsPress = true;
    engine::Transform* target = TargetRotate.get();
    if (!target) return;
    // Angle and pointer are both taken at the press. Later frames measure from this pair rather
    // than from the frame before, so small errors don't add up.
    if (input->mouse_button_down(engine::MouseButton::Left) && ClickSelectHero) {
        HeroRotation = target->local_euler_angles();
        HeroRotateX = pointer.x;
    }
    // Turning pauses while the pointer is off the hero and resumes when it comes back with the
    // button still held.
    if (IsPress && ClickSelectHero) {
        // Pressed at x 400 and dragged to 300, this gives (400 - 300) * 0.5 = 50 degrees; dragging
        // right gives a negative turn.
        HeroRotateY = (HeroRotateX - pointer.x) * kDegreesPerPixel;
        const float current = target->local_euler_angles().y;
        // The angle-aware damp: towards the nearest equivalent of the goal.
        const float goal = current + engine::delta_angle(current, HeroRotation.y + HeroRotateY);
        // currentSpeed carries the damping velocity from frame to frame and must outlive this
        // call. With current at 20 and a wanted angle of 400, the goal becomes 40, so the hero
        // turns 20 degrees and not 380.
        const float y = engine::smooth_damp(current, goal, currentSpeed, kSmoothSeconds, time().delta_time());
        target->set_local_euler_angles({HeroRotation.x, y, HeroRotation.z});
    }
}

}  // namespace UI
