#pragma once
// The buttons of the main menu: the board's tab buttons, the menu bar, the
// start buttons, the way home, the rating entry with its dialog, and the
// header with the player's name and level.
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "menus/main/main_board.h"
#include "ui/base/ui_types.h"

namespace UI {

// A tab button of the main board. Selected (pointer or gamepad): the button
// sound, and its tab becomes the board's. Submit: the adventure and survival
// tabs launch their game. Left and right on the survival tab browse its maps.
class MainButton : public engine::Component, public engine::ui::EventHandler {
public:
    MainButtonType type = MainButtonType::adventure;

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;

    // In templates the field is "ButtonType" (a component's "type" names the component).
    static void describe(engine::TypeBuilder<MainButton>& t) { t.field("ButtonType", &MainButton::type); }
};

// A menu-bar button: opens its menu unless it is the current one; while its
// menu is current it holds the gamepad focus and shows its highlight sprite.
class MenuButton : public engine::Component {
public:
    MenuType Type = MenuType::None;
    // The highlight (a sprite path of an atlas).
    std::string sprite;

    void OnClick();

    static void describe(engine::TypeBuilder<MenuButton>& t) {
        t.field("Type", &MenuButton::Type).field("sprite", &MenuButton::sprite);
    }

protected:
    void on_create() override;
    void on_update() override;

private:
    engine::ui::SpritePtr tempSprite, highlight_;
    engine::Handle<engine::ui::Button> button;
    engine::Subscription click_;
};

// Buttons without fields; each acts on its own button's click.
class ClickButton : public engine::Component {
protected:
    void on_create() override;
    virtual void OnClick() = 0;

private:
    engine::Subscription click_;
};

// The main board's launch.
class BtnStartGame : public ClickButton {
protected:
    void OnClick() override;
};

// The survival launch, only while its own button is interactable.
class BtnSurvivalStart : public ClickButton {
protected:
    void OnClick() override;
};

// Shows the main menu unless it is current (registered with the pointer-event listener).
class BtnMainMenu : public engine::Component {
protected:
    void on_start() override;
};

class BackHomeButton : public ClickButton {
protected:
    void OnClick() override;
};

class BtnMoreGame : public ClickButton {
protected:
    void OnClick() override {}
};

// The rating entry: the store review at once when "rate" is stored, else the Rate dialog.
class BtnRate : public ClickButton {
protected:
    void OnClick() override;
};

// The rate dialog's OK: stores "rate", opens the store review and grants the
// rating reward the first time only; then closes the dialog.
class BtnRateOk : public ClickButton {
protected:
    void OnClick() override;
};

// The rate dialog: its text names the diamonds of the rating reward.
class RateMeDialog : public engine::Component {
public:
    engine::Handle<engine::ui::Text> tipText;

    static void describe(engine::TypeBuilder<RateMeDialog>& t) { t.field("tipText", &RateMeDialog::tipText); }

protected:
    void on_enable() override;
};

// The main menu's header: the player's name, level and experience bar, 0.1 s after showing.
class MainMenuBoard : public engine::Component {
public:
    static MainMenuBoard* Ins() { return instance_.get(); }

    engine::Handle<engine::ui::Text> Name;
    engine::Handle<engine::ui::Text> Lv;
    engine::Handle<engine::ui::Image> LvPro;

    void UpdateMainMenuBoard();
    void UpdateLevel();

    static void describe(engine::TypeBuilder<MainMenuBoard>& t) {
        t.field("Name", &MainMenuBoard::Name).field("Lv", &MainMenuBoard::Lv).field("LvPro", &MainMenuBoard::LvPro);
    }

protected:
    void on_create() override { instance_ = this; }
    void on_enable() override { UpdateMainMenuBoard(); }
    void on_disable() override { cancel_all_calls(); }
    void on_destroy() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

private:
    static inline engine::Handle<MainMenuBoard> instance_;
};

}  // namespace UI
