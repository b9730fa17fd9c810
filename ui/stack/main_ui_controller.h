#pragma once
// The screen stack: each entry names one menu and the dialogs open over it.
// Showing a menu pushes an entry (unless that menu is already on top) and
// switches the boards of the old top's menu off and the new one's on.
#include <vector>

#include "engine/scene/component.h"
#include "ui/stack/ui_types.h"

namespace UI {

struct MainUIType {
    MenuType menu = MenuType::None;
    std::vector<DialogType> dialogList;

    // The last dialog, or None.
    DialogType dialog() const { return dialogList.empty() ? DialogType::None : dialogList.back(); }
};

class MainUIController : public engine::Component {
public:
    // The recorded instance; else the first one in the scene (recorded and logged).
    static MainUIController* Instance();

    MenuType CurrentMenuType() const;
    DialogType CurrentDialogType() const;
    void Show(MenuType menu);
    // Pushes a copy of the top entry with the dialog added (nothing when it is already the top dialog).
    void Show(DialogType dialog);
    // Goes back one entry; with fewer than two entries shows the main menu.
    void MenuBackButton();
    // Lets the loading bar finish (it then closes itself).
    void StartGame();

    const std::vector<MainUIType>& Stack() const { return MainUIStack; }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    void SetMenuActive(MenuType menu, bool active);

    std::vector<MainUIType> MainUIStack;
    static inline MainUIController* instance = nullptr;
};

}  // namespace UI
