#pragma once
// The boards shown when the hero dies: GameFailureBoard (menu GameFailure) in a
// story level and SurviveFailureBoard (menu SurviveFailure) in a survival run.
// During a countdown they offer a revive on the spot for diamonds (30 per death
// of the level), a free revive for a rewarded video while free revives last,
// and, when diamonds are short, the pay menu's diamond panel (with a store) or
// diamonds for a video (without). When the countdown ends the story board
// offers the main menu and the save point; the survival board opens the
// survival result. Video callbacks only set request flags, which the board's
// next frame carries out. Also the 10-diamond revive question and the revive
// buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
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

enum class ReviveType { SavePoint = 0, CurrentPlace = 1 };

// What both failure boards share: the cost and balance texts, the countdown,
// the video requests and the revive on the spot.
class FailureBoardBase : public MapPictureBoard {
public:
    engine::Handle<engine::ui::Text> BtnRevive, BuyTip, txtFreeTimes, txtDiamondRe;
    engine::Handle<engine::Object> DiamondIcon, watchVideoObj;
    float showTime = 10;
    engine::Handle<engine::ui::Image> Forceground;
    engine::Handle<engine::ui::Text> content;
    float time = 0;
    bool IsCountDown = false;
    bool IsBuy = false;
    int needDiamond = 0;
    bool isRefresh = false, isRestartGame = false, isRestartGameDelay = false, isFreeResurrection = false;

    // The diamond-revive button.
    void OnReviveButton();
    void BtnFreeResurrection();
    // The common revive ending without a video or cost (no template binds it).
    void WatchVideo();
    void ResumeCountDown() { IsCountDown = true; }
    // A revive on the spot is under way (spent, or granted and waiting 0.1 s);
    // further revive requests are ignored until the board is shown again.
    bool RevivePending() const { return revivePending_; }

    // Main hero revived, the revive curve over 2 s, back one entry, menu Game.
    static void ReviveEnding();
    // t("UI_FreeResurrectionTimes") + ": " + n + "/3".
    static std::string FreeTimesText(int freeTimes);
    static void describe(engine::TypeBuilder<FailureBoardBase>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

    // The balance label (OwnDiamond or DemainNumber).
    virtual engine::ui::Text* DiamondLabel() const = 0;
    // Spend needDiamond and, on success, the revive ending.
    virtual void ReviveHere() = 0;
    // The countdown has run out.
    virtual void CountDownEnded() = 0;
    // Fills the texts and the cost; the countdown starts.
    void Fill();
    // Shows or hides the lines that go with the revive buttons (free revives
    // left, the diamond revive's caption, the tip on getting diamonds).
    void ShowReviveLines(bool show);
    // Spends needDiamond; true (and the ending) on success.
    bool SpendAndRevive();

    // Runs `action` on clicks of the button on `button`.
    void Bind(engine::Object* button, std::function<void()> action);

    bool revivePending_ = false;
    bool leaving_ = false;

private:
    std::vector<engine::Subscription> clicks_;
};

class GameFailureBoard : public FailureBoardBase {
public:
    static GameFailureBoard* Ins() { return ins_.get(); }

    engine::Handle<engine::ui::Text> OwnDiamond;
    engine::Handle<engine::Object> BtnClose, goDiamondRevive, goToMainMenu, goRevivePoint;

    void RestartGame(ReviveType type);
    void OnBtnReviveClick() { OnReviveButton(); }
    void BtnToSavePoint() { RestartGame(ReviveType::SavePoint); }
    void OnBtnCloseClick();

    static void describe(engine::TypeBuilder<GameFailureBoard>& t);

protected:
    void on_create() override;
    void on_enable() override;
    engine::ui::Text* DiamondLabel() const override { return OwnDiamond.get(); }
    void ReviveHere() override { RestartGame(ReviveType::CurrentPlace); }
    void CountDownEnded() override;

private:
    static inline engine::Handle<GameFailureBoard> ins_;
};

class SurviveFailureBoard : public FailureBoardBase {
public:
    static SurviveFailureBoard* Ins() { return ins_.get(); }

    engine::Handle<engine::ui::Text> DemainNumber;
    engine::Handle<engine::Object> ReceveButton, btnClose;

    void Revive();
    void OnReceveButtonClick() { OnReviveButton(); }
    void OnBtnCloseClick();
    // Counting goes on when the board is up (the open-shop question's no).
    void SetIsCountDown();

    static void describe(engine::TypeBuilder<SurviveFailureBoard>& t);

protected:
    void on_create() override;
    void on_enable() override;
    engine::ui::Text* DiamondLabel() const override { return DemainNumber.get(); }
    void ReviveHere() override { Revive(); }
    void CountDownEnded() override;

private:
    static inline engine::Handle<SurviveFailureBoard> ins_;
};

// The 10-diamond revive question (dialog CheckIsRevice).
class CheckIsReviceDialog : public engine::Component {
public:
    engine::Handle<engine::Object> Ok, No;

    void OnButtonClick();
    void OnChooseNo();
    static void describe(engine::TypeBuilder<CheckIsReviceDialog>& t);

protected:
    void on_create() override;

private:
    engine::Subscription ok_, no_;
};

// A revive button of the story failure board.
class BtnRevive : public engine::Component {
public:
    ReviveType Type = ReviveType::CurrentPlace;
    void OnClick();
    static void describe(engine::TypeBuilder<BtnRevive>& t);

protected:
    void on_create() override;

private:
    engine::Subscription click_;
};

// Plays a video without a reward and hides itself (no template binds it).
class BtnFreeRevive : public engine::Component {
public:
    void OnClick();
    static void describe(engine::TypeBuilder<BtnFreeRevive>&) {}

protected:
    void on_start() override;

private:
    engine::Subscription click_;
};

}  // namespace UI
