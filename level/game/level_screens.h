#pragma once
// What level play asks of the in-level screens: the HUD board (arrows to the
// next trigger, the multi-kill counter, the experience bar, the level-clear
// notice, coins and skill buttons, the boss bar) and the screen stack (the
// black screen, the game menu, the entry into a level scene). The screens sit
// above level/, so the level only declares the calls; the UI layer installs
// its answer at start-up. Until then every call does nothing and a headless
// level plays without a HUD.
#include <string>

#include "client/core/installable.h"

namespace engine {
class Transform;
}

namespace GameClient {
class HeroData;
class SkillInfo;
}  // namespace GameClient

namespace Games {

class LevelScreens : public GameClient::Installable<LevelScreens> {
public:
    virtual ~LevelScreens() = default;

    // --- the HUD board ---
    // Hides every arrow pointing the hero to a trigger.
    virtual void HideArrows() {}
    // Points arrow `index` at `target` (0 the area's spawn trigger, 1.. its teleports).
    virtual void ShowArrow(int index, engine::Transform* target) {
        (void)index;
        (void)target;
    }
    // The multi-kill counter: shown with a count above 1, hidden.
    virtual void ShowBatters(int count) { (void)count; }
    virtual void HideBatters() {}
    // Redraws the experience bar from the player's record.
    virtual void UpdateExpHUD() {}
    // The notice that the area is cleared.
    virtual void ShowLevelClear() {}
    // Redraws coins, diamonds and skill buttons.
    virtual void UpdateInfo() {}
    // Rebuilds the skill buttons from the hero's slots; adds the button of a new slot.
    virtual void InitSkillButton() {}
    virtual void AddSkillButotn(const GameClient::SkillInfo& info) { (void)info; }
    // The boss's health bar.
    virtual void HideBossHud() {}
    // The whole HUD board.
    virtual void ShowGameBoard(bool show) { (void)show; }

    // --- the sound controller ---
    // Plays the level's music by its sound name and makes the game the
    // controller's last menu; false when the name is no known sound.
    virtual bool PlayGameMusic(const std::string& name) {
        (void)name;
        return true;
    }
    virtual void StopGameMusic() {}

    // --- the failure board ---
    // The row of the enemy that killed the hero, shown by the failure board.
    virtual void SetMurderer(const GameClient::HeroData* row) { (void)row; }

    // --- the screen stack ---
    // Black over everything for `seconds`, fading back.
    virtual void ShowBlackScreen(float seconds) { (void)seconds; }
    // The in-level game menu (the HUD's menu entry of the stack).
    virtual void ShowGameMenu() {}
    // The shop menu over the level.
    virtual void ShowShopMenu() {}
    // The stack's entry into a (new) level scene: HUD and dialogs cleared, the game menu shown.
    virtual void EnterGameScene() {}
};

}  // namespace Games
