/*
 * Runs the revive offer that follows a hero's death, from the countdown to a revive, a restart at
 * the save point or the way out. Fill prices the offer and decides whether the revive button
 * spends diamonds or leads to more of them. Video callbacks raise request flags, which on_update
 * turns into credits and calls of ReviveHere. On both boards ReviveHere ends in SpendAndRevive,
 * and a paid revive finishes in ReviveEnding, which the separate diamond question shares.
 * revivePending_ and leaving_ hold off repeated presses until the board is shown again.
 */
#include "ui/boards/failure_boards.h"

#include <cmath>

#include "battle/control/ui_interface.h"
#include "client/core/client.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"
#include "level/effects/effect_holders.h"
#include "level/game/game_manager.h"
#include "services/ads/mod_ads.h"
#include "services/config/mod_config.h"
#include "ui/base/ui_info.h"
#include "ui/boards/board_hooks.h"
#include "ui/hud/game_play_board.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

void SetActive(engine::Object* o, bool on) {
    if (o) o->set_active(on);
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->set_text(value);
}

MainUIController* Screens() { return MainUIController::Instance(); }

void Notice(const std::string& key) {
    if (MainUIController* ui = Screens()) ui->Show(TipType::Notice, LocalizedUtil::t(key));
}

int Diamonds() {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    return player ? player->Diamond : 0;
}

void RefreshHud() {
    if (GamePlayBoard* hud = GamePlayBoard::Ins()) {
        hud->UpdateCoin();
        hud->UpdateDiamond();
    }
}

GameClient::ModAds* Ads() { return GameClient::Client::Ads(); }
bool VideoReady() { return Ads() && Ads()->IsVideoAdsReady(); }
// The tip text, the check whether a video covers the cost and the credit itself all read this, so
// they agree on the amount.
int WatchVideoReward() { return Ads() ? Ads()->WatchVideoReward : 80; }
bool SupportIAP() {
    const GameClient::ModConfig* config = GameClient::Client::Config();
    return config && config->SupportIAP;
}

// Every two-character "\n" of a looked-up text becomes a line break (the tables'
// CR LF breaks are line breaks to the text layout already).
std::string WithLineBreaks(std::string text) {
    // The search resumes one past the inserted break: in "a\nb" the two characters at index 1
    // become one, and the next search starts at 2.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// Leaves the level once: a second press while the way out runs does nothing.
bool Leaving(bool& flag) {
    // True tells the caller to stop. IsExiting covers an exit begun elsewhere, which the board's
    // own flag knows nothing of.
    const MainUIController* ui = Screens();
    if (flag || (ui && ui->IsExiting())) return true;
    flag = true;
    return false;
}

}  // namespace

// --- BoardHooks defaults ---

void BoardHooks::ShowDiamondPanel() { engine::log::warning("[UI] No pay menu to show the diamond panel"); }

void BoardHooks::ShowSingleTip(const GameClient::AwardItem& award) {
    engine::log::info("[UI] Reward " + std::to_string(award.ItemID) + "x" + std::to_string(award.Amount));
}

// --- FailureBoardBase ---

std::string FailureBoardBase::FreeTimesText(int freeTimes) {
    return LocalizedUtil::t("UI_FreeResurrectionTimes") + ": " + std::to_string(freeTimes) + "/3";
}

// Static, so that the diamond question can use it without a failure board. It neither charges nor
// checks for a revive under way; that is left to the callers.
void FailureBoardBase::ReviveEnding() {
    Game::UIInterface::ReviceHero();
    Games::GameManager* manager = Games::GameManager::Ins();
    if (Games::QeltLuminanceHolder* luminance = Games::QeltLuminanceHolder::ins(); luminance && manager)
        luminance->StartAnim(manager->ReviveColorCure, 2, true);
    if (MainUIController* ui = Screens()) {
        ui->MenuBackButton();
        ui->Show(MenuType::Game);
    }
}

void FailureBoardBase::on_create() { BuildMapPictures(); }

// A missing object, or one without a Button, is skipped. The subscription is stored in clicks_,
// which lives as long as the board.
void FailureBoardBase::Bind(engine::Object* button, std::function<void()> action) {
    if (!button) return;
    if (auto* b = button->get_component<engine::ui::Button>())
        clicks_.push_back(b->on_click.subscribe(std::move(action)));
}

// Both derived boards call this first. A revivePending_ left over from the last showing would make
// the revive buttons dead, and old video requests would be carried out on the new showing.
void FailureBoardBase::on_enable() {
    revivePending_ = false;
    leaving_ = false;
    isRefresh = isRestartGame = isRestartGameDelay = isFreeResurrection = false;
}

void FailureBoardBase::ShowReviveLines(bool show) {
    for (engine::ui::Text* line : {txtFreeTimes.get(), txtDiamondRe.get(), BuyTip.get()})
        if (line) SetActive(&line->object(), show);
}

// Leaves starting the countdown to the on_enable that calls it. Without a manager it counts one
// death and no free revives.
void FailureBoardBase::Fill() {
    const Games::GameManager* manager = Games::GameManager::Ins();
    const int deaths = manager ? manager->DeadCount : 1;
    const int freeTimes = manager ? manager->FreeTimes : 0;
    // The cost grows with the deaths: at 30 per death, the second costs 60 and the third 90.
    needDiamond = UIInfo::reviveCost * deaths;
    SetText(txtFreeTimes.get(), FreeTimesText(freeTimes));
    // No free revive left: the video button goes (the count never shows below 0).
    if (freeTimes <= 0) SetActive(watchVideoObj.get(), false);
    SetText(txtDiamondRe.get(), WithLineBreaks(LocalizedUtil::t("UI_DiamondsResurrection")));
    SetText(DiamondLabel(),
            LocalizedUtil::t("UI_GAMEFAILUREBOARD_ONENABLE") + "  " + std::to_string(Diamonds()) + "  ");
    SetActive(DiamondIcon.get(), true);
    // A balance equal to the cost is enough: 60 diamonds against 60 gives IsBuy false, and the
    // button revives; 59 gives true, and the button leads to the pay menu or a video.
    if (Diamonds() < needDiamond) {
        IsBuy = true;
        SetText(BtnRevive.get(),
                std::to_string(needDiamond) + LocalizedUtil::t(UIInfo::isRevive ? "UI_GAMEFAILUREBOARD_ONENABLE_1"
                                                                                : "UI_GAMEFAILUREBOARD_ONENABLE_2"));
        SetText(BuyTip.get(),
                SupportIAP() ? LocalizedUtil::t("UI_CHECKISBUYMONEYDIALOG_BUYONCLICKIENUMERATOR_1")
                             : engine::format(LocalizedUtil::t("UI_Failed_WatchAdsToGetDiamonds"), WatchVideoReward()));
    } else {
        IsBuy = false;
        SetText(BtnRevive.get(), std::to_string(needDiamond));
        SetText(BuyTip.get(), "");
    }
}

void FailureBoardBase::on_update() {
    if (IsCountDown) {
        if (time < showTime) {
            time += engine::Component::time().delta_time();
            if (engine::ui::Image* ring = Forceground.get()) ring->set_fill_amount(1 - time / showTime);
            // Adding 1 before the floor rounds the remaining time up: 0.5 s gone of 10 shows 10,
            // and 9.5 s gone shows 1.
            SetText(content.get(), std::to_string(static_cast<int>(std::floor(showTime - time + 1))));
        } else {
            // Both are reset before the hook runs, so the end is reported once and a later
            // countdown starts from 0.
            IsCountDown = false;
            time = 0;
            CountDownEnded();
        }
    }
    GameClient::PlayerInfo* player = GameClient::Client::Player();
    // The reward still falls short of the cost: it is credited and the balance label rewritten,
    // but no revive starts.
    if (isRefresh) {
        isRefresh = false;
        if (player) player->GetDiamond(WatchVideoReward());
        SetText(DiamondLabel(), LocalizedUtil::t("UI_GAMEFAILUREBOARD_ONENABLE") + std::to_string(Diamonds()));
        RefreshHud();
    }
    // The reward covers the cost: it is credited at once and the revive spends 0.1 s later. With a
    // balance of 20, a cost of 60 and a reward of 80, the player reaches 100 and is left with 40.
    if (isRestartGameDelay) {
        isRestartGameDelay = false;
        if (player) player->GetDiamond(WatchVideoReward());
        RefreshHud();
        revivePending_ = true;  // the revive follows; nothing else may start one meanwhile
        call_later(0.1f, [this] {
            // Cleared just before the revive, because SpendAndRevive refuses to run while it is
            // set.
            revivePending_ = false;
            ReviveHere();
        });
        const GameClient::AwardItem award(101, WatchVideoReward());  // "101|80"
        BoardHooks::Current().ShowSingleTip(award);
    }
    if (isFreeResurrection) {
        isFreeResurrection = false;
        if (Games::GameManager* manager = Games::GameManager::Ins())
            manager->FreeTimes = std::max(0, manager->FreeTimes - 1);
        // A zero cost lets the free revive take the same path as a paid one, spending 0 diamonds.
        // The next Fill sets the price again.
        needDiamond = 0;
        ReviveHere();
        const Games::GameManager* manager = Games::GameManager::Ins();
        SetText(txtFreeTimes.get(), FreeTimesText(manager ? manager->FreeTimes : 0));
    }
}

bool FailureBoardBase::SpendAndRevive() {
    if (revivePending_) {
        engine::log::warning("[UI] A revive is already under way: ignored");
        return false;
    }
    GameClient::PlayerInfo* player = GameClient::Client::Player();
    // Captured by reference and read right after the call, so the callback has to run before
    // UseDiamond returns. A refused payment leaves revivePending_ clear, and the player can try
    // again.
    bool revived = false;
    if (player)
        player->UseDiamond(needDiamond, [&](bool ok) {
            if (!ok) return;
            revivePending_ = true;
            revived = true;
        });
    RefreshHud();
    if (revived) ReviveEnding();
    return revived;
}

// The outcome hangs on IsBuy as Fill left it. Enough diamonds revive at once; otherwise a build
// with a store opens the pay menu, and one without offers a video if one is ready.
void FailureBoardBase::OnReviveButton() {
    if (revivePending_) return;
    if (!IsBuy) {
        ReviveHere();
        return;
    }
    if (SupportIAP()) {
        Notice("UI_CHECKISBUYMONEYDIALOG_BUYONCLICKIENUMERATOR_1");
        if (MainUIController* ui = Screens(); ui && ui->CurrentMenuType() != MenuType::Pay) ui->Show(MenuType::Pay);
        BoardHooks::Current().ShowDiamondPanel();
        return;
    }
    if (VideoReady()) {
        // The callback may come after the board is gone, so it holds a handle and gives up when
        // that is empty.
        Ads()->ShowVideoAds([self = engine::Handle<FailureBoardBase>(this)] {
            FailureBoardBase* board = self.get();
            if (!board) return;
            // With 20 diamonds and a reward of 80, a cost of 120 only refreshes the balance, while
            // a cost of 100 or less goes on to the revive.
            if (Diamonds() + WatchVideoReward() < board->needDiamond) board->isRefresh = true;
            else board->isRestartGameDelay = true;
        });
        return;
    }
    Notice("UI_AdvertisingIsNotReady");
}

// The free count is not touched here. The callback only raises the flag, and on_update takes one
// off when it acts on it, so a press without a ready video costs nothing.
void FailureBoardBase::BtnFreeResurrection() {
    const Games::GameManager* manager = Games::GameManager::Ins();
    if (revivePending_ || !manager || manager->FreeTimes <= 0) {
        engine::log::warning("[UI] No free revive left: ignored");
        return;
    }
    if (VideoReady()) {
        Ads()->ShowVideoAds([self = engine::Handle<FailureBoardBase>(this)] {
            if (FailureBoardBase* board = self.get()) board->isFreeResurrection = true;
        });
    } else {
        Notice("UI_AdvertisingIsNotReady");
    }
}

void FailureBoardBase::WatchVideo() {
    if (revivePending_) return;
    revivePending_ = true;
    ReviveEnding();
}

void FailureBoardBase::describe(engine::TypeBuilder<FailureBoardBase>& t) {
    t.base<MapPictureBoard>()
        .field("BtnRevive", &FailureBoardBase::BtnRevive)
        .field("BuyTip", &FailureBoardBase::BuyTip)
        .field("txtFreeTimes", &FailureBoardBase::txtFreeTimes)
        .field("txtDiamondRe", &FailureBoardBase::txtDiamondRe)
        .field("DiamondIcon", &FailureBoardBase::DiamondIcon)
        .field("watchVideoObj", &FailureBoardBase::watchVideoObj)
        .field("showTime", &FailureBoardBase::showTime)
        .field("Forceground", &FailureBoardBase::Forceground)
        .field("content", &FailureBoardBase::content);
}

// --- GameFailureBoard ---

void GameFailureBoard::on_create() {
    ins_ = this;
    FailureBoardBase::on_create();
    // The layout's buttons: the objects the board shows and hides.
    Bind(goDiamondRevive.get(), [this] { OnBtnReviveClick(); });
    Bind(watchVideoObj.get(), [this] { BtnFreeResurrection(); });
    Bind(goRevivePoint.get(), [this] { BtnToSavePoint(); });
    Bind(goToMainMenu.get(), [this] { OnBtnCloseClick(); });
    Bind(BtnClose.get(), [this] { OnBtnCloseClick(); });
}

void GameFailureBoard::on_enable() {
    FailureBoardBase::on_enable();
    StartMapPicture();
    SetActive(goDiamondRevive.get(), true);
    SetActive(watchVideoObj.get(), true);
    SetActive(BtnClose.get(), false);
    SetActive(goToMainMenu.get(), false);
    SetActive(goRevivePoint.get(), false);
    ShowReviveLines(true);
    // Has to follow the SetActive calls above: it hides the video button when no free revive is
    // left, and showing the button afterwards would bring it back.
    Fill();
    time = 0;
    IsCountDown = true;
}

void GameFailureBoard::CountDownEnded() {
    SetActive(BtnClose.get(), true);
    SetActive(goDiamondRevive.get(), false);
    SetActive(watchVideoObj.get(), false);
    // The revive offer is over: its lines go with its buttons, or the board
    // still told of free revives and a video for diamonds it no longer offers.
    ShowReviveLines(false);
    SetActive(goToMainMenu.get(), true);
    SetActive(goRevivePoint.get(), true);
}

// On the spot, the guard against a second revive sits in SpendAndRevive. The save-point restart
// costs nothing and has its own guard, which also refuses once the player is leaving.
void GameFailureBoard::RestartGame(ReviveType type) {
    if (type == ReviveType::CurrentPlace) {
        engine::log::error("RestartGame need diamond " + std::to_string(needDiamond));
        SpendAndRevive();
        return;
    }
    if (revivePending_ || leaving_) return;
    revivePending_ = true;
    Games::GameManager* manager = Games::GameManager::Ins();
    if (Games::QeltLuminanceHolder* luminance = Games::QeltLuminanceHolder::ins(); luminance && manager)
        luminance->StartAnim(manager->ReviveColorCure, 0.001f, true);
    if (GameClient::ModGame* game = GameClient::Client::Game()) game->ResetGameToSavePoint();
    if (MainUIController* ui = Screens()) ui->MenuBackButton();
}

void GameFailureBoard::OnBtnCloseClick() {
    if (Leaving(leaving_)) return;
    if (GameClient::ModGame* game = GameClient::Client::Game()) game->CloseGame();
    if (MainUIController* ui = Screens()) ui->ExitGame(UIBackType::Main);
}

void GameFailureBoard::describe(engine::TypeBuilder<GameFailureBoard>& t) {
    t.base<FailureBoardBase>()
        .field("OwnDiamond", &GameFailureBoard::OwnDiamond)
        .field("BtnClose", &GameFailureBoard::BtnClose)
        .field("goDiamondRevive", &GameFailureBoard::goDiamondRevive)
        .field("goToMainMenu", &GameFailureBoard::goToMainMenu)
        .field("goRevivePoint", &GameFailureBoard::goRevivePoint);
}

// --- SurviveFailureBoard ---

void SurviveFailureBoard::on_create() {
    ins_ = this;
    FailureBoardBase::on_create();
    IsCountDown = true;
    Bind(ReceveButton.get(), [this] { OnReceveButtonClick(); });
    Bind(watchVideoObj.get(), [this] { BtnFreeResurrection(); });
    Bind(btnClose.get(), [this] { OnBtnCloseClick(); });
}

void SurviveFailureBoard::on_enable() {
    FailureBoardBase::on_enable();
    StartMapPicture();
    SetActive(btnClose.get(), false);
    const Games::GameManager* manager = Games::GameManager::Ins();
    if (manager && manager->FreeTimes > 0) SetActive(watchVideoObj.get(), true);
    Fill();
    // A count that was still running starts over at 0. One that was stopped keeps its time, so 4 s
    // gone stays 4 s gone; one that ran out was already set to 0.
    if (IsCountDown) time = 0;
    IsCountDown = true;
}

void SurviveFailureBoard::CountDownEnded() {
    if (MainUIController* ui = Screens()) ui->Show(MenuType::SurviveAccount);
}

void SurviveFailureBoard::Revive() {
    // Cleared on success so that the next death gets the full countdown; after a refused payment
    // the count simply goes on.
    if (SpendAndRevive()) time = 0;
}

void SurviveFailureBoard::OnBtnCloseClick() {
    if (Leaving(leaving_)) return;
    if (MainUIController* ui = Screens()) ui->Show(MenuType::SurviveAccount);
}

// Resumes without touching time, and only while the board's own object is active.
void SurviveFailureBoard::SetIsCountDown() {
    if (object().active_self()) IsCountDown = true;
}

void SurviveFailureBoard::describe(engine::TypeBuilder<SurviveFailureBoard>& t) {
    t.base<FailureBoardBase>()
        .field("DemainNumber", &SurviveFailureBoard::DemainNumber)
        .field("ReceveButton", &SurviveFailureBoard::ReceveButton)
        .field("btnClose", &SurviveFailureBoard::btnClose);
}

// --- CheckIsReviceDialog ---

void CheckIsReviceDialog::on_create() {
    if (engine::Object* ok = Ok.get())
        if (auto* b = ok->get_component<engine::ui::Button>()) ok_ = b->on_click.subscribe([this] { OnButtonClick(); });
    if (engine::Object* no = No.get())
        if (auto* b = no->get_component<engine::ui::Button>()) no_ = b->on_click.subscribe([this] { OnChooseNo(); });
}

// The price is a fixed 10, not scaled by deaths. If the payment fails or there is no player, this
// question closes and the open-shop question takes its place.
void CheckIsReviceDialog::OnButtonClick() {
    GameClient::PlayerInfo* player = GameClient::Client::Player();
    bool ok = false;
    if (player) player->UseDiamond(10, [&](bool success) { ok = success; });
    RefreshHud();
    if (ok) {
        FailureBoardBase::ReviveEnding();
        return;
    }
    if (MainUIController* ui = Screens()) {
        ui->MenuBackButton();
        ui->Show(DialogType::IsOpenShop);
    }
}

void CheckIsReviceDialog::OnChooseNo() {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(AudioName::Audio_Button_Close);
    if (MainUIController* ui = Screens()) ui->MenuBackButton();
}

void CheckIsReviceDialog::describe(engine::TypeBuilder<CheckIsReviceDialog>& t) {
    t.field("Ok", &CheckIsReviceDialog::Ok).field("No", &CheckIsReviceDialog::No);
}

// --- BtnRevive / BtnFreeRevive ---

void BtnRevive::on_create() {
    if (auto* b = get_component<engine::ui::Button>()) click_ = b->on_click.subscribe([this] { OnClick(); });
}

// Type is a registered field, so one component serves both save-point and on-the-spot buttons.
// Without a story board the press is dropped.
void BtnRevive::OnClick() {
    if (GameFailureBoard* board = GameFailureBoard::Ins()) board->RestartGame(Type);
}

void BtnRevive::describe(engine::TypeBuilder<BtnRevive>& t) { t.field("Type", &BtnRevive::Type); }

void BtnFreeRevive::on_start() {
    if (auto* b = get_component<engine::ui::Button>()) click_ = b->on_click.subscribe([this] { OnClick(); });
}

// The button hides even when no video was ready to play.
void BtnFreeRevive::OnClick() {
    if (VideoReady()) Ads()->ShowVideoAds({});
    object().set_active(false);
}

}  // namespace UI
