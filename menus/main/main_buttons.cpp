/*
 * Wires the menu's buttons and header to the board, the menu stack, the store review and the
 * player's data. Tab buttons write their type into MainBoard's CurrentType and then ask the board
 * to redraw, while the menu bar polls the current menu every frame instead of being told of
 * changes. Plain buttons share the subscription made in ClickButton and differ only in OnClick.
 * The stored "rate" flag links the rating entry to its dialog: BtnRateOk writes it and BtnRate
 * reads it.
 */
#include "menus/main/main_buttons.h"

#include <string>

#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/mod_hero.h"
#include "client/player/mod_player_level.h"
#include "client/player/mod_player.h"
#include "client/player/player_info.h"
#include "engine/scene/object.h"
#include "foundation/localization/localized_util.h"
#include "foundation/security/player_prefs_aes.h"
#include "menus/main/top_board.h"
#include "services/ads/mod_ads.h"
#include "services/host/mod_native.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/atlas_manager.h"
#include "ui/toolkit/event_trigger_listener.h"

namespace UI {
namespace {

using engine::ui::EventKind;

void ButtonSound() {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(AudioName::Audio_CommonButton);
}

// Without a controller this gives None, so a menu-bar button with a real Type counts as not
// current and keeps its normal sprite.
MenuType CurrentMenu() {
    const MainUIController* ui = MainUIController::Instance();
    return ui ? ui->CurrentMenuType() : MenuType::None;
}

// Grants WatchVideoReward, the same field RateMeDialog prints, so the promised and the granted
// amounts agree. The top board is refreshed after the grant so that it reads the new balance.
void GrantRatingReward() {
    GameClient::ModAds* ads = GameClient::Client::Ads();
    GameClient::PlayerInfo* player = GameClient::Client::Player();
    if (!ads || !player) return;
    player->GetDiamond(ads->WatchVideoReward);
    if (TopBoard* top = TopBoard::instance()) top->UpdateInfo();
}

// Splits at the first slash only: "menu/tabs/home" gives atlas "menu" and sprite "tabs/home". A
// path without a slash gives null, which MenuButton treats as having no highlight.
engine::ui::SpritePtr SpriteOfPath(const std::string& path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    return AtlasManager::GetSprite(path.substr(0, slash), path.substr(slash + 1));
}

}  // namespace

// --- tab buttons ---

bool MainButton::handles(EventKind kind) const {
    return kind == EventKind::Select || kind == EventKind::Submit || kind == EventKind::Move;
}

void MainButton::on_event(EventKind kind, engine::ui::PointerEventData& data) {
    MainBoard* board = MainBoard::Instance();
    switch (kind) {
        case EventKind::Select:
            ButtonSound();
            // Selecting the tab that is already current plays the sound but skips the refresh.
            // CurrentType must be written first, because UpdateBoardInfo shows the panels of
            // whatever it holds.
            if (board && board->CurrentType != type) {
                board->CurrentType = type;
                board->UpdateBoardInfo();
            }
            break;
        case EventKind::Submit:
            if (board && (type == MainButtonType::adventure || type == MainButtonType::survive)) board->StartGame();
            break;
        case EventKind::Move:
            // The test is on the board's tab, not on this button's own type.
            if (!board || board->CurrentType != MainButtonType::survive) break;
            if (data.move_direction == engine::ui::MoveDirection::Left) board->SelectLeft();
            else if (data.move_direction == engine::ui::MoveDirection::Right) board->SelectRight();
            break;
        default: break;
    }
}

// --- menu bar ---

void MenuButton::on_create() {
    engine::ui::Image* image = get_component<engine::ui::Image>();
    // The sprite found at creation is kept as the normal look, which on_update puts back when
    // another menu becomes current.
    if (image) tempSprite = image->sprite();
    highlight_ = sprite.empty() ? nullptr : SpriteOfPath(sprite);
    if (engine::ui::Button* own = get_component<engine::ui::Button>()) {
        button = own;
        click_ = own->on_click.subscribe([h = engine::Handle<MenuButton>(this)] {
            if (MenuButton* self = h.get()) self->OnClick();
        });
    }
}

void MenuButton::OnClick() {
    if (CurrentMenu() != Type) UIManager::Show(Type);
}

void MenuButton::on_update() {
    engine::ui::Image* image = get_component<engine::ui::Image>();
    const bool current = CurrentMenu() == Type;
    // Focus is taken back on every frame in which the button has lost it, so nothing else keeps
    // the selection while this menu is current.
    if (current)
        if (engine::ui::Button* own = button.get(); own && !own->is_selected()) own->select();
    // A missing highlight falls back to the normal sprite. The comparison below avoids setting the
    // same sprite again each frame.
    const engine::ui::SpritePtr& wanted = current && highlight_ ? highlight_ : tempSprite;
    if (image && image->sprite() != wanted) image->set_sprite(wanted);
}

// --- plain buttons ---

void ClickButton::on_create() {
    // The callback goes through a handle, so a click arriving after the component is gone finds
    // null and does nothing.
    if (engine::ui::Button* button = get_component<engine::ui::Button>())
        click_ = button->on_click.subscribe([h = engine::Handle<ClickButton>(this)] {
            if (ClickButton* self = h.get()) self->OnClick();
        });
}

void BtnStartGame::OnClick() {
    if (MainBoard* board = MainBoard::Instance()) board->StartGame();
}

void BtnSurvivalStart::OnClick() {
    const engine::ui::Button* button = get_component<engine::ui::Button>();
    // SurviveBoardShowShadow can make a button interactable once its entry is unlocked. An object
    // without a button component passes this check.
    if (button && !button->interactable()) return;
    if (MainBoard* board = MainBoard::Instance()) board->StartGame();
}

void BtnMainMenu::on_start() {
    // The handler captures nothing, so it does not depend on this component's lifetime.
    EventTriggerListener::GetListener(object()).onPointerClick = [](engine::Object&) {
        if (CurrentMenu() != MenuType::Main) UIManager::Show(MenuType::Main);
    };
}

void BackHomeButton::OnClick() { UIManager::Show(MenuType::Main); }

void BtnRate::OnClick() {
    if (KorviPlugin::Security::PlayerPrefsAES::GetBool("rate", false)) GameClient::ModNative::Review();
    else UIManager::Show(DialogType::Rate);
}

void BtnRateOk::OnClick() {
    // The reward is for the first rating only; the review opens every time.
    const bool rated = KorviPlugin::Security::PlayerPrefsAES::GetBool("rate", false);
    // The old flag has to be read before this write; read afterwards it would always be true and
    // no reward would be granted.
    KorviPlugin::Security::PlayerPrefsAES::SetBool("rate", true);
    GameClient::ModNative::Review();
    if (!rated) GrantRatingReward();
    MainUIController* ui = MainUIController::Instance();
    // MenuBackButton is not told what to close, so it is called only while the rate dialog is the
    // current one.
    if (ui && ui->CurrentDialogType() == DialogType::Rate) ui->MenuBackButton();
}

void RateMeDialog::on_enable() {
    const GameClient::ModAds* ads = GameClient::Client::Ads();
    if (engine::ui::Text* text = tipText.get())
        text->set_text(LocalizedUtil::t("UI_RATEMEDIALOG") + std::to_string(ads ? ads->WatchVideoReward : 0) +
                       LocalizedUtil::t("UI_RATEMEDIALOG_1"));
}

// --- header ---

void MainMenuBoard::UpdateMainMenuBoard() {
    constexpr float kDelaySeconds = 0.1f;  // the client's modules have settled by then
    if (!is_active_and_enabled()) return;
    // The callback holds a bare this; on_disable cancels pending calls, so it does not run on a
    // hidden header.
    call_later(kDelaySeconds, [this] {
        if (engine::ui::Text* name = Name.get())
            if (const GameClient::ModPlayer* module = GameClient::Client::ModPlayer())
                name->set_text(module->object().name());
        UpdateLevel();
    });
}

// The number shown is the level of the first main hero, while the bar follows the player's own
// level and experience. Each part is left as it was when its data is absent.
void MainMenuBoard::UpdateLevel() {
    if (engine::ui::Text* lv = Lv.get())
        if (const GameClient::ModHero* heroes = GameClient::Client::Hero()) {
            const std::vector<GameClient::HeroData*> mains = heroes->GetHeroByType(GameClient::HeroType::MainHero);
            if (!mains.empty() && mains.front()->MyHeroInfo)
                lv->set_text(std::to_string(mains.front()->MyHeroInfo->Level));
        }
    engine::ui::Image* bar = LvPro.get();
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    const GameClient::ModPlayerLevel* levels = GameClient::Client::PlayerLevel();
    if (!bar || !player || !levels) return;
    // At the highest level there is no next row: the bar shows full.
    const GameClient::PlayerLevelData* next = (*levels)[player->Level + 1];
    // With 30 experience and a next row asking for 120, the bar fills to 0.25. The test for a
    // positive Exp also keeps the division away from zero.
    bar->set_fill_amount(next && next->Exp > 0 ? static_cast<float>(player->Exp) / static_cast<float>(next->Exp) : 1.0f);
}

}  // namespace UI
