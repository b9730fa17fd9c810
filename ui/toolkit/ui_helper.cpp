#include "ui/toolkit/ui_helper.h"

namespace UI {

// The help root and its story dialog come with the in-level screens.
void UIHelper::ClearAllStoryDialog() {}

}  // namespace UI
