/*
 * Shows, fades and hides a set of hint pictures, and keeps the arrow hint on top of a moving
 * target. Visibility works on two levels that don't touch each other: calls switch or fade single
 * hints, while the per-frame update sets the alpha of the group around them all. A hint can
 * therefore be active and still unseen while another screen covers the HUD. Empty hint handles are
 * skipped throughout, so a set may lack some of its pictures.
 */
#include "ui/hud/use_guide.h"

#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "level/effects/fade_controller.h"
#include "ui/hud/game_play_board.h"
#include "ui/hud/hud_parts.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

void Show(engine::Component* hint) {
    if (hint) hint->object().set_active(true);
}

// The fade controller ignores a hint that is hidden or already fading.
void Fade(engine::Component* hint) {
    if (!hint) return;
    // A hint with no fade controller is switched off at once, so both kinds end up hidden.
    if (auto* fade = hint->get_component<Games::FadeController>()) fade->FadeOut();
    else hint->object().set_active(false);
}

void Hide(engine::Component* hint) {
    if (hint) hint->object().set_active(false);
}

void ShowOrFade(engine::Component* hint, bool show) {
    if (show) Show(hint);
    else Fade(hint);
}

}  // namespace

void GameBoardUseGuide::on_create() {
    ins_ = this;
    auto& group = object().get_or_add_component<engine::ui::CanvasGroup>();
    // The hints lie over the HUD's controls, so the group must let touches through to them.
    group.blocks_raycasts = false;
    cover_ = &group;
}

// With a screen stack, both conditions must hold: a dialog opened over the Game menu hides the
// hints although the menu type is still Game.
bool GameBoardUseGuide::Drawn() const {
    const MainUIController* ui = MainUIController::Instance();
    return !ui || (ui->CurrentMenuType() == MenuType::Game && ui->CurrentDialogType() == DialogType::None);
}

void GameBoardUseGuide::on_update() {
    // Alpha, not the hints' active states: the steps' fades and timers run on
    // underneath, and what is on when the HUD comes back is what the story left.
    if (engine::ui::CanvasGroup* group = cover_.get()) group->alpha = Drawn() ? 1.0f : 0.0f;
    // The arrow copies its target's position each frame, but only while it is shown. Anchored
    // positions are relative to parent and anchors, so the two coincide only if both are set up
    // alike.
    engine::ui::Image* arrow = Arrow.get();
    engine::ui::RectTransform* follow = target.get();
    if (!arrow || !follow || !arrow->is_active_and_enabled()) return;
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&arrow->transform()))
        rect->set_anchored_position(follow->anchored_position());
}

void GameBoardUseGuide::ShowJoyStick(bool show) { ShowOrFade(joyStick.get(), show); }

// Picks the target afresh on every call. With no board or an empty arrow list the earlier target
// stays, and the hint is shown all the same.
void GameBoardUseGuide::ShowArrow() {
    GamePlayBoard* board = GamePlayBoard::Ins();
    if (board && !board->Arrows.empty())
        if (UI::Arrow* first = board->Arrows.front().get())
            target = dynamic_cast<engine::ui::RectTransform*>(&first->transform());
    Show(Arrow.get());
}

void GameBoardUseGuide::HideArrow() { Fade(Arrow.get()); }
void GameBoardUseGuide::ShowRoll(bool show) { ShowOrFade(Roll.get(), show); }
void GameBoardUseGuide::ShowAttack(bool show) { ShowOrFade(Attack.get(), show); }
void GameBoardUseGuide::ShowHUD(bool show) { ShowOrFade(HUD.get(), show); }
void GameBoardUseGuide::ShowSubWeapon(bool show) { ShowOrFade(Subweapon.get(), show); }

void GameBoardUseGuide::ShowShop(float x, float y) {
    engine::ui::Text* shop = Shop.get();
    if (!shop) return;
    // Placed before it is shown, so the text does not appear at its former spot first.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&shop->transform())) rect->set_anchored_position({x, y});
    Show(shop);
}

void GameBoardUseGuide::HideShop() { Fade(Shop.get()); }

void GameBoardUseGuide::ClearAll() {
    Fade(joyStick.get());
    Fade(HUD.get());
    Fade(Subweapon.get());
    Fade(Attack.get());
    Fade(Roll.get());
    Fade(Arrow.get());
    Fade(Shop.get());
}

// The immediate counterpart of ClearAll: objects go inactive now, with no fade to wait for.
void GameBoardUseGuide::DisableAll() {
    Hide(joyStick.get());
    Hide(Arrow.get());
    Hide(Roll.get());
    Hide(Attack.get());
    Hide(HUD.get());
    Hide(Shop.get());
    Hide(Subweapon.get());
}

void GameBoardUseGuide::describe(engine::TypeBuilder<GameBoardUseGuide>& t) {
    t.field("joyStick", &GameBoardUseGuide::joyStick)
        .field("Arrow", &GameBoardUseGuide::Arrow)
        .field("Roll", &GameBoardUseGuide::Roll)
        .field("Attack", &GameBoardUseGuide::Attack)
        .field("HUD", &GameBoardUseGuide::HUD)
        .field("Shop", &GameBoardUseGuide::Shop)
        .field("Subweapon", &GameBoardUseGuide::Subweapon)
        .field("target", &GameBoardUseGuide::target);
}

}  // namespace UI
