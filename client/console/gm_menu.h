#pragma once
// The console's main window: a menu of entries (each shows its object's own
// console window) and, while a level runs, two switches for it. F1 toggles
// the menu, Escape closes it, and so does a touch of more than two fingers.
#include <string>
#include <vector>

#include "client/console/gui_window.h"
#include "engine/scene/component.h"

namespace GameClient {

// The object behind the menu's reset entry; it has no content.
class GMReset {};

class GMMenu : public engine::Component {
public:
    GMReset gmreset;
    // The entries' labels and the object behind each.
    std::vector<std::string> btnList;
    std::vector<GUIObject> modList;
    // The open entry; -1 when none is open.
    int selected = -1;
    int lastTouchCount = 0;
    GUIWindow Window{"GM控制台", 0, 0, false};

    // Shows or hides the menu's window.
    void Toggle();
    // The entry `index` was chosen in the menu: the open entry's window closes
    // and the chosen one's opens beside the menu.
    void Choose(int index);
    // The menu's content; the console calls it inside the GUI pass.
    void WinFunc();
    void OnWinOpen();
    void OnWinClose();

protected:
    void on_start() override;
    void on_update() override;
    void on_disable() override;
};

}  // namespace GameClient
