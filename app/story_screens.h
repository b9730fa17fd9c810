#pragma once
// The level stories' view of the screens (level/story/story_screens.h),
// answered from the screen stack, the help root, the sound controller and
// the HUD board.
// Installed by connect_layers.
#include "level/story/story_screens.h"

namespace game_app {

class StoryScreensAnswer final : public Games::StoryScreens {
public:
    void ShowMenu(Games::StoryMenu menu) override;
    void EnterGameScene() override;
    void PlayBossShowSound() override;
    engine::Camera* UICamera() const override;
    void OpenGameGuide() override;
    void ShowAttackButton(bool show) override;
    void ShowRollButton(bool show) override;
    void ShowSkillButton(int index, bool show) override;
};

// Installs the one StoryScreensAnswer.
void InstallStoryScreens();

}  // namespace game_app
