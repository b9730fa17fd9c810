/*
 * Shows short-lived messages and reward notes. TipDialog, Tip and StoryShow count down in
 * on_update, use the remaining seconds as opacity and switch their object off at zero, so enabling
 * the object again restarts them. CommonTipDialog acts when it closes, resuming what its message
 * had paused. TipItem runs on tweens instead, and Idle tells when it has faded out.
 */
#include "ui/toolkit/tips.h"

#include <algorithm>

#include "client/core/client.h"
#include "client/data/mod_item.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/localized_util.h"
#include "level/game/game_manager.h"
#include "ui/base/ui_info.h"
#include "ui/roots/dialog_root_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

// The clamp lets a remaining time serve as alpha: with 2.5 seconds left the colour is opaque, with
// 0.4 left it is at 40 percent, so the fade fills the last second.
engine::Color WithAlpha(engine::Color c, float a) {
    c.a = std::clamp(a, 0.0f, 1.0f);
    return c;
}

}  // namespace

// --- TipDialog ---

void TipDialog::on_create() {
    if (!tipText.get()) tipText = get_component_in_children<engine::ui::Text>(true);
}

// The text is taken from UIInfo::TipDialogTxt here, so that has to be set before the dialog is
// enabled; SetText changes it afterwards.
void TipDialog::on_enable() {
    showTime = kShowSeconds;
    icolor = engine::Color::white();
    if (engine::ui::Text* text = tipText.get()) {
        text->set_text(UIInfo::TipDialogTxt);
        text->set_color(icolor);
    }
}

void TipDialog::SetText(const std::string& text) {
    showTime = kShowSeconds;
    if (engine::ui::Text* t = tipText.get()) t->set_text(text);
}

void TipDialog::on_update() {
    if (showTime <= 0) return;
    showTime -= time().delta_time();
    if (engine::ui::Text* text = tipText.get()) text->set_color(WithAlpha(icolor, showTime));
    if (showTime <= 0) object().set_active(false);
}

// --- Tip ---

void Tip::on_enable() {
    time = ShowTime;
    // The colours are copied on enabling, so a change to Icolor or childColor shows only after the
    // next one.
    OriginalColor = Icolor;
    OriginalChildColor = childColor;
}

void Tip::UpdateContent(const std::string& text) {
    time = ShowTime;
    // Only the first text receives the message, though the countdown fades every one in childs.
    if (!childs.empty())
        if (engine::ui::Text* first = childs.front().get()) first->set_text(text);
}

void Tip::on_update() {
    if (time <= 0) return;
    // The member named time hides the base class's function, so the call has to name the base.
    time -= this->engine::Component::time().delta_time();
    if (engine::ui::Graphic* g = obj.get()) g->set_color(WithAlpha(OriginalColor, time));
    for (const auto& child : childs)
        if (engine::ui::Text* t = child.get()) t->set_color(WithAlpha(OriginalChildColor, time));
    if (time <= 0) object().set_active(false);
}

// --- StoryShow ---

void StoryShow::on_enable() {
    time = ShowTime;
    OriginalChildColor = childColor;
}

void StoryShow::on_update() {
    if (time <= 0) return;
    time -= this->engine::Component::time().delta_time();
    for (const auto& child : childs)
        if (engine::ui::Graphic* g = child.get()) g->set_color(WithAlpha(OriginalChildColor, time));
    if (time <= 0) object().set_active(false);
}

// --- CommonTipDialog ---

void CommonTipDialog::on_enable() {
    if (engine::ui::Text* text = Tip.get()) text->set_text(TipStr);
}

// The message is recognised by its translated text, so TipStr has to come from the same key and
// language. The level restarts only if the game menu is current, while the countdowns resume on
// any menu.
void CommonTipDialog::on_disable() {
    // The message of an ungranted diamond purchase: what it paused goes on.
    if (TipStr == LocalizedUtil::t("UI_COMMONTIPDIALOG_ONDISABLE")) {
        MainUIController* ui = MainUIController::Instance();
        if (ui && ui->CurrentMenuType() == MenuType::Game && Games::GameManager::Ins())
            Games::GameManager::GameStarted = true;
        if (hooks) hooks->ResumeFailureCountDowns();
    }
    // Runs for every message, not just the purchase one.
    if (hooks) hooks->CancelOpenBundle();
}

// --- TipItem ---

void TipItem::Show(const GameClient::AwardItem& award) {
    const GameClient::ModItem* items = GameClient::Client::Item();
    const GameClient::ItemData* row = items ? items->Item(award.ItemID) : nullptr;
    const std::string text = LocalizedUtil::t("UI_TIPITEM_SHOW") + " " + (row ? row->Name : std::string()) + "x" +
                             std::to_string(award.Amount);
    if (engine::ui::Text* t = Txt.get()) t->set_text(text);
    auto& tweens = engine::tweens_of(world());
    auto& group = object().get_or_add_component<engine::ui::CanvasGroup>();
    group.alpha = 1;
    // The tweens are built on the first call and kept after finishing, so later calls only rewind
    // and replay them.
    if (!tweAlpha.alive()) {
        // Real time: rewards are granted in paused levels too.
        tweAlpha = tweens.fade(
            [g = engine::Handle<engine::ui::CanvasGroup>(group)](float a) {
                if (auto* gr = g.get()) gr->alpha = a;
            },
            1, 0, duration, this, [h = engine::Handle<TipItem>(this)] { return h.get() != nullptr; });
        // With a duration of 0.5 and a hold of 1, the item rises for 0.5 seconds, stays until 1.5
        // and is gone at 2.
        tweAlpha.delay(duration + hold).ignore_time_scale().keep_after_finish();
        // The resting place is read before the rise moves the item; reading it on each call could
        // catch it halfway.
        const engine::Vector3 end = transform().local_position();
        twePos = engine::tween_local_position(tweens, transform(),
                                              {.from = end - engine::Vector3{0, rise, 0}, .to = end}, duration);
        twePos.ignore_time_scale().keep_after_finish();
    }
    tweAlpha.rewind();
    // Set again after the rewind, so the item starts fully visible whatever the rewind left in
    // alpha.
    group.alpha = 1;
    tweAlpha.play_forward();
    twePos.rewind();
    twePos.play_forward();
}

// False while the object has no CanvasGroup, which Show adds if needed; otherwise true once the
// fade has reached zero.
bool TipItem::Idle() const {
    const auto* group = get_component<engine::ui::CanvasGroup>();
    return group && group->alpha <= 0;
}

}  // namespace UI
