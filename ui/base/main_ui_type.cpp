/*
 * Compares two stack entries place by place and blanks parts of a copy with None instead of
 * erasing them, so a dialog's index still tells its layer depth.
 */
#include "ui/base/main_ui_type.h"

#include <algorithm>

namespace UI {

MainUIType MainUIType::ReturnDifferent(const MainUIType& other) const {
    MainUIType diff(*this);
    if (diff.menu == other.menu) diff.menu = MenuType::None;
    const std::size_t shared = std::min(diff.dialogList.size(), other.dialogList.size());
    for (std::size_t i = 0; i < shared; ++i)
        if (diff.dialogList[i] == other.dialogList[i]) diff.dialogList[i] = DialogType::None;
    return diff;
}

MainUIType MainUIType::ReturnSame(const MainUIType& other) const {
    MainUIType same(*this);
    if (same.menu != other.menu) same.menu = MenuType::None;
    // Cutting first keeps the index below valid for both lists: {Pause, Setting, Exit} against
    // {Pause, Rate} becomes {Pause, Setting}, then {Pause, None}.
    if (same.dialogList.size() > other.dialogList.size()) same.dialogList.resize(other.dialogList.size());
    for (std::size_t i = 0; i < same.dialogList.size(); ++i)
        if (same.dialogList[i] != other.dialogList[i]) same.dialogList[i] = DialogType::None;
    return same;
}

}  // namespace UI
