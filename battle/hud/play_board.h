#pragma once
// What characters and level play ask of the in-level HUD board, its attack
// button and the tutorial hint set. The board lives in the interface layer,
// above battle/ and level/; it installs its answer when it is created and
// withdraws it when destroyed, so every request here reaches the board of the
// running level scene. Without a board every request does nothing and the
// subscriptions stay empty.
#include <functional>
#include <string>

#include "client/core/installable.h"
#include "engine/events/event.h"

namespace engine {
class Transform;
}
namespace GameClient {
class HeroData;
class HeroInfo;
}  // namespace GameClient

namespace Game {

class CharacterSkill;

class PlayBoard : public GameClient::Installable<PlayBoard> {
public:
    virtual ~PlayBoard() = default;

    // A HUD board exists.
    virtual bool Exists() const { return false; }

    // --- the hero ---
    // Health bar toward `fraction` (0..1), text ceil(maxHp x fraction) + "/" + maxHp;
    // stops the low-health pulse.
    virtual void SetGlobalHUDValue(int maxHp, float fraction, bool lerp) { (void)maxHp, (void)fraction, (void)lerp; }
    // The low-health warning for the last fraction shown.
    virtual void ShowLessBlood() {}
    // The experience bar from the profile.
    virtual void UpdateExpHUD() {}
    // Coins, diamonds, and both with the skill buttons' counts.
    virtual void UpdateCoin() {}
    virtual void UpdateDiamond() {}
    virtual void UpdateInfo() {}
    virtual void UpdateSkillButton() {}
    // Binds the hero's skill slots to the skill buttons; a gained slot (its
    // index in the hero's slot list) to the first free button of 0..2.
    virtual void InitSkillButton(CharacterSkill& skills, const GameClient::HeroInfo& info) { (void)skills, (void)info; }
    virtual void AddSkillButotn(CharacterSkill& skills, int slotIndex) { (void)skills, (void)slotIndex; }

    // --- the boss ---
    virtual void ShowBossHUD(const GameClient::HeroData& data) { (void)data; }
    virtual void InitBossHUDValue(float value) { (void)value; }
    virtual void SetBossHUDValue(float value, bool lerp) { (void)value, (void)lerp; }
    virtual void HideBossHUD() {}
    // The boss introduction board's name label (the menu BossShow is up).
    virtual void ShowBossName(const GameClient::HeroData& data) { (void)data; }

    // --- level play ---
    // A combo of `count` kills (2 and up).
    virtual void Batters(int count) { (void)count; }
    virtual void ShowBatters() {}
    virtual void HideBatters() {}
    // Screen-edge arrow `i` toward `target`; all arrows fade.
    virtual void ShowArrow(int i, engine::Transform* target) { (void)i, (void)target; }
    virtual void HideArrow() {}
    virtual void UpdateTimeValue(const std::string& text) { (void)text; }
    virtual void ShowTime() {}
    virtual void HideTime() {}
    virtual void ShowSpawn(const std::string& content) { (void)content; }
    virtual void HideSpawn() {}
    virtual void ShowCountDown(bool show) { (void)show; }
    virtual void SetCountDown(int seconds) { (void)seconds; }
    virtual void ShowTip(const std::string& text) { (void)text; }
    virtual void ShowGameBoard(bool show) { (void)show; }
    virtual void ShowLevelClear() {}

    // --- the attack button and the board's reset ---
    // Pointer down / up on the attack button; the board is being hidden.
    virtual engine::Subscription OnAttackDown(std::function<void()> handler) {
        (void)handler;
        return {};
    }
    virtual engine::Subscription OnAttackUp(std::function<void()> handler) {
        (void)handler;
        return {};
    }
    virtual engine::Subscription OnReset(std::function<void()> handler) {
        (void)handler;
        return {};
    }
};

// The tutorial hint pictures over the HUD (the help overlay "GameUseGuide").
// Every hide fades the hint out; DisableAll hides all at once.
enum class GuideHint { JoyStick, Arrow, Roll, Attack, HUD, Shop, SubWeapon };

class UseGuide : public GameClient::Installable<UseGuide> {
public:
    virtual ~UseGuide() = default;
    virtual bool Exists() const { return false; }
    // Shows or fades a hint; the arrow hint rides on the HUD's first arrow,
    // the shop hint is placed at (x, y) of its parent.
    virtual void Show(GuideHint hint, bool show) { (void)hint, (void)show; }
    virtual void ShowShop(float x, float y) { (void)x, (void)y; }
    virtual void ClearAll() {}
    virtual void DisableAll() {}
};

inline PlayBoard& Board() { return PlayBoard::Current(); }
inline UseGuide& Guide() { return UseGuide::Current(); }

}  // namespace Game
