#pragma once
// Helpers of the screens shared by several of them.
namespace UI {

class UIHelper {
public:
    // Hides the story dialog under the help root (nothing while there is none).
    static void ClearAllStoryDialog();
};

}  // namespace UI
