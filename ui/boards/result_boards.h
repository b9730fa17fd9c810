#pragma once
// The boards that end or interrupt a level: the chapter result (menu
// ChapterOver), the survival result (menu SurviveAccount) with its counted-up
// kills, coins and the doubling video, the all-clear board (menu GameClearance:
// a double click leaves the level for the main menu), the pause dialog (dialog
// Pause) and the win dialog. The survival coins are granted by the run record
// before the result opens; the doubling video grants them once more.
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/ui/event_handler.h"
#include "ui/boards/map_picture.h"

namespace engine {
template <class T>
class TypeBuilder;
class Object;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace UI {

class ChapterOverBoard : public engine::Component {
public:
    engine::Handle<engine::ui::Text> Chapter, Name, Coin, Diamond, UseTime, DeadTime, CoinAmount;
    float WaitTime = 0.5f;
    int Second = 0, Minute = 0, Hour = 0;
    bool ShowCoin = false;
    float CoinNum = 0;

    // The count-up sequence (nothing starts it).
    engine::Routine UpdateInfo();

    // "HH:MM:SS", each at least two digits, from whole seconds of play.
    static std::string PlayTimeText(float seconds);

    static void describe(engine::TypeBuilder<ChapterOverBoard>& t);

protected:
    void on_create() override { ShowCoin = false; }
    void on_enable() override;
    void on_disable() override { ShowCoin = false; }
};

class SurviveAccountBoard : public MapPictureBoard, public engine::ui::EventHandler {
public:
    static SurviveAccountBoard* Ins() { return ins_.get(); }

    engine::Handle<engine::ui::Image> Record;
    engine::Handle<engine::ui::Text> BestRecord, Time, Score, CommonEnemy, SpecialEnemy, HitBoss, Exp, Coin, AllCoin,
        AllDiamond;
    float waitForSeconds = 0.5f;
    engine::Handle<engine::Object> goDoubleCoin;
    float MaxSurvivalWave = 0;
    float SurvivalWaveCount = 0;
    bool IsAccount = true;
    bool ShowCoin = false;
    float CoinNum = 0;
    float AccountCoinAmount = 0;
    bool ShowCommonEnemy = false;
    float CommonEnemys = 0;
    float AccountCommonEnemys = 0;
    bool isDouble = false;

    void BtnDoubleCollection();
    void BtnBackToMainMenu() { ExitGame(); }
    // Closes the run and leaves for the map menu (once).
    void ExitGame();
    void RewardCoin();
    static int AccountCoin(int normal, int special, int boss) { return normal + 10 * special + 100 * boss; }
    void OnSubmit();
    void OnCancel() { ExitGame(); }
    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;

    static void describe(engine::TypeBuilder<SurviveAccountBoard>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override { IsAccount = true; }
    void on_update() override;

private:
    engine::Routine CountUp(int normal, int elite, int boss);
    static inline engine::Handle<SurviveAccountBoard> ins_;
    bool leaving_ = false;
    engine::Subscription doubleClick_;
};

class GameClearanceBoard : public MapPictureBoard {
public:
    engine::Handle<engine::Object> Button;
    // The double-click window, seconds.
    float time = 0.5f;
    bool Clicked = false;
    float Timer = 0;

    // The second click within `time` closes the level and shows the main menu.
    void OnButtonClick();
    static void describe(engine::TypeBuilder<GameClearanceBoard>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

private:
    engine::Subscription click_;
    bool leaving_ = false;
};

class GamePauseDialog : public MapPictureBoard {
public:
    static void describe(engine::TypeBuilder<GamePauseDialog>& t);

protected:
    void on_create() override { BuildMapPictures(); }
    void on_enable() override { StartMapPicture(); }
};

class GameWinDialog : public engine::Component {
public:
    engine::Handle<engine::ui::Text> XpText, CoinText, preLevel, nextLevel;
    engine::Handle<engine::ui::Image> progress;
    std::vector<engine::Handle<engine::Object>> Missions;
    float Exp = 0;
    float smooth = 3;

    engine::Routine UpdateInfo();
    static void describe(engine::TypeBuilder<GameWinDialog>& t);
};

}  // namespace UI
