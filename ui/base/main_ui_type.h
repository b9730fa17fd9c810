#pragma once
// One entry of the screen stack: a menu and the dialogs open over it, bottom
// first. A dialog's place in the list is the depth of the dialog layer that
// shows it.
#include <initializer_list>
#include <vector>

#include "ui/base/ui_types.h"

namespace UI {

class MainUIType {
public:
    MainUIType() = default;
    explicit MainUIType(MenuType m) : menu(m) {}
    MainUIType(MenuType m, std::initializer_list<DialogType> dialogs) : menu(m), dialogList(dialogs) {}
    MainUIType(MenuType m, std::vector<DialogType> dialogs) : menu(m), dialogList(std::move(dialogs)) {}

    // None for an entry that holds only dialogs.
    MenuType menu = MenuType::None;
    std::vector<DialogType> dialogList;

    // The last dialog, or None.
    DialogType dialog() const { return dialogList.empty() ? DialogType::None : dialogList.back(); }
    // Appends (never replaces).
    void set_dialog(DialogType value) { dialogList.push_back(value); }

    // A copy of this entry with the menu None where it equals `other`'s, and
    // every dialog None that equals `other`'s at the same place (dialogs beyond
    // `other`'s list stay).
    MainUIType ReturnDifferent(const MainUIType& other) const;
    // A copy with the menu None unless it equals `other`'s, each dialog None
    // that differs from `other`'s at the same place, cut to `other`'s length.
    MainUIType ReturnSame(const MainUIType& other) const;
    // Same menu and the same dialogs in the same order.
    bool IsEquals(const MainUIType& other) const { return menu == other.menu && dialogList == other.dialogList; }
};

}  // namespace UI
