/*
 * Bridges the interfaces that battle and level code call to the HUD objects that draw the results.
 * InstallBoardAnswers hands one long-lived object per interface to that interface's Install; from
 * then on a call such as UpdateCoin looks up the current board, guide or screen controller anew
 * and forwards to it. No board pointer is kept between calls, so a new board is picked up without
 * reinstalling anything. A call that finds no target is dropped, not queued for later. The one
 * piece of state held here is the last requested music, which the stop request needs.
 */
#include "ui/hud/board_answers.h"

#include <memory>
#include <vector>

#include "battle/characters/character_base.h"
#include "battle/characters/hero.h"
#include "battle/hud/play_board.h"
#include "battle/skills/character_skill.h"
#include "client/data/hero_info.h"
#include "level/game/level_screens.h"
#include "ui/base/ui_info.h"
#include "ui/hud/controls.h"
#include "ui/hud/game_play_board.h"
#include "ui/hud/skill_slots.h"
#include "ui/hud/use_guide.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

// Runs f at once on the current board, or not at all. Because the call is immediate, the lambdas
// below may capture their arguments by reference; if f were queued instead, those references would
// dangle.
template <class F>
void OnBoard(F&& f) {
    if (GamePlayBoard* board = GamePlayBoard::Ins()) f(*board);
}

// Subscribes to the down or up event of the button that exists right now. Without a board or
// button the handler is dropped and an empty subscription comes back, so a caller that asks too
// early has to ask again. The subscription belongs to this button's event; the button of a later
// board needs a new one.
engine::Subscription AttackEvent(bool down, std::function<void()> handler) {
    GamePlayBoard* board = GamePlayBoard::Ins();
    UI::AttackButton* button = board ? board->AttackButton.get() : nullptr;
    if (!button) return {};
    return (down ? button->OnAttackDown : button->OnAttackUp).subscribe(std::move(handler));
}

// Adapter for requests from battle code. It holds no state, so one instance can serve board after
// board.
class PlayBoardAnswer final : public Game::PlayBoard {
public:
    // The void methods below give no sign whether a board received the request; a caller that
    // needs to know asks here first.
    bool Exists() const override { return GamePlayBoard::Ins() != nullptr; }
    void SetGlobalHUDValue(int maxHp, float fraction, bool lerp) override {
        OnBoard([&](GamePlayBoard& b) { b.SetGlobalHUDValue(maxHp, fraction, lerp); });
    }
    void ShowLessBlood() override {
        OnBoard([](GamePlayBoard& b) { b.ShowLessBlood(); });
    }
    void UpdateExpHUD() override {
        OnBoard([](GamePlayBoard& b) { b.UpdateExpHUD(); });
    }
    void UpdateCoin() override {
        OnBoard([](GamePlayBoard& b) { b.UpdateCoin(); });
    }
    void UpdateDiamond() override {
        OnBoard([](GamePlayBoard& b) { b.UpdateDiamond(); });
    }
    void UpdateInfo() override {
        OnBoard([](GamePlayBoard& b) { b.UpdateInfo(); });
    }
    void UpdateSkillButton() override {
        OnBoard([](GamePlayBoard& b) { b.UpdateSkillButton(); });
    }
    // The slot count comes from the hero record's skill list, while the level-side InitSkillButton
    // counts the skill component's own list.
    void InitSkillButton(Game::CharacterSkill& skills, const GameClient::HeroInfo& info) override {
        OnBoard([&](GamePlayBoard& b) { b.InitSkillButton(SkillButtonSlots(skills, info.Skills.size())); });
    }
    void AddSkillButotn(Game::CharacterSkill& skills, int slotIndex) override {
        OnBoard([&](GamePlayBoard& b) {
            // A null slot is filtered out here. The board would otherwise pass it to the first
            // hidden button, which stays hidden when bound to nothing.
            if (auto slot = SkillButtonSlotAt(skills, slotIndex)) b.AddSkillButotn(std::move(slot));
        });
    }
    void ShowBossHUD(const GameClient::HeroData& data) override {
        OnBoard([&](GamePlayBoard& b) { b.ShowBossHUD(data); });
    }
    void InitBossHUDValue(float value) override {
        OnBoard([&](GamePlayBoard& b) { b.InitBossHUDValue(value); });
    }
    void SetBossHUDValue(float value, bool lerp) override {
        OnBoard([&](GamePlayBoard& b) { b.SetBossHUDValue(value, lerp); });
    }
    void HideBossHUD() override {
        OnBoard([](GamePlayBoard& b) { b.HideBossHUD(); });
    }
    // Goes to the boss introduction board rather than the play board, so it does not depend on
    // GamePlayBoard existing.
    void ShowBossName(const GameClient::HeroData& data) override {
        if (GameShowBoard* board = GameShowBoard::Ins()) board->UpdateInfo(data);
    }
    void Batters(int count) override {
        OnBoard([&](GamePlayBoard& b) { b.Batters(count); });
    }
    void ShowBatters() override {
        OnBoard([](GamePlayBoard& b) { b.ShowBatters(); });
    }
    void HideBatters() override {
        OnBoard([](GamePlayBoard& b) { b.HideBatters(); });
    }
    void ShowArrow(int i, engine::Transform* target) override {
        OnBoard([&](GamePlayBoard& b) { b.ShowArrow(i, target); });
    }
    void HideArrow() override {
        OnBoard([](GamePlayBoard& b) { b.HideArrow(); });
    }
    void UpdateTimeValue(const std::string& text) override {
        OnBoard([&](GamePlayBoard& b) { b.UpdateTimeValue(text); });
    }
    void ShowTime() override {
        OnBoard([](GamePlayBoard& b) { b.ShowTime(); });
    }
    void HideTime() override {
        OnBoard([](GamePlayBoard& b) { b.HideTime(); });
    }
    void ShowSpawn(const std::string& content) override {
        OnBoard([&](GamePlayBoard& b) { b.ShowSpawn(content); });
    }
    void HideSpawn() override {
        OnBoard([](GamePlayBoard& b) { b.HideSpawn(); });
    }
    void ShowCountDown(bool show) override {
        OnBoard([&](GamePlayBoard& b) { b.ShowCountDown(show); });
    }
    void SetCountDown(int seconds) override {
        OnBoard([&](GamePlayBoard& b) { b.SetCountDown(seconds); });
    }
    void ShowTip(const std::string& text) override {
        OnBoard([&](GamePlayBoard& b) { b.ShowTip(text); });
    }
    void ShowGameBoard(bool show) override {
        OnBoard([&](GamePlayBoard& b) { b.ShowGameBoard(show); });
    }
    void ShowLevelClear() override {
        OnBoard([](GamePlayBoard& b) { b.ShowLevelClear(); });
    }
    engine::Subscription OnAttackDown(std::function<void()> handler) override {
        return AttackEvent(true, std::move(handler));
    }
    engine::Subscription OnAttackUp(std::function<void()> handler) override {
        return AttackEvent(false, std::move(handler));
    }
    // The board raises OnReset when it is disabled, before it hides its combo and level-clear
    // parts. The lookup is written out because OnBoard discards what its callback returns.
    engine::Subscription OnReset(std::function<void()> handler) override {
        GamePlayBoard* board = GamePlayBoard::Ins();
        return board ? board->OnReset.subscribe(std::move(handler)) : engine::Subscription{};
    }
};

class UseGuideAnswer final : public Game::UseGuide {
public:
    bool Exists() const override { return GameBoardUseGuide::Ins() != nullptr; }
    void Show(Game::GuideHint hint, bool show) override {
        GameBoardUseGuide* guide = GameBoardUseGuide::Ins();
        if (!guide) return;
        using H = Game::GuideHint;
        // There is no default branch, so a hint value outside these cases changes nothing.
        switch (hint) {
            case H::JoyStick: guide->ShowJoyStick(show); break;
            case H::Arrow: show ? guide->ShowArrow() : guide->HideArrow(); break;
            case H::Roll: guide->ShowRoll(show); break;
            case H::Attack: guide->ShowAttack(show); break;
            case H::HUD: guide->ShowHUD(show); break;
            // Showing the shop hint takes a position, which arrives through ShowShop(x, y). Here
            // show == true therefore does nothing, and show == false hides the hint.
            case H::Shop:
                if (!show) guide->HideShop();
                break;
            case H::SubWeapon: guide->ShowSubWeapon(show); break;
        }
    }
    void ShowShop(float x, float y) override {
        if (GameBoardUseGuide* guide = GameBoardUseGuide::Ins()) guide->ShowShop(x, y);
    }
    void ClearAll() override {
        if (GameBoardUseGuide* guide = GameBoardUseGuide::Ins()) guide->ClearAll();
    }
    void DisableAll() override {
        if (GameBoardUseGuide* guide = GameBoardUseGuide::Ins()) guide->DisableAll();
    }
};

// The main hero's skill component, or null.
Game::CharacterSkill* MainHeroSkills() {
    Game::CharacterBase* hero = Game::Hero::MainHero();
    return hero ? hero->characterSkill : nullptr;
}

// Adapter for requests from level play. Much of it mirrors PlayBoardAnswer, but skill requests
// carry no skill component, so it is taken from the main hero, and some calls go to the screen
// stack or the audio controller instead of the board.
class LevelScreensAnswer final : public Games::LevelScreens {
public:
    void HideArrows() override {
        OnBoard([](GamePlayBoard& b) { b.HideArrow(); });
    }
    void ShowArrow(int index, engine::Transform* target) override {
        OnBoard([&](GamePlayBoard& b) { b.ShowArrow(index, target); });
    }
    void ShowBatters(int count) override {
        OnBoard([&](GamePlayBoard& b) {
            // The count goes in first, so the counter does not appear with the previous number.
            b.Batters(count);
            b.ShowBatters();
        });
    }
    void HideBatters() override {
        OnBoard([](GamePlayBoard& b) { b.HideBatters(); });
    }
    void UpdateExpHUD() override {
        OnBoard([](GamePlayBoard& b) { b.UpdateExpHUD(); });
    }
    void ShowLevelClear() override {
        OnBoard([](GamePlayBoard& b) { b.ShowLevelClear(); });
    }
    void UpdateInfo() override {
        OnBoard([](GamePlayBoard& b) { b.UpdateInfo(); });
    }
    // Rebinds the buttons from the main hero's current skills. With no hero or no skill component
    // the buttons keep their present bindings.
    void InitSkillButton() override {
        Game::CharacterSkill* skills = MainHeroSkills();
        if (!skills) return;
        OnBoard([&](GamePlayBoard& b) { b.InitSkillButton(SkillButtonSlots(*skills, skills->Skills.size())); });
    }
    void AddSkillButotn(const GameClient::SkillInfo& info) override {
        Game::CharacterSkill* skills = MainHeroSkills();
        if (!skills) return;
        // The record is matched by address, not by ID, so info must be the very object the hero's
        // list holds; a copy of it finds nothing. The position found is the slot index: a record
        // that is third in the list gives 2. The first match ends the search, so one call adds at
        // most one button.
        for (std::size_t i = 0; i < skills->Skills.size(); ++i)
            if (skills->Skills[i].SkillInfo.get() == &info) {
                OnBoard([&](GamePlayBoard& b) { b.AddSkillButotn(SkillButtonSlotAt(*skills, static_cast<int>(i))); });
                return;
            }
    }
    void HideBossHud() override {
        OnBoard([](GamePlayBoard& b) { b.HideBossHUD(); });
    }
    void ShowGameBoard(bool show) override {
        OnBoard([&](GamePlayBoard& b) { b.ShowGameBoard(show); });
    }
    void ShowBlackScreen(float seconds) override {
        if (MainUIController* ui = MainUIController::Instance()) ui->ShowBlackScreen(seconds);
    }
    void ShowGameMenu() override {
        if (MainUIController* ui = MainUIController::Instance()) ui->Show(MenuType::Game);
    }
    void ShowShopMenu() override {
        if (MainUIController* ui = MainUIController::Instance()) ui->Show(MenuType::Shop);
    }
    void EnterGameScene() override {
        if (MainUIController* ui = MainUIController::Instance()) ui->EnterGameScene();
    }
    // Returns whether the name is known, not whether anything is heard: a known name gives true
    // even without an audio controller. An unknown name returns before music_ changes, so the
    // earlier track can still be stopped.
    bool PlayGameMusic(const std::string& name) override {
        const AudioName music = MusicNamed(name);
        if (music == AudioName::None) return false;
        music_ = music;
        if (AudioController* audio = AudioController::Instance()) {
            audio->LastMenu(MenuType::Game);
            audio->SetMusic(music, AudioState::Play);
        }
        return true;
    }
    void StopGameMusic() override {
        AudioController* audio = AudioController::Instance();
        // music_ is kept after stopping, so a second stop sends the same request again. Before the
        // first successful PlayGameMusic there is nothing to stop.
        if (audio && music_ != AudioName::None) audio->SetMusic(music_, AudioState::Stop);
    }
    void SetMurderer(const GameClient::HeroData* row) override { UIInfo::MurdererHeroData = row; }

private:
    // The sound whose name is `name`; None for no known sound.
    static AudioName MusicNamed(const std::string& name) {
        // Tries enum values from 1 upward until ToString returns an empty name, which marks the
        // end. This needs the named values to be contiguous: a gap would hide every sound after
        // it. The end test comes before the comparison, so the loop stops for an unknown name as
        // well.
        for (int i = 1;; ++i) {
            const std::string_view known = ToString(static_cast<AudioName>(i));
            if (known.empty()) return AudioName::None;
            if (known == name) return static_cast<AudioName>(i);
        }
    }
    AudioName music_ = AudioName::None;
};

}  // namespace

void InstallBoardAnswers() {
    // Function statics live until the program ends, so the raw pointers handed to Install stay
    // valid during play. Calling this function again installs the same three objects and creates
    // no new ones.
    static PlayBoardAnswer board;
    static UseGuideAnswer guide;
    static LevelScreensAnswer level;
    Game::PlayBoard::Install(&board);
    Game::UseGuide::Install(&guide);
    Games::LevelScreens::Install(&level);
}

}  // namespace UI
