/*
 * Fills the result boards from the player, the game and the play-time counter, and takes the
 * player out of the level. Enabling a board resets its state and writes its labels; the survival
 * board then runs a timed count-up that sets flags, and its per-frame update animates the numbers
 * those flags release. Its video callback also only sets a flag, which the update turns into coins
 * and an exit. Leaving closes the game first and then asks the screen controller to exit, with a
 * leaving flag that blocks a second pass until the board is enabled again.
 */
#include "ui/boards/result_boards.h"

#include <cmath>
#include <cstdio>

#include "client/core/client.h"
#include "client/data/map_data.h"
#include "client/data/mod_survival.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localized_util.h"
#include "services/ads/mod_ads.h"
#include "services/ads/time_counter.h"
#include "ui/base/ui_info.h"
#include "ui/boards/level_buttons.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

// Accepts null, so a label that is not bound is simply left out and callers need no check.
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->set_text(value);
}

// Pads to two digits but never cuts: 7 gives "07" and 123 gives "123". Sixteen bytes hold any
// 32-bit int.
std::string TwoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// Can be null, so callers test the result before using it.
MainUIController* Screens() { return MainUIController::Instance(); }

const GameClient::PlayerInfo* Player() { return GameClient::Client::Player(); }

// The full-width colon of the count-up texts.
constexpr const char* kColon = "\xEF\xBC\x9A";

}  // namespace

// --- ChapterOverBoard ---

std::string ChapterOverBoard::PlayTimeText(float seconds) {
    // Fractions are dropped, not rounded, and hours do not wrap at 24. For 3725.9 seconds the
    // parts are 5 seconds, 62 % 60 = 2 minutes and 1 hour, giving "01:02:05".
    const double t = seconds;
    const int s = static_cast<int>(std::fmod(t, 60.0));
    const int m = static_cast<int>(t / 60.0) % 60;
    const int h = static_cast<int>(t / 3600.0);
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

// Writes the final values at once. Labels whose source is absent, such as the map or the player,
// keep the text they had.
void ChapterOverBoard::on_enable() {
    if (const GameClient::ModGame* game = GameClient::Client::Game(); game && game->MapData) {
        SetText(Chapter.get(), game->MapData->Chapter);
        SetText(Name.get(), game->MapData->Name);
    }
    const GameClient::PlayerInfo* player = Player();
    if (player) {
        SetText(Coin.get(), std::to_string(player->Coin));
        SetText(Diamond.get(), std::to_string(player->Diamond));
    }
    CoinNum = 0;
    // Without a time counter the total is zero and the label reads "00:00:00".
    const float total = GameClient::TimeCounter::Ins ? GameClient::TimeCounter::Ins->TotalPlayTime : 0.0f;
    Second = static_cast<int>(std::fmod(static_cast<double>(total), 60.0));
    Minute = static_cast<int>(total / 60.0f) % 60;
    Hour = static_cast<int>(total / 3600.0f);
    SetText(UseTime.get(), PlayTimeText(total));
    if (player) {
        SetText(DeadTime.get(), std::to_string(player->DeadTimes) + LocalizedUtil::t("UI_CHAPTEROVERBOARD_UPDATEINFO"));
        // The coins got in the chapter themselves.
        SetText(CoinAmount.get(), std::to_string(player->CoinGot));
    }
}

engine::Routine ChapterOverBoard::UpdateInfo() {
    co_await engine::wait_seconds(WaitTime);
    for (int i = 0; i <= Second; ++i) {
        SetText(UseTime.get(), std::string("0") + kColon + "0" + kColon + (i < 10 ? "0" : "") + std::to_string(i));
        co_await engine::next_frame();
    }
    co_await engine::wait_seconds(0.5f);
    for (int i = 0; i <= Minute; ++i) {
        SetText(UseTime.get(),
                std::string("0") + kColon + (i < 10 ? "0" : "") + std::to_string(i) + kColon + std::to_string(Second));
        co_await engine::next_frame();
    }
    co_await engine::wait_seconds(0.5f);
    for (int i = 0; i <= Hour; ++i) {
        SetText(UseTime.get(), (i < 10 ? "0" : "") + std::to_string(i) + kColon + (Minute < 10 ? "0" : "") +
                                   std::to_string(Minute) + kColon + (Second < 10 ? "0" : "") + std::to_string(Second));
        co_await engine::next_frame();
    }
    co_await engine::wait_seconds(0.5f);
    const int deaths = Player() ? Player()->DeadTimes : 0;
    for (int i = 0; i <= deaths; ++i) {
        SetText(DeadTime.get(), std::to_string(i) + LocalizedUtil::t("UI_CHAPTEROVERBOARD_UPDATEINFO"));
        co_await engine::next_frame();
    }
    co_await engine::wait_seconds(0.5f);
    ShowCoin = true;
}

void ChapterOverBoard::describe(engine::TypeBuilder<ChapterOverBoard>& t) {
    t.field("Chapter", &ChapterOverBoard::Chapter)
        .field("Name", &ChapterOverBoard::Name)
        .field("Coin", &ChapterOverBoard::Coin)
        .field("Diamond", &ChapterOverBoard::Diamond)
        .field("UseTime", &ChapterOverBoard::UseTime)
        .field("DeadTime", &ChapterOverBoard::DeadTime)
        .field("CoinAmount", &ChapterOverBoard::CoinAmount)
        .field("WaitTime", &ChapterOverBoard::WaitTime);
}

// --- SurviveAccountBoard ---

void SurviveAccountBoard::on_create() {
    // The handle behind Ins() is set to the newest board created.
    ins_ = this;
    if (engine::Object* button = goDoubleCoin.get())
        if (auto* b = button->get_component<engine::ui::Button>())
            doubleClick_ = b->on_click.subscribe([this] { BtnDoubleCollection(); });
    IsAccount = true;
    ShowCoin = ShowCommonEnemy = false;
    BuildMapPictures();
}

// Refreshes the totals on each opening, but rebuilds the account and restarts the count-up only
// while IsAccount is true. Disabling the board sets IsAccount back to true, so a false value holds
// for one opening at most.
void SurviveAccountBoard::on_enable() {
    leaving_ = false;
    StartMapPicture();
    const GameClient::PlayerInfo* player = Player();
    MaxSurvivalWave = player ? static_cast<float>(player->MaxSurvivalWave) : 0.0f;
    // One less than the shared wave counter: a counter of 8 is shown as 7, and 7 is also what gets
    // compared with the record.
    SurvivalWaveCount = static_cast<float>(UIInfo::SurvivalWaveCount - 1);
    // Scaled to nothing, so the record mark stays invisible until CountUp grows it.
    if (engine::ui::Image* record = Record.get()) record->transform().set_local_scale({0, 0, 0});
    ShowCoin = ShowCommonEnemy = false;
    if (player) {
        SetText(AllCoin.get(), std::to_string(player->Coin));
        SetText(AllDiamond.get(), std::to_string(player->Diamond));
    }
    if (!IsAccount) return;
    // Splits the played time at its first colon: "12:34" gives minutes "12" and seconds "34".
    // Without a colon the whole text counts as minutes and the seconds stay empty.
    const std::string& played = UIInfo::SurvivalTime;
    const std::size_t colon = played.find(':');
    const std::string minutes = colon == std::string::npos ? played : played.substr(0, colon);
    const std::string seconds = colon == std::string::npos ? std::string() : played.substr(colon + 1);
    SetText(Time.get(), minutes + LocalizedUtil::t("UI_SURVIVEACCOUNTBOARD_ONENABLE") + seconds +
                            LocalizedUtil::t("UI_GAMEPLAYBOARD_SETCOUNTDOWN_1"));
    SetText(BestRecord.get(),
            std::to_string(static_cast<int>(MaxSurvivalWave)) + LocalizedUtil::t("GAMES_GAMESURVIVALMODE_START_1"));
    SetText(Score.get(), LocalizedUtil::t("UI_SURVIVEACCOUNTBOARD_ONENABLE_1") + " " +
                             std::to_string(static_cast<int>(SurvivalWaveCount)) + " " +
                             LocalizedUtil::t("UI_SURVIVEACCOUNTBOARD_ONENABLE_2"));
    // The count-up begins only after a wait, so the labels start from zero here instead of showing
    // an earlier run.
    for (auto* label : {CommonEnemy.get(), SpecialEnemy.get(), HitBoss.get(), Coin.get()}) SetText(label, "0");
    CoinNum = CommonEnemys = 0;
    const GameClient::ModGame* game = GameClient::Client::Game();
    const int normal = game ? game->Info.NormalMonsterKillCount : 0;
    const int elite = game ? game->Info.EliteMonsterKillCount : 0;
    const int boss = game ? game->Info.BossKillCount : 0;
    // With 12 normal, 3 elite and 1 boss kill this is 12 + 30 + 100 = 142 coins.
    AccountCoinAmount = static_cast<float>(AccountCoin(normal, elite, boss));
    AccountCommonEnemys = static_cast<float>(normal);
    // Started last, once the targets that on_update eases towards are set. The kill counts are
    // passed by value, so later changes to the game's counters do not affect the animation.
    start_routine(CountUp(normal, elite, boss));
}

// Reveals normal, elite and boss kills, then the coins, with half-second pauses between them. The
// loops include their end value, so a count of zero still writes "0".
engine::Routine SurviveAccountBoard::CountUp(int normal, int elite, int boss) {
    co_await engine::wait_seconds(waitForSeconds);
    // Small counts go up by one each frame; 29 kills take 30 frames. From 30 on, on_update eases
    // the number instead, so a large count does not hold up the later steps.
    if (normal < 30) {
        for (int i = 0; i <= normal; ++i) {
            SetText(CommonEnemy.get(), std::to_string(i));
            co_await engine::next_frame();
        }
    } else {
        ShowCommonEnemy = true;
    }
    co_await engine::wait_seconds(0.5f);
    for (int i = 0; i <= elite; ++i) {
        SetText(SpecialEnemy.get(), std::to_string(i));
        co_await engine::next_frame();
    }
    co_await engine::wait_seconds(0.5f);
    for (int i = 0; i <= boss; ++i) {
        SetText(HitBoss.get(), std::to_string(i));
        co_await engine::next_frame();
    }
    co_await engine::wait_seconds(0.5f);
    // From here on_update raises the coin label while this routine goes on to the record.
    ShowCoin = true;
    co_await engine::wait_seconds(0.5f);
    // Strictly greater: reaching the same wave again does not show the record mark.
    if (SurvivalWaveCount > MaxSurvivalWave) {
        co_await engine::wait_seconds(0.0001f);
        if (engine::ui::Image* record = Record.get())
            engine::tween_local_scale(engine::tweens_of(world()), record->transform(),
                                      {.from = engine::Vector3{0, 0, 0}, .to = engine::Vector3{1, 1, 1}}, 0.5f)
                .ease(engine::Ease::Linear);
    }
}

void SurviveAccountBoard::on_update() {
    auto& ui = engine::ui::UISystem::of(world());
    // Keeps this board's node selected so that Submit and Cancel arrive here. Nothing is set while
    // the event system is already changing its selection.
    if (!ui.events().changing_selection() && ui.events().selected() != ui.node(object()))
        ui.events().set_selected(ui.node(object()));
    const float dt = engine::Component::time().delta_time();
    if (ShowCoin) {
        // Each frame closes a share of the remaining gap, five times the frame time: at 0.02 s
        // that is 10%, so 0 moves to 14.2 of 142. The cap at 1 keeps a frame longer than 0.2 s
        // from overshooting the target.
        CoinNum += (std::floor(AccountCoinAmount) - CoinNum) * std::min(1.0f, dt * 5);
        // Rounded up because the value nears its target from below: 14.2 shows as 15, and 141.3
        // already shows the full 142.
        SetText(Coin.get(), std::to_string(static_cast<int>(std::ceil(CoinNum))));
    }
    if (ShowCommonEnemy) {
        CommonEnemys += (AccountCommonEnemys - CommonEnemys) * std::min(1.0f, dt * 5);
        SetText(CommonEnemy.get(), std::to_string(static_cast<int>(std::floor(CommonEnemys))));
    }
    const engine::Input* input = engine::find_input(world());
    if (input && input->any_gamepad_button_down(engine::gamepad_button::A)) UIManager::Show(MenuType::Shop);
    // Set by the video callback and used up here, cleared first so that one video pays once.
    if (isDouble) {
        isDouble = false;
        if (GameClient::PlayerInfo* player = GameClient::Client::Player())
            player->GetCoin(static_cast<int>(AccountCoinAmount), true);
        if (engine::Object* button = goDoubleCoin.get()) button->set_active(false);
        // Doubled only after the grant, so the player receives the single amount again: with 142
        // on the account, 142 more are paid and the account becomes 284.
        AccountCoinAmount = 2 * std::floor(AccountCoinAmount);
        ExitGame();
    }
}

// Asks for the video and leaves the payment to on_update. With no video ready a notice is shown
// instead, and nothing on the board changes, so the player can press again.
void SurviveAccountBoard::BtnDoubleCollection() {
    if (leaving_) return;  // the doubled coins are granted once, then the level is left
    GameClient::ModAds* ads = GameClient::Client::Ads();
    if (ads && ads->IsVideoAdsReady()) {
        // The callback holds a handle, not a plain pointer, because the board may be gone when the
        // video ends; the handle then yields null. A board that is already leaving ignores the
        // reward.
        ads->ShowVideoAds([self = engine::Handle<SurviveAccountBoard>(this)] {
            if (SurviveAccountBoard* board = self.get(); board && !board->leaving_) board->isDouble = true;
        });
    } else if (MainUIController* screens = Screens()) {
        screens->Show(TipType::Notice, LocalizedUtil::t("UI_AdvertisingIsNotReady"));
    }
}

// Shared by the back button, Cancel and the end of the doubling. If the screens are already
// exiting it returns before setting leaving_, so that call does not use up this board's own exit.
void SurviveAccountBoard::ExitGame() {
    if (leaving_ || (Screens() && Screens()->IsExiting())) return;
    leaving_ = true;
    if (GameClient::ModGame* game = GameClient::Client::Game()) game->CloseGame();
    if (MainUIController* screens = Screens()) screens->ExitGame(UIBackType::Back);
}

// Submit starts another survival run rather than leaving; whether the retry took place is not
// looked at here.
void SurviveAccountBoard::OnSubmit() { BtnRestartGame::RetrySurvival(); }

// Must name the same kinds that on_event acts on; a new event needs a change in both.
bool SurviveAccountBoard::handles(engine::ui::EventKind kind) const {
    return kind == engine::ui::EventKind::Submit || kind == engine::ui::EventKind::Cancel;
}

void SurviveAccountBoard::on_event(engine::ui::EventKind kind, engine::ui::PointerEventData&) {
    if (kind == engine::ui::EventKind::Submit) OnSubmit();
    if (kind == engine::ui::EventKind::Cancel) OnCancel();
}

void SurviveAccountBoard::RewardCoin() {
    if (GameClient::ModSurvival* survival = GameClient::Client::Survival()) survival->isDouble = true;
    if (GameClient::PlayerInfo* player = GameClient::Client::Player())
        player->GetCoin(static_cast<int>(AccountCoinAmount), true);
    AccountCoinAmount *= 2;
}

void SurviveAccountBoard::describe(engine::TypeBuilder<SurviveAccountBoard>& t) {
    // Brings in the inherited show and ShowList fields, which the map picture depends on.
    t.base<MapPictureBoard>()
        .field("Record", &SurviveAccountBoard::Record)
        .field("BestRecord", &SurviveAccountBoard::BestRecord)
        .field("Time", &SurviveAccountBoard::Time)
        .field("Score", &SurviveAccountBoard::Score)
        .field("CommonEnemy", &SurviveAccountBoard::CommonEnemy)
        .field("SpecialEnemy", &SurviveAccountBoard::SpecialEnemy)
        .field("HitBoss", &SurviveAccountBoard::HitBoss)
        .field("Exp", &SurviveAccountBoard::Exp)
        .field("Coin", &SurviveAccountBoard::Coin)
        .field("AllCoin", &SurviveAccountBoard::AllCoin)
        .field("AllDiamond", &SurviveAccountBoard::AllDiamond)
        .field("waitForSeconds", &SurviveAccountBoard::waitForSeconds)
        .field("goDoubleCoin", &SurviveAccountBoard::goDoubleCoin);
}

// --- GameClearanceBoard ---

void GameClearanceBoard::on_create() {
    // The bound object must carry a Button component for clicks to arrive; otherwise nothing is
    // subscribed.
    if (engine::Object* button = Button.get())
        if (auto* b = button->get_component<engine::ui::Button>())
            click_ = b->on_click.subscribe([this] { OnButtonClick(); });
    BuildMapPictures();
}

// Drops a half-finished double click from an earlier showing, so the first click after opening
// only arms the board.
void GameClearanceBoard::on_enable() {
    Timer = 0;
    Clicked = false;
    leaving_ = false;
    StartMapPicture();
}

// The first click only arms Clicked; a second one leaves while it is still armed. With the default
// window, clicks 0.3 s apart leave the level, while after 0.7 s the second click counts as a new
// first one.
void GameClearanceBoard::OnButtonClick() {
    if (!Clicked) {
        Clicked = true;
        return;
    }
    // Further clicks during the exit must not close the game again.
    if (leaving_ || (Screens() && Screens()->IsExiting())) return;
    leaving_ = true;
    // The level is closed before the way out, which then shows the main menu.
    if (GameClient::ModGame* game = GameClient::Client::Game()) game->CloseGame();
    if (MainUIController* screens = Screens()) {
        const MainUIType main(MenuType::Main);
        screens->ExitGame(UIBackType::Main, &main);
    }
}

// Runs the window from the first click by adding up frame times, and disarms when it is over.
// Timer goes back to zero so that the next first click gets a full window.
void GameClearanceBoard::on_update() {
    if (!Clicked) return;
    Timer += engine::Component::time().delta_time();
    if (Timer >= time) {
        Clicked = false;
        Timer = 0;
    }
}

void GameClearanceBoard::describe(engine::TypeBuilder<GameClearanceBoard>& t) {
    t.base<MapPictureBoard>().field("Button", &GameClearanceBoard::Button).field("time", &GameClearanceBoard::time);
}

// The dialog has no fields of its own, so only those of the picture base are described.
void GamePauseDialog::describe(engine::TypeBuilder<GamePauseDialog>& t) { t.base<MapPictureBoard>(); }

// --- GameWinDialog ---

engine::Routine GameWinDialog::UpdateInfo() { co_await engine::next_frame(); }

void GameWinDialog::describe(engine::TypeBuilder<GameWinDialog>& t) {
    t.field("XpText", &GameWinDialog::XpText)
        .field("CoinText", &GameWinDialog::CoinText)
        .field("preLevel", &GameWinDialog::preLevel)
        .field("nextLevel", &GameWinDialog::nextLevel)
        .field("progress", &GameWinDialog::progress)
        .field("Missions", &GameWinDialog::Missions)
        .field("smooth", &GameWinDialog::smooth);
}

}  // namespace UI
