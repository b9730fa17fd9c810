#pragma once
// What the level stories, the tutorial and the intro cut-scene ask of the
// screens beyond the HUD board and hint set (battle/hud/play_board.h): menus
// of the screen stack, the boss sound, the tutorial's help container, the
// HUD's attack, roll and skill buttons, and the UI camera. The screens sit
// above level/, so the stories only declare the calls; the composition
// installs the answer at start-up. Until then every call does nothing (a
// headless level plays its stories without screens).
#include "client/core/installable.h"

namespace engine {
class Camera;
}

namespace Games {

// The menus a story switches to.
enum class StoryMenu { None, Main, Game, BossShow };

class StoryScreens : public GameClient::Installable<StoryScreens> {
public:
    virtual ~StoryScreens() = default;

    // --- the screen stack and sounds ---
    virtual void ShowMenu(StoryMenu menu) { (void)menu; }
    // Prepares the screens for a level scene (HUD and dialogs cleared, the game menu).
    virtual void EnterGameScene() {}
    // Plays the boss announcement's sound once.
    virtual void PlayBossShowSound() {}
    // The camera that draws the screens; null when there is none.
    virtual engine::Camera* UICamera() const { return nullptr; }

    // --- the tutorial's help container and the HUD's buttons ---
    // Opens the help container of the in-level tutorial (its hint set is
    // reached through battle/hud's UseGuide).
    virtual void OpenGameGuide() {}
    virtual void ShowAttackButton(bool show) { (void)show; }
    virtual void ShowRollButton(bool show) { (void)show; }
    // The first skill button is the sub-weapon's.
    virtual void ShowSkillButton(int index, bool show) {
        (void)index;
        (void)show;
    }
};

}  // namespace Games
