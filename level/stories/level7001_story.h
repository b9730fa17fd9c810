#pragma once
// The script of level 7001, the first level: the first-play tutorial. It
// teaches the controls in steps over the in-level HUD (joystick and direction
// arrow, attack button, roll button, sub-weapon button, a last hint) and keeps
// the reached step in the player's record (PlayerInfo::GameStep), so that an
// interrupted tutorial resumes sensibly and a finished one is not shown again.
// Level 7004's shop hint takes over at the last step.
//
// From Game_Start to Game_LevelEnd (or the script's Disable) it follows the
// joystick's moves and the attack button's presses; it subscribes once however
// often the level starts.
#include <cstdint>
#include <string_view>

#include "engine/events/event.h"
#include "engine/math/vector.h"
#include "level/story/story_base.h"

namespace Games {

class Level7001Story : public StoryBase {
public:
    // The steps, as stored in PlayerInfo::GameStep; a new player has 0.
    enum class GameGuideStep : std::int32_t {
        JoystickAndArrow = 1,
        AttackButton = 2,
        RollButton = 3,
        SubWeapon = 4,
        OtherInfo = 5,
        Done = 6,
    };

    // The joystick hint has been dismissed in this play.
    bool joystickClosing = false;
    // The first attack press of the attack step has been seen in this play.
    bool attackButtonClick = false;

    std::vector<GameClient::EventEnum> EventEnums() const override;
    void OnEvent(GameClient::EventEnum eventType, const GameClient::EventArgs& args) override;
    // Also drops the joystick and attack-button subscriptions.
    void Disable() override;
    // A restart at the save point drops the pending steps and the
    // subscriptions with Disable: the game-start steps run again, as after a
    // scene load, so the tutorial goes on (and the buttons it hid come back).
    void Restart() override;

    // Shows one step's hints and buttons, then stores the step and writes the save.
    void ShowGuideAtStep(GameGuideStep step);
    // The joystick moved: the joystick hint fades at step 1, once per play.
    void OnJoystickMove(engine::Vector2 direction);
    // The attack button was pressed: at step 2 the roll step follows 1 s later, once per play.
    void OnAttackButtonDown();

    engine::Routine ShowRollGuideDelay(float delay);
    engine::Routine ShowSubWeaponDelay(float delay);
    engine::Routine ShowPlayLevelDelay(float delay);
    engine::Routine ClearAllDelay(float delay);

    engine::Routine OnGameStart();
    engine::Routine OnWaveStart(int index);
    engine::Routine OnLevelEnd();

    // The enumerator's name, or the number for a value outside the list.
    static std::string StepName(GameGuideStep step);

private:
    void Subscribe();
    void Unsubscribe();

    engine::Subscription joystickMove_;
    engine::Subscription attackDown_;
};

}  // namespace Games
