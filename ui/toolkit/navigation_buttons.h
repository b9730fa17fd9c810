#pragma once
// Buttons that drive the screen stack when their control is clicked.
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "ui/base/ui_types.h"

namespace UI {

enum class BackButtonType { Back = 1, CloseDialog = 2 };
enum class UIType { None = 0, Tip = 1, Load = 2, Menu = 3, Dialog = 4 };

// Back: one entry back; CloseDialog: back only when a dialog is on top.
class CommonBackButton : public engine::Component {
public:
    BackButtonType type = BackButtonType::Back;
    void OnClick();
    static void describe(engine::TypeBuilder<CommonBackButton>& t) { t.field("type", &CommonBackButton::type); }

protected:
    void on_create() override;
};

// Shows the tip, overlay, menu or dialog of its uiType.
class CommonUIButton : public engine::Component {
public:
    UIType uiType = UIType::None;
    MenuType menu = MenuType::None;
    DialogType dialog = DialogType::None;
    LoadType load = LoadType::None;
    TipType tip = TipType::None;
    void OnClick();
    static void describe(engine::TypeBuilder<CommonUIButton>& t) {
        t.field("uiType", &CommonUIButton::uiType)
            .field("menu", &CommonUIButton::menu)
            .field("dialog", &CommonUIButton::dialog)
            .field("load", &CommonUIButton::load)
            .field("tip", &CommonUIButton::tip);
    }

protected:
    void on_create() override;
};

// With the button sound: Back goes back, any other type shows its menu
// unless it is the current one. Also acts when it becomes the gamepad's selection.
class GeneralButton : public engine::Component {
public:
    MenuType type = MenuType::None;
    void UpdateButtonType(MenuType menu) { type = menu; }
    void OnClick();
    static void describe(engine::TypeBuilder<GeneralButton>& t) { t.field("type", &GeneralButton::type); }

protected:
    void on_create() override;
};

// A dialog's back button: the close sound, then back one entry.
class GeneralDialogBack : public engine::Component {
public:
    void OnClick();

protected:
    void on_create() override;
};

}  // namespace UI
