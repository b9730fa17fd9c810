// The failure, result and pause boards on a loaded client: every revive road
// (diamonds, video when short, free revive, save point), the countdown's end,
// the survival account and its doubling, the play time, the all-clear double
// click and the pause button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/core/client.h"
#include "client/game/mod_game.h"
#include "engine/base/format.h"
#include "foundation/localization/localized_util.h"
#include "level/game/game_manager.h"
#include "services/ads/time_counter.h"
#include "services/config/mod_config.h"
#include "tests/ui/support/level_ui_fixture.h"
#include "ui/boards/board_hooks.h"
#include "ui/boards/failure_boards.h"
#include "ui/boards/level_buttons.h"
#include "ui/boards/result_boards.h"

namespace UI {
namespace {

// Wires boards by hand on bare objects, switches them on, calls their button handlers directly and
// reads back texts, active flags, balances and the current menu. The Boards fixture installs
// RecordingHooks, which notes what the boards ask BoardHooks to show, and puts the earlier hooks
// back at the end. Die sets the death count and the balance before the board comes on, since both
// decide what it offers. FinishVideo ends a video, but its reward arrives in later frames, so
// Frame has to run before the result is read.
class RecordingHooks : public BoardHooks {
public:
    void ShowDiamondPanel() override { ++panels; }
    void ShowSingleTip(const GameClient::AwardItem& award) override {
        tips.push_back(std::to_string(award.ItemID) + "|" + std::to_string(award.Amount));
    }
    int panels = 0;
    std::vector<std::string> tips;
};

class Boards : public test::LevelUiFixture {
protected:
    void SetUp() override {
        LevelUiFixture::SetUp();
        previous_ = BoardHooks::Install(&hooks);
        manager = &Node("GameManager").add_component<Games::GameManager>();
        Frame();
        Games::GameManager::GameStarted = true;
        screens->Show(MenuType::Game);
    }
    // hooks is a member of this fixture, so leaving it installed would leave BoardHooks with a
    // pointer to a dead object. GameStarted is static and would carry over into the next test.
    void TearDown() override {
        BoardHooks::Install(previous_);
        Games::GameManager::GameStarted = false;
        LevelUiFixture::TearDown();
    }

    // The story board with its buttons, hidden until Open.
    GameFailureBoard& StoryBoard() {
        // Made switched off, so that the fields are wired before the board is enabled and first
        // uses them.
        engine::Object& o = Node("GameFailureBoard", nullptr, false);
        auto& board = o.add_component<GameFailureBoard>();
        Fill(board, o);
        board.OwnDiamond = &NewText("OwnDiamond", &o);
        board.BtnClose = &Node("BtnClose", &o);
        board.goDiamondRevive = &Node("Revive", &o);
        board.goToMainMenu = &Node("MainMenu", &o);
        board.goRevivePoint = &Node("SavePoint", &o);
        return board;
    }
    SurviveFailureBoard& SurvivalBoard() {
        engine::Object& o = Node("SurviveFailureBoard", nullptr, false);
        auto& board = o.add_component<SurviveFailureBoard>();
        Fill(board, o);
        board.DemainNumber = &NewText("DemainNumber", &o);
        board.btnClose = &Node("BtnClose", &o);
        return board;
    }
    // Fields shared by both failure boards. The frame counts in the countdown tests are reckoned
    // from the ten seconds of showTime, at 60 frames a second.
    void Fill(FailureBoardBase& board, engine::Object& o) {
        board.BtnRevive = &NewText("Cost", &o);
        board.BuyTip = &NewText("BuyTip", &o);
        board.txtFreeTimes = &NewText("FreeTimes", &o);
        board.txtDiamondRe = &NewText("DiamondRe", &o);
        board.watchVideoObj = &Node("Video", &o);
        board.content = &NewText("Seconds", &o);
        board.showTime = 10;
    }
    // A death: the run record raises the count, then shows the menu.
    void Die(engine::Component& board, int diamonds) {
        // The price follows this count: the tests see 30, 60 and 90 diamonds for the first three
        // deaths. Count and balance must be set before the board is switched on, because its price
        // and texts are checked right after Die, with no frame between.
        manager->DeadCount += 1;
        Player().Diamond = diamonds;
        screens->Show(MenuType::GameFailure);
        // Show changes the current menu; the object is switched on separately. Tests that die
        // again switch the board off first, so that this line enables it anew.
        board.object().set_active(true);
    }

    RecordingHooks hooks;
    Games::GameManager* manager = nullptr;

private:
    BoardHooks* previous_ = nullptr;
};

TEST_F(Boards, FirstDeathWithFiftyDiamondsRevivesForThirty) {
    GameFailureBoard& board = StoryBoard();
    Die(board, 50);
    EXPECT_EQ(board.needDiamond, 30);
    EXPECT_EQ(board.BtnRevive->text(), "30");
    EXPECT_EQ(board.BuyTip->text(), "");
    EXPECT_EQ(board.txtFreeTimes->text(), LocalizedUtil::t("UI_FreeResurrectionTimes") + ": 3/3");
    board.OnBtnReviveClick();
    // The price leaves within the click itself, 50 - 30 = 20, before a frame has run.
    EXPECT_EQ(Player().Diamond, 20);
    EXPECT_EQ(screens->CurrentMenuType(), MenuType::Game);
    // A second press while the revive is under way spends nothing more.
    board.OnBtnReviveClick();
    EXPECT_EQ(Player().Diamond, 20);
}

// When the countdown runs out the board offers the main menu and the save
// point only: the lines about revives go with the revive buttons, and come
// back with the next death.
TEST_F(Boards, TheReviveLinesGoWithTheReviveButtons) {
    GameFailureBoard& board = StoryBoard();
    Die(board, 0);
    auto shown = [](engine::ui::Text* line) { return line->object().active_self(); };
    for (engine::ui::Text* line : {board.txtFreeTimes.get(), board.txtDiamondRe.get(), board.BuyTip.get()})
        EXPECT_TRUE(shown(line)) << line->object().name();
    Frame(11 * 60);
    EXPECT_TRUE(board.goRevivePoint->active_self());
    EXPECT_FALSE(board.goDiamondRevive->active_self());
    for (engine::ui::Text* line : {board.txtFreeTimes.get(), board.txtDiamondRe.get(), board.BuyTip.get()})
        EXPECT_FALSE(shown(line)) << line->object().name();
    board.object().set_active(false);
    screens->MenuBackButton();
    Die(board, 0);
    for (engine::ui::Text* line : {board.txtFreeTimes.get(), board.txtDiamondRe.get(), board.BuyTip.get()})
        EXPECT_TRUE(shown(line)) << line->object().name();
}

// With SupportIAP off, a press without enough diamonds leads to a video instead of the pay menu.
// Die lifts the count from 1 to 2, so the price is 60 against a balance of 20, and the 80 diamonds
// of one video cover it.
TEST_F(Boards, SecondDeathShortOfDiamondsRevivesAfterAVideo) {
    GameClient::Client::Config()->SupportIAP = false;
    GameFailureBoard& board = StoryBoard();
    manager->DeadCount = 1;
    Die(board, 20);
    EXPECT_EQ(board.needDiamond, 60);
    EXPECT_EQ(board.BtnRevive->text(), "60" + LocalizedUtil::t("UI_GAMEFAILUREBOARD_ONENABLE_1"));
    EXPECT_EQ(board.BuyTip->text(), engine::format(LocalizedUtil::t("UI_Failed_WatchAdsToGetDiamonds"), 80));
    VideoReady(true);
    board.OnBtnReviveClick();
    ASSERT_TRUE(FinishVideo());
    // Three frames are 0.05 s: enough for the grant, 20 + 80 = 100, and short of the revive's
    // wait. Many more would let the price be taken before the checks below.
    Frame(3);
    EXPECT_EQ(hooks.tips, (std::vector<std::string>{"101|80"}));
    EXPECT_EQ(Player().Diamond, 100);  // granted; the revive waits 0.1 s
    board.OnBtnReviveClick();          // ignored while it waits
    EXPECT_EQ(VideosShown(), 0);
    // Ten more frames, about 0.17 s, carry past the wait, and the price comes off: 100 - 60 = 40.
    Frame(10);
    EXPECT_EQ(Player().Diamond, 40);
    EXPECT_EQ(screens->CurrentMenuType(), MenuType::Game);
}

// On the third death one video lifts the balance from 0 to 80, still ten short of 90, so no revive
// follows. The ten frames outlast the revive's 0.1 s wait, so one set going would show in the
// menu.
TEST_F(Boards, AVideoThatLeavesItShortOnlyRefreshesTheBalance) {
    GameClient::Client::Config()->SupportIAP = false;
    GameFailureBoard& board = StoryBoard();
    manager->DeadCount = 2;
    Die(board, 0);
    EXPECT_EQ(board.needDiamond, 90);
    VideoReady(true);
    board.OnBtnReviveClick();
    ASSERT_TRUE(FinishVideo());
    Frame(10);
    EXPECT_EQ(Player().Diamond, 80);
    EXPECT_EQ(board.OwnDiamond->text(), LocalizedUtil::t("UI_GAMEFAILUREBOARD_ONENABLE") + "80");
    EXPECT_EQ(screens->CurrentMenuType(), MenuType::GameFailure);
}

TEST_F(Boards, WithAStoreShortDiamondsOpenThePayMenusDiamondPanel) {
    GameClient::Client::Config()->SupportIAP = true;
    GameFailureBoard& board = StoryBoard();
    Die(board, 0);
    board.OnBtnReviveClick();
    EXPECT_EQ(screens->CurrentMenuType(), MenuType::Pay);
    EXPECT_EQ(hooks.panels, 1);
    // Opening the store does not end the offer: the countdown is still marked as running.
    EXPECT_TRUE(board.IsCountDown);
}

TEST_F(Boards, FreeRevivesCountDownToZeroAndThenAreRefused) {
    GameFailureBoard& board = StoryBoard();
    VideoReady(true);
    // left is what remains after each revive, so the line reads 2/3, 1/3 and 0/3. The balance
    // stays at zero, since this road neither costs diamonds nor grants them.
    for (int left = 2; left >= 0; --left) {
        SCOPED_TRACE(left);
        Die(board, 0);
        board.BtnFreeResurrection();
        ASSERT_TRUE(FinishVideo());
        Frame(3);
        EXPECT_EQ(manager->FreeTimes, left);
        EXPECT_EQ(board.txtFreeTimes->text(),
                  LocalizedUtil::t("UI_FreeResurrectionTimes") + ": " + std::to_string(left) + "/3");
        EXPECT_EQ(Player().Diamond, 0);
        EXPECT_EQ(screens->CurrentMenuType(), MenuType::Game);
        board.object().set_active(false);
    }
    // The fourth death finds no free revive left. The button is hidden, and its handler is called
    // all the same to show that it refuses by itself: no video opens and FreeTimes does not drop
    // to -1.
    Die(board, 0);
    EXPECT_FALSE(board.watchVideoObj->active_self());
    board.BtnFreeResurrection();
    EXPECT_EQ(VideosShown(), 0);
    EXPECT_EQ(manager->FreeTimes, 0);
}

TEST_F(Boards, TheCountdownsEndSwapsTheStoryButtonsAndOpensTheSurvivalAccount) {
    GameFailureBoard& story = StoryBoard();
    Die(story, 0);
    Frame(60 * 10 + 5);
    EXPECT_FALSE(story.IsCountDown);
    EXPECT_FALSE(story.goDiamondRevive->active_self());
    EXPECT_FALSE(story.watchVideoObj->active_self());
    EXPECT_TRUE(story.goToMainMenu->active_self());
    EXPECT_TRUE(story.goRevivePoint->active_self());
    EXPECT_TRUE(story.BtnClose->active_self());
    story.object().set_active(false);

    SurviveFailureBoard& survival = SurvivalBoard();
    screens->Show(MenuType::SurviveFailure);
    survival.object().set_active(true);
    // 300 frames use half of the ten seconds, so the text reads 5; the next 305 run it out, and
    // this board then moves on to the account screen by itself.
    Frame(60 * 5);
    EXPECT_EQ(survival.content->text(), "5");
    Frame(60 * 5 + 5);
    EXPECT_EQ(screens->CurrentMenuType(), MenuType::SurviveAccount);
}

TEST_F(Boards, TheSavePointRestartCostsNothing) {
    GameFailureBoard& board = StoryBoard();
    Die(board, 50);
    board.BtnToSavePoint();
    EXPECT_EQ(Player().Diamond, 50);
    EXPECT_TRUE(board.RevivePending());
}

TEST_F(Boards, TheSurvivalAccountCountsKillsIntoCoinsAndDoublesThemOnce) {
    // The kills and the time are set before the board is switched on, because it takes them up
    // while being enabled. AccountCoinAmount holds the whole total at once; the texts are checked
    // six seconds later.
    GameClient::ModGame& game = *GameClient::Client::Game();
    game.Info.NormalMonsterKillCount = 12;
    game.Info.EliteMonsterKillCount = 2;
    game.Info.BossKillCount = 1;
    UIInfo::SurvivalTime = "03:07";
    UIInfo::SurvivalWaveCount = 4;
    engine::Object& o = Node("SurviveAccountBoard", nullptr, false);
    auto& board = o.add_component<SurviveAccountBoard>();
    board.Coin = &NewText("Coin", &o);
    board.Time = &NewText("Time", &o);
    board.CommonEnemy = &NewText("Common", &o);
    board.goDoubleCoin = &Node("Double", &o);
    screens->Show(MenuType::SurviveAccount);
    o.set_active(true);
    EXPECT_FLOAT_EQ(board.AccountCoinAmount, 132);
    EXPECT_EQ(board.Time->text(), "03" + LocalizedUtil::t("UI_SURVIVEACCOUNTBOARD_ONENABLE") + "07" +
                                      LocalizedUtil::t("UI_GAMEPLAYBOARD_SETCOUNTDOWN_1"));
    Frame(60 * 6);
    EXPECT_EQ(board.CommonEnemy->text(), "12");
    EXPECT_EQ(board.Coin->text(), "132");
    // Read just before the doubling, so that the 132 coins found afterwards are what the video
    // added.
    const int coins = Player().Coin;
    VideoReady(true);
    board.BtnDoubleCollection();
    ASSERT_TRUE(FinishVideo());
    Frame(3);
    EXPECT_EQ(Player().Coin, coins + 132);
    EXPECT_FALSE(board.goDoubleCoin->active_self());
    EXPECT_TRUE(screens->IsExiting());
    board.BtnDoubleCollection();  // leaving: no second doubling
    EXPECT_EQ(VideosShown(), 0);
    Frame(3);
    EXPECT_EQ(Player().Coin, coins + 132);
}

// 3725 s is 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
TEST(ChapterOver, PlayTimeInHoursMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* want;
    } cases[] = {{3725, "01:02:05"}, {59, "00:00:59"}, {0, "00:00:00"}, {36000, "10:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(ChapterOverBoard::PlayTimeText(c.seconds), c.want) << c.seconds;
}

TEST_F(Boards, TheChapterResultShowsTheCoinsGotThemselves) {
    Player().CoinGot = 45;
    engine::Object& o = Node("ChapterOverBoard", nullptr, false);
    auto& board = o.add_component<ChapterOverBoard>();
    board.CoinAmount = &NewText("CoinAmount", &o);
    board.UseTime = &NewText("UseTime", &o);
    // The counter sits on an object of its own and is not handed to the board, which finds it
    // while being enabled. It must therefore exist before set_active.
    Node("Counter").add_component<GameClient::TimeCounter>().TotalPlayTime = 3725;
    o.set_active(true);
    EXPECT_EQ(board.CoinAmount->text(), "45");
    EXPECT_EQ(board.UseTime->text(), "01:02:05");
}

TEST_F(Boards, TheAllClearBoardLeavesOnADoubleClickOnly) {
    engine::Object& o = Node("GameClearanceBoard", nullptr, false);
    auto& board = o.add_component<GameClearanceBoard>();
    board.time = 0.5f;
    o.set_active(true);
    board.OnButtonClick();
    Frame(40);  // 0.67 s: the window has closed
    board.OnButtonClick();
    EXPECT_FALSE(screens->IsExiting());
    // The late second click has opened a window of its own. Ten frames, about 0.17 s, lie within
    // its 0.5 s, so the third click pairs with the second.
    Frame(10);
    board.OnButtonClick();
    EXPECT_TRUE(screens->IsExiting());
}

TEST_F(Boards, ThePauseButtonActsOnlyWhileTheGameRunsAndIsNotPaused) {
    engine::Object& o = Node("Pause");
    auto& button = o.add_component<BtnPauseGame>();
    Games::GameManager::GameStarted = false;
    button.OnClick();
    EXPECT_EQ(screens->CurrentDialogType(), DialogType::None);
    Games::GameManager::GameStarted = true;
    button.OnClick();
    EXPECT_EQ(screens->CurrentDialogType(), DialogType::Pause);
    EXPECT_FALSE(Games::GameManager::GameStarted);
    // Opening the dialog cleared GameStarted, which alone would refuse the next press. It is set
    // again below so that the open dialog is the reason left, and an equal stack size shows that
    // no second one was pushed.
    const auto depth = screens->Stack().size();
    Games::GameManager::GameStarted = true;  // already paused: the dialog is up
    button.OnClick();
    EXPECT_EQ(screens->Stack().size(), depth);
}

TEST(SurvivalRetry, TheStageRowFollowsTheMap) {
    EXPECT_EQ(BtnRestartGame::SurvivalRowFor(1001), 9001);
    EXPECT_EQ(BtnRestartGame::SurvivalRowFor(1002), 9021);
}

}  // namespace
}  // namespace UI
