/*
 * Keeps the balances on the menus' top bar current and sends its buttons to the pay menu, the shop
 * or the menu stack. Clicks are bound once at creation, and balances are polled from the player's
 * record each frame. Two static functions, ShowPayPanel and ShopBack, are installed from
 * elsewhere, so the bar needs no knowledge of those boards; each is tested before it is called.
 */
#include "menus/main/top_board.h"

#include <string>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "foundation/localization/localized_util.h"
#include "services/ads/mod_ads.h"
#include "services/config/mod_config.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

void ButtonSound() {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(AudioName::Audio_CommonButton);
}

MenuType CurrentMenu() {
    // Without a controller this is None, which differs from Main, so the back button is then
    // shown.
    const MainUIController* ui = MainUIController::Instance();
    return ui ? ui->CurrentMenuType() : MenuType::None;
}

// Texts are only rewritten on a change (a new text is laid out again).
void SetNumber(const engine::Handle<engine::ui::Text>& text, long value) {
    const std::string s = std::to_string(value);
    if (engine::ui::Text* t = text.get(); t && t->text() != s) t->set_text(s);
}

}  // namespace

void TopBoard::on_create() {
    instance_ = this;
    // Unset buttons are skipped. The subscriptions are kept in clicks_, and each callback reaches
    // the board through a handle, doing nothing once the board is gone.
    auto bind = [this](const engine::Handle<engine::ui::Button>& button, void (TopBoard::*action)()) {
        if (engine::ui::Button* b = button.get())
            clicks_.push_back(b->on_click.subscribe([h = engine::Handle<TopBoard>(this), action] {
                if (TopBoard* self = h.get()) (self->*action)();
            }));
    };
    bind(AddDiamondButton, &TopBoard::AddDiamond);
    bind(AddCoinButton, &TopBoard::AddCoin);
    bind(SpreeButton, &TopBoard::SpreeShop);
    bind(BackButton, &TopBoard::Back);
}

void TopBoard::on_enable() {
    if (engine::Object* back = BtnBack.get()) back->set_active(CurrentMenu() != MenuType::Main);
    UpdateInfo();
}

void TopBoard::UpdateInfo() {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    if (!player) return;
    SetNumber(Coin, player->Coin);
    SetNumber(Diamond, player->Diamond);
}

void TopBoard::OpenPay(std::int32_t panel) {
    // The menu comes up before its panel is chosen. With the pay menu already current, only the
    // panel changes, so the stack doesn't get it twice.
    if (CurrentMenu() != MenuType::Pay) UIManager::Show(MenuType::Pay);
    if (ShowPayPanel) ShowPayPanel(panel);
}

void TopBoard::AddDiamond() {
    engine::log::info("==>TopBoard AddDiamond");
    ButtonSound();
    const GameClient::ModConfig* config = GameClient::Client::Config();
    const GameClient::ModAds* ads = GameClient::Client::Ads();
    // Only one branch runs: a configuration with purchases never reaches the video dialog, and
    // without a controller the last case stays silent.
    if (config && config->SupportIAP) {
        OpenPay(kDiamondPanel);
    } else if (ads && ads->isCanWatchVideo) {
        UIManager::Show(DialogType::WatchVideo);
    } else if (MainUIController* ui = MainUIController::Instance()) {
        ui->Show(TipType::Notice, LocalizedUtil::t("UI_AdvertisingIsPreparation"));
    }
}

void TopBoard::AddCoin() {
    engine::log::info("==>TopBoard AddCoin");
    ButtonSound();
    OpenPay(kMoneyPanel);
}

void TopBoard::SpreeShop() {
    engine::log::info("==>TopBoard SpreeShop");
    ButtonSound();
    OpenPay(kSpreePanel);
}

void TopBoard::Back() {
    const MenuType menu = CurrentMenu();
    engine::log::info("==>TopBoard Back CurrentMenuType : " + std::string(ToString(menu)));
    ButtonSound();
    // With no ShopBack installed, the shop falls through to the ordinary step back below.
    if (menu == MenuType::Shop && ShopBack) {
        ShopBack();
        return;
    }
    if (MainUIController* ui = MainUIController::Instance()) ui->MenuBackButton();
}

void CoinBoard::on_update() {
    // Before the player's record exists, the text keeps what it had.
    if (const GameClient::PlayerInfo* player = GameClient::Client::Player()) SetNumber(Coin, player->Coin);
}

}  // namespace UI
