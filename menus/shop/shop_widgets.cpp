/*
 * Links small UI components to the shop board and the player's data. Clicks go to the board
 * through ShopEquipBoard::instance(), while the tab highlight is read back from the board at each
 * update. The opening animation and the tip are timers advanced in on_update and reset in
 * on_enable, so both play from the start whenever they are enabled again.
 */
#include "menus/shop/shop_widgets.h"

#include <algorithm>
#include <string>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "menus/shop/shop_equip_board.h"

namespace UI {
namespace {

engine::ui::RectTransform* Rect(engine::Component& c) {
    return dynamic_cast<engine::ui::RectTransform*>(&c.transform());
}

}  // namespace

void ShopEquipBoardWeaponType::OnPointerClick() {
    if (ShopEquipBoard* board = ShopEquipBoard::instance()) board->SetShopType(type);
}

// Polling the board keeps the highlight right when the tab changes by other means than this
// button. Without a board no tab is current, and set_active is called only on a change.
void ShopEquipBoardWeaponType::on_update() {
    const ShopEquipBoard* board = ShopEquipBoard::instance();
    const bool current = board && board->SelectWeaponType == type;
    if (engine::ui::Image* image = SelectImage.get(); image && image->object().active_self() != current)
        image->object().set_active(current);
}

void ShopBoardWeaponType::on_create() {
    if (engine::ui::RectTransform* r = Rect(*this)) position = {r->anchored_position().x, r->anchored_position().y, 0};
}

// Undoes any movement made while shown, so the next showing starts from the place stored in
// on_create.
void ShopBoardWeaponType::on_disable() {
    if (engine::ui::RectTransform* r = Rect(*this)) r->set_anchored_position({position.x, position.y});
}

void ShopTopBoard::UpdateInfo() {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    if (!player) return;
    if (engine::ui::Text* c = Coin.get()) c->set_text(std::to_string(player->Coin));
    if (engine::ui::Text* d = Demaind.get()) d->set_text(std::to_string(player->Diamond));
}

void ShopAnimation::on_enable() {
    elapsed_ = 0;
    if (engine::Object* bg = Background.get()) {
        bg->transform().set_local_scale({1.5f, 1.5f, 1.5f});
        if (auto* group = bg->get_component<engine::ui::CanvasGroup>()) group->alpha = 0.4f;
    }
}

void ShopAnimation::on_update() {
    if (elapsed_ < 0) return;
    // Unscaled time keeps the opening running while game time is slowed or paused. After 0.25 s t
    // is 0.5, giving scale 1.25 and alpha 0.7.
    elapsed_ += world().time().unscaled_delta_time();
    const float t = std::clamp(elapsed_ / kOpenSeconds, 0.0f, 1.0f);
    if (engine::Object* bg = Background.get()) {
        const float s = 1.5f + (1.0f - 1.5f) * t;
        bg->transform().set_local_scale({s, s, s});
        if (auto* group = bg->get_component<engine::ui::CanvasGroup>()) group->alpha = 0.4f + 0.6f * t;
    }
    if (t < 1) return;
    // A negative value marks the animation as finished, so the parts are activated once per
    // enabling.
    elapsed_ = -1;
    for (auto* part : {&WeaponDetail, &weaponType, &Selection})
        if (engine::Object* o = part->get()) o->set_active(true);
}

void ShopBack::OnPointerClick() {
    if (ShopEquipBoard* board = ShopEquipBoard::instance()) board->Back();
}

void SubWeaponEquipTip::on_create() {
    if (engine::ui::Text* tip = Tip.get())
        if (auto* r = dynamic_cast<engine::ui::RectTransform*>(&tip->transform())) OrignPos = r->anchored_position();
}

void SubWeaponEquipTip::on_enable() {
    timer = time;
    color = engine::Color::white();
    if (engine::ui::Text* tip = Tip.get()) {
        tip->set_color(color);
        if (auto* r = dynamic_cast<engine::ui::RectTransform*>(&tip->transform())) r->set_anchored_position(OrignPos);
    }
}

void SubWeaponEquipTip::on_update() {
    // The expiry check runs before the countdown, so the tip is hidden on the update after the
    // timer runs out.
    if (timer <= 0) {
        object().set_active(false);
        return;
    }
    timer -= world().time().delta_time();
    // The clamp keeps the text opaque until the last second: 1.5 s left gives alpha 1, 0.4 s left
    // gives 0.4.
    const float alpha = std::clamp(timer, 0.0f, 1.0f);
    color = {1, 1, 1, alpha};
    if (engine::ui::Text* tip = Tip.get()) {
        tip->set_color(color);
        if (auto* r = dynamic_cast<engine::ui::RectTransform*>(&tip->transform()))
            r->set_anchored_position(r->anchored_position() + engine::Vector2{0, 2 * alpha});
    }
}

}  // namespace UI
