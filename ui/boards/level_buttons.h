#pragma once
// The buttons of the HUD and of the boards that end or interrupt a level:
// pause, continue (with or without closing the pause dialog), leave the level,
// open the shop, retry a survival run and a video without reward.
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

// A component whose own button's click runs OnClick.
class LevelButton : public engine::Component {
public:
    virtual void OnClick() = 0;

protected:
    void on_start() override;

private:
    engine::Subscription click_;
};

// Pauses while the game runs and the pause dialog is not up.
class BtnPauseGame : public LevelButton {
public:
    void OnClick() override;
    static void describe(engine::TypeBuilder<BtnPauseGame>&) {}
};

// Resumes; the dialog stays.
class BtnContinueGame : public LevelButton {
public:
    void OnClick() override;
    static void describe(engine::TypeBuilder<BtnContinueGame>&) {}
};

// Resumes and goes back one screen entry.
class BtnContinue : public LevelButton {
public:
    void OnClick() override;
    static void describe(engine::TypeBuilder<BtnContinue>&) {}
};

// Closes the run and leaves for the map menu (a second press does nothing).
class BtnBackToLevel : public LevelButton {
public:
    void OnClick() override;
    static void describe(engine::TypeBuilder<BtnBackToLevel>&) {}

protected:
    void on_enable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

// Pauses, a short black screen, then the shop.
class BtnShop : public LevelButton {
public:
    void OnClick() override;
    static void describe(engine::TypeBuilder<BtnShop>&) {}
};

// The survival retry (only in the survival mode).
class BtnRestartGame : public LevelButton {
public:
    void OnClick() override { RetrySurvival(); }
    // The survival row of a retry: 9001 on map 1001, else 9021.
    static int SurvivalRowFor(int mapId) { return mapId == 1001 ? 9001 : 9021; }
    static bool RetrySurvival();
    static void describe(engine::TypeBuilder<BtnRestartGame>&) {}
};

// A video without reward; the button hides either way (no template binds it).
class BtnDoubleCoin : public LevelButton {
public:
    void OnClick() override;
    static void describe(engine::TypeBuilder<BtnDoubleCoin>&) {}
};

}  // namespace UI
