#pragma once
// The in-level HUD board (menu Game): the hero's health and experience bars,
// level, avatar, balances and skill buttons, the combo counter, the boss bar,
// the screen-edge arrows, the survival timer, wave line and countdown, the
// level-clear picture, the slide-in tip and the low-health vignette. One board
// at a time; level play, characters and reward dialogs reach it through Ins()
// or, from below the interface layer, through Game::Board(), which the board
// answers while it exists. Every element is laid out in the board's template.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
class Object;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Game {
class CharacterSkill;
class HUDBar;
}  // namespace Game
namespace GameClient {
class HeroData;
class HeroInfo;
}  // namespace GameClient

namespace UI {

class AttackButton;
class Arrow;
class Batter;
class BatterTip;
class BossHUD;
class DribbleEffects;
class LessBlood;
class RollButton;
class SkillButton;
struct SkillButtonSlot;
class Spwan;
class TipPopup;

class GamePlayBoard : public engine::Component {
public:
    // The last board created; null when it is gone.
    static GamePlayBoard* Ins() { return ins_.get(); }

    engine::Handle<UI::AttackButton> AttackButton;
    engine::Handle<UI::Batter> Batter;
    engine::Handle<UI::BatterTip> BatterTip;
    engine::Handle<DribbleEffects> BatterEffect;
    engine::Handle<UI::BossHUD> BossHUD;
    engine::Handle<TipPopup> Tip;
    engine::Handle<Spwan> Spawn;
    engine::Handle<engine::ui::Text> Level;
    engine::Handle<engine::ui::Image> LevelClear;
    // Indices 0-2 for skills, 3 for the magic prop.
    std::vector<engine::Handle<SkillButton>> SkillButtons;
    engine::Handle<engine::ui::Text> CoinText, DiamondText;
    // Its parent is what ShowTime / HideTime switch.
    engine::Handle<engine::ui::Text> TimeText;
    engine::Handle<engine::ui::Text> CountDownText;
    engine::Handle<engine::ui::Image> CRIT;
    engine::Handle<RollButton> Roll;
    engine::Handle<UI::LessBlood> LessBlood;
    engine::Handle<Game::HUDBar> HPHUD, ExpHUD;
    // Raised first thing when the board is disabled (the touch controls reset).
    engine::Event<void()> OnReset;
    std::vector<engine::Handle<Arrow>> Arrows;
    engine::Handle<engine::ui::Image> Avatar;
    // The last health fraction shown, 0..1.
    float PlayerHUD = 0;

    void SetGlobalHUDValue(int maxHp, float value, bool lerp);
    void InitGlobalHUDValue(float value);
    void ShowLessBlood();
    void UpdateExpHUD();
    void UpdateLevel();
    void UpdateCoin();
    void UpdateDiamond();
    void SetCoinNumber(int n);
    void SetDiamondNumber(int n);
    void UpdateInfo();
    void UpdateSkillButton();
    // Slots in order: a magic prop goes to button 3, the others to 0, 1, 2 in turn.
    void InitSkillButton(const std::vector<std::shared_ptr<SkillButtonSlot>>& skills);
    void AddSkillButotn(std::shared_ptr<SkillButtonSlot> slot);
    void ShowBossHUD(const GameClient::HeroData& data);
    void InitBossHUDValue(float value);
    void SetBossHUDValue(float value, bool lerp);
    void HideBossHUD();
    void Batters(int count);
    void ShowBatters();
    void HideBatters();
    void ShowArrow(int i, engine::Transform* target);
    void HideArrow();
    void UpdateTimeValue(const std::string& text);
    void ShowTime();
    void HideTime();
    void ShowSpawn(const std::string& content);
    void HideSpawn();
    void ShowCountDown(bool show);
    void SetCountDown(int n);
    void ShowCRIT();
    void ShowTip(std::string_view content);
    void ShowTipDelay(const std::string& content, float delay);
    void ShowGameBoard(bool show);
    void ShowLevelClear();

    // Whether the level clear with this wave count and ad count shows an
    // interstitial: wave % count == 1 (wave itself for count 0; never for -1).
    static bool InterstitialAfterClear(int waveCount, int adCount);
    // ceil(maxHp x value) + "/" + maxHp.
    static std::string HpText(int maxHp, float value);

    static void describe(engine::TypeBuilder<GamePlayBoard>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_update() override;
    void on_destroy() override;

private:
    static inline engine::Handle<GamePlayBoard> ins_;
    engine::Subscription levelUp_;
};

// The boss introduction board (menu BossShow): the boss's name label.
class GameShowBoard : public engine::Component {
public:
    static GameShowBoard* Ins() { return ins_.get(); }
    engine::Handle<engine::ui::Image> BossName;
    // The boss's name lettered over the label picture (the generated pictures carry none).
    engine::Handle<engine::ui::Text> BossNameText;

    void UpdateInfo(const GameClient::HeroData& data);
    static void describe(engine::TypeBuilder<GameShowBoard>& t);

protected:
    void on_create() override;

private:
    static inline engine::Handle<GameShowBoard> ins_;
};

// The top bar of balances with a back button outside the main menu.
class GameTopBoard : public engine::Component {
public:
    static GameTopBoard* Instance() { return ins_.get(); }
    engine::Handle<engine::ui::Text> Coin, Diamond;
    engine::Handle<engine::Object> Back;

    void UpdateCoinNumber();
    void UpdateDiamondNumber();
    static void describe(engine::TypeBuilder<GameTopBoard>& t);

protected:
    void on_create() override;
    void on_enable() override;

private:
    static inline engine::Handle<GameTopBoard> ins_;
};

// The developer dialog that adds typed coins. Only with the developer keys
// setting; it refuses negative, overflowing and non-numeric amounts.
class ChangeCoinBoard : public engine::Component {
public:
    // The developer keys setting: on in debug builds, off in release.
#ifdef NDEBUG
    static inline bool DevKeys = false;
#else
    static inline bool DevKeys = true;
#endif
    engine::Handle<engine::Object> btn;
    engine::Handle<engine::ui::Text> Text;
    int coinNumber = 0;

    // Adds the typed amount; false (the dialog stays) when it is refused.
    bool Check();
    // The amount a typed text grants, or none.
    static bool ParseAmount(std::string_view text, int balance, int& amount);
    static void describe(engine::TypeBuilder<ChangeCoinBoard>& t);

protected:
    void on_create() override;

private:
    engine::Subscription click_;
};

}  // namespace UI
