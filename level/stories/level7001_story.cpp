/*
 * Leads a new player through the controls one hint at a time, with the progress kept in the
 * player's GameStep. Level events, joystick and attack input and timed sequences all advance it
 * through ShowGuideAtStep, which swaps the hints, unlocks a button and saves the step. The input
 * handlers compare against the stored step, so input that does not belong to the current hint is
 * ignored. OnGameStart prepares the HUD and the listeners, and OnLevelEnd restores the buttons and
 * closes the tutorial.
 */
#include "level/stories/level7001_story.h"

#include <stdexcept>
#include <string>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "battle/control/virtual_joystick.h"
#include "battle/hud/play_board.h"
#include "engine/base/log.h"
#include "level/story/story_screens.h"

namespace Games {
namespace {

using GameClient::EventEnum;
using Step = Level7001Story::GameGuideStep;

// Without a player the step reads as 0, the same as a tutorial not yet begun.
std::int32_t StoredStep() {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    return player ? player->GameStep : 0;
}

// Lets a scoped enum value be compared with the stored integer by writing +step.
constexpr std::int32_t operator+(Step step) { return static_cast<std::int32_t>(step); }

}  // namespace

std::vector<EventEnum> Level7001Story::EventEnums() const {
    return {EventEnum::Game_Start,    EventEnum::Game_Stroy_Triggered, EventEnum::Game_Boss_PostSpawned,
            EventEnum::Game_Boss_PreSpawn, EventEnum::Game_Area_End,   EventEnum::Game_Enter_Area,
            EventEnum::Game_Get_Item, EventEnum::Game_WaveStart,       EventEnum::Game_LevelEnd};
}

// The wave start, the level's start and end and the entry into an area are answered here; the
// other listened events go on to StoryBase.
void Level7001Story::OnEvent(EventEnum eventType, const GameClient::EventArgs& args) {
    switch (eventType) {
        case EventEnum::Game_Start: StartSequence(OnGameStart()); break;
        case EventEnum::Game_WaveStart:
            // Checked before args[0] is read, which would be out of range on an empty list. An
            // argument that is not an int makes any_cast throw as well.
            if (args.empty()) throw std::invalid_argument("wave start event without a wave index");
            StartSequence(OnWaveStart(std::any_cast<int>(args[0])));
            break;
        case EventEnum::Game_LevelEnd: StartSequence(OnLevelEnd()); break;
        case EventEnum::Game_Enter_Area: StartSequence(OneFrame()); break;
        default: StoryBase::OnEvent(eventType, args); break;
    }
}

void Level7001Story::Disable() {
    // Without this a level left halfway kept the persistent HUD's controls
    // calling into the tutorial.
    Unsubscribe();
    StoryBase::Disable();
}

// Goes through the same start as Game_Start, so the flags are cleared and the stored step decides
// again what to show.
void Level7001Story::Restart() { StartSequence(OnGameStart()); }

std::string Level7001Story::StepName(Step step) {
    switch (step) {
        case Step::JoystickAndArrow: return "JoystickAndArrow";
        case Step::AttackButton: return "AttackButton";
        case Step::RollButton: return "RollButton";
        case Step::SubWeapon: return "SubWeapon";
        case Step::OtherInfo: return "OtherInfo";
        case Step::Done: return "Done";
    }
    // Reached only by a value without a name, which is then logged as its number.
    return std::to_string(+step);
}

// Each step hides the hint before it and shows its own. From RollButton on the steps chain
// themselves by timers: SubWeapon follows after 5 s, OtherInfo after 5 s more, and the HUD hint is
// cleared 3 s later.
void Level7001Story::ShowGuideAtStep(Step step) {
    using Game::GuideHint;
    engine::log::info("[Game] Gudio step is " + StepName(step));
    StoryScreens& screens = StoryScreens::Current();
    Game::UseGuide& guide = Game::Guide();
    switch (step) {
        case Step::JoystickAndArrow:
            engine::log::info("[UI] JoysticAndArrow");
            guide.Show(GuideHint::JoyStick, true);
            guide.Show(GuideHint::Arrow, true);
            break;
        case Step::AttackButton:
            guide.Show(GuideHint::Arrow, false);
            screens.ShowAttackButton(true);
            guide.Show(GuideHint::Attack, true);
            break;
        case Step::RollButton:
            guide.Show(GuideHint::Attack, false);
            screens.ShowRollButton(true);
            guide.Show(GuideHint::Roll, true);
            StartSequence(ShowSubWeaponDelay(5));
            break;
        case Step::SubWeapon:
            guide.Show(GuideHint::Roll, false);
            screens.ShowSkillButton(0, true);
            guide.Show(GuideHint::SubWeapon, true);
            StartSequence(ShowPlayLevelDelay(5));
            break;
        case Step::OtherInfo:
            // The guide may not be open here: OnGameStart opens it only for steps up to this one,
            // while the first wave can also lead here from a higher one.
            if (guide.Exists()) guide.Show(GuideHint::SubWeapon, false);
            StartSequence(ClearAllDelay(3));
            break;
        default: break;
    }
    // From here on the input handlers react to the new step. The delayed sequences started above
    // all wait first, so they find it already stored.
    if (GameClient::PlayerInfo* player = GameClient::Client::Player()) player->GameStep = +step;
    GameClient::Client::Save(false);
}

void Level7001Story::OnJoystickMove(engine::Vector2 direction) {
    (void)direction;
    // The step stays at JoystickAndArrow until the first wave, so the flag is what limits the
    // hiding to the first movement.
    if (StoredStep() != +Step::JoystickAndArrow || joystickClosing) return;
    Game::Guide().Show(Game::GuideHint::JoyStick, false);
    joystickClosing = true;
}

void Level7001Story::OnAttackButtonDown() {
    // The step changes only after the 1 s delay. Without the flag, each further press in that
    // second would start another sequence, and the roll step would run again.
    if (StoredStep() != +Step::AttackButton || attackButtonClick) return;
    StartSequence(ShowRollGuideDelay(1));
    attackButtonClick = true;
}

engine::Routine Level7001Story::ShowRollGuideDelay(float delay) {
    co_await engine::wait_seconds(delay);
    ShowGuideAtStep(Step::RollButton);
}

engine::Routine Level7001Story::ShowSubWeaponDelay(float delay) {
    co_await engine::wait_seconds(delay);
    ShowGuideAtStep(Step::SubWeapon);
}

engine::Routine Level7001Story::ShowPlayLevelDelay(float delay) {
    co_await engine::wait_seconds(delay);
    ShowGuideAtStep(Step::OtherInfo);
}

engine::Routine Level7001Story::ClearAllDelay(float delay) {
    co_await engine::wait_seconds(delay);
    if (Game::UseGuide& guide = Game::Guide(); guide.Exists()) guide.Show(Game::GuideHint::HUD, false);
}

// Each control is tested separately: if the joystick is not found, its subscription stays inactive
// and the next start tries again, without adding a second attack listener.
void Level7001Story::Subscribe() {
    // Once: every Game_Start of a replayed level would otherwise add another
    // listener to the HUD's controls, which outlive the level.
    if (!joystickMove_.active())
        if (Game::VirtualJoystick* joystick = Game::VirtualJoystick::Find("Joystick"))
            joystickMove_ = joystick->OnMove.subscribe([this](engine::Vector2 axis) { OnJoystickMove(axis); });
    if (!attackDown_.active()) attackDown_ = Game::Board().OnAttackDown([this] { OnAttackButtonDown(); });
}

// Leaves both subscriptions inactive, which is what allows Subscribe to attach them again in a
// later start.
void Level7001Story::Unsubscribe() {
    joystickMove_.reset();
    attackDown_.reset();
}

engine::Routine Level7001Story::OnGameStart() {
    co_await engine::next_frame();
    // Cleared for each start, since a flag left from an earlier run would make its handler ignore
    // the input.
    joystickClosing = false;
    attackButtonClick = false;
    StoryScreens& screens = StoryScreens::Current();
    // Read once, so the three tests below judge the same step. A stored 0 opens the guide, hides
    // the buttons and shows the first hint after 1 s; OtherInfo only opens the guide and leaves
    // the buttons alone.
    const std::int32_t step = StoredStep();
    if (step <= +Step::OtherInfo) {
        screens.OpenGameGuide();
        Subscribe();
    }
    if (step <= +Step::SubWeapon) {
        screens.ShowAttackButton(false);
        screens.ShowRollButton(false);
        screens.ShowSkillButton(0, false);
    }
    if (step == 0) {
        co_await engine::wait_seconds(1);
        ShowGuideAtStep(Step::JoystickAndArrow);
    }
}

engine::Routine Level7001Story::OnWaveStart(int index) {
    // Only the first wave moves the tutorial. A player who left at RollButton, for example, goes
    // back to AttackButton, because OnGameStart has hidden the buttons and the steps from there on
    // show them again in turn.
    if (index == 0) ShowGuideAtStep(StoredStep() <= +Step::SubWeapon ? Step::AttackButton : Step::OtherInfo);
    co_await engine::next_frame();
}

engine::Routine Level7001Story::OnLevelEnd() {
    StoryScreens& screens = StoryScreens::Current();
    // The step is tested before it is overwritten with Done below; afterwards the condition could
    // not hold and the hints would stay.
    if (Game::UseGuide& guide = Game::Guide(); StoredStep() != +Step::Done && guide.Exists()) guide.ClearAll();
    // Stored with the next save.
    if (GameClient::PlayerInfo* player = GameClient::Client::Player()) player->GameStep = +Step::Done;
    // Shown whatever the step was: a level can end before the timers have reached the steps that
    // unlock the roll and skill buttons.
    screens.ShowAttackButton(true);
    screens.ShowSkillButton(0, true);
    screens.ShowRollButton(true);
    // The tutorial needs no more input, and the controls would otherwise keep calling its
    // handlers.
    Unsubscribe();
    co_await engine::next_frame();
}

}  // namespace Games
