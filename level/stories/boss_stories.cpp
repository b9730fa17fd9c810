/*
 * Stages a boss's entrance as a timed sequence: stop the heroes, let the boss act, freeze it by
 * setting its animator speed to 0 while its name is shown, then restore the speed. Each level's
 * OnBossPostSpawn picks one of two shared introductions and gives the second its waits and skill.
 * The boss is held by a handle that is asked again after each wait, so the sequence runs to its
 * end even if the boss is gone. The `speed` member carries the playback speed across the freeze.
 */
#include "level/stories/boss_stories.h"

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_state.h"
#include "battle/hud/play_board.h"
#include "battle/skills/character_skill.h"
#include "client/data/hero_info.h"
#include "engine/animation/animator.h"
#include "level/game/game_manager.h"
#include "level/modes/game_level_mode.h"
#include "level/story/story_screens.h"

namespace Games {
namespace {

using GameClient::EventEnum;
using namespace StoryEvents;

// Null when the boss or its state part is missing, so callers test the result just before each
// use.
engine::Animator* AnimatorOf(Game::CharacterBase* boss) {
    return boss && boss->characterState ? boss->characterState->Anim() : nullptr;
}

void StopAllHero() {
    if (GameManager* manager = GameManager::Ins())
        if (auto* mode = manager->GetGameMode<GameLevelMode>()) mode->StopAllHero();
}

void UseSkill(Game::CharacterBase* boss, int k) {
    if (boss && boss->characterSkill) boss->characterSkill->UseSkill(k);
}

// Each link to the data is tested, and a boss without it simply gets no name on the board.
void ShowBossBoard(Game::CharacterBase* boss) {
    if (boss && boss->characterHealth && boss->characterHealth->HeroInfo && boss->characterHealth->HeroInfo->Data)
        Game::Board().ShowBossName(*boss->characterHealth->HeroInfo->Data);
}

}  // namespace

engine::Routine BossStory::SpawnAnimationIntro(Game::CharacterBase* character) {
    // The boss may fall while the introduction runs: it is held weakly.
    const engine::Handle<Game::CharacterBase> boss(character);
    StoryScreens& screens = StoryScreens::Current();
    screens.PlayBossShowSound();
    co_await engine::wait_seconds(1);

    // Read before the freeze, since afterwards it would be 0. A boss without an animator leaves
    // the earlier value in place.
    if (engine::Animator* animator = AnimatorOf(boss.get())) speed = animator->speed();
    screens.ShowMenu(StoryMenu::None);
    StopAllHero();
    if (Game::CharacterBase* b = boss.get(); b && b->characterState) b->characterState->PlaySpawnAnimation();
    co_await engine::wait_seconds(1.8f);

    // Freezes the boss in the pose it has reached 1.8 s after the animation was requested, and
    // holds it for the 4 s below. The whole introduction takes about 1 + 1.8 + 4 = 6.8 s.
    if (engine::Animator* animator = AnimatorOf(boss.get())) animator->set_speed(0);
    screens.ShowMenu(StoryMenu::BossShow);
    ShowBossBoard(boss.get());
    co_await engine::wait_seconds(4);

    if (engine::Animator* animator = AnimatorOf(boss.get())) animator->set_speed(speed);
    co_await engine::next_frame();
}

// w1 runs before the skill, w2 is how long the skill plays before the freeze, and w3 is how long
// the boss stays frozen under its name.
engine::Routine BossStory::SkillIntro(Game::CharacterBase* character, float w1, float w2, float w3, int k) {
    const engine::Handle<Game::CharacterBase> boss(character);
    StoryScreens& screens = StoryScreens::Current();
    if (engine::Animator* animator = AnimatorOf(boss.get())) speed = animator->speed();
    co_await engine::wait_seconds(w1);

    StopAllHero();
    screens.ShowMenu(StoryMenu::None);
    UseSkill(boss.get(), k);
    co_await engine::wait_seconds(w2);

    if (engine::Animator* animator = AnimatorOf(boss.get())) animator->set_speed(0);
    screens.ShowMenu(StoryMenu::BossShow);
    ShowBossBoard(boss.get());
    co_await engine::wait_seconds(w3);

    screens.ShowMenu(StoryMenu::Game);
    // The boss is looked up anew: a pointer taken before the waits could refer to a character that
    // no longer exists.
    if (engine::Animator* animator = AnimatorOf(boss.get())) animator->set_speed(speed);
    co_await engine::next_frame();
}

Level7011Story::Level7011Story() : BossStory({kStart, kTrigger, kBossPost, kBossPre, kEnter, kAreaEnd}, {kAreaEnd, kEnter}) {}
engine::Routine Level7011Story::OnBossPostSpawn(Game::CharacterBase* characterBase) {
    return SpawnAnimationIntro(characterBase);
}

Level7015Story::Level7015Story() : BossStory({kStart, kTrigger, kBossPost, kBossPre, kEnter, kAreaEnd}, {kAreaEnd, kEnter}) {}
engine::Routine Level7015Story::OnBossPostSpawn(Game::CharacterBase* characterBase) {
    // Skill 2 starts after 2.5 s, the freeze comes at 5 s and the game menu returns at 8 s.
    return SkillIntro(characterBase, 2.5f, 2.5f, 3, 2);
}

// With an empty second list no event gets the one-frame answer: all of them go to StoryBase.
Level7024Story::Level7024Story() : BossStory({kStart, kTrigger, kBossPost, kBossPre, kEnter, kAreaEnd}, {}) {}
engine::Routine Level7024Story::OnBossPostSpawn(Game::CharacterBase* characterBase) {
    // Skill 1 after 2.5 s, the freeze at 6 s, the end at 11 s: the longest of these introductions.
    return SkillIntro(characterBase, 2.5f, 3.5f, 5, 1);
}

Level7028Story::Level7028Story() : BossStory({kStart, kTrigger, kBossPost, kBossPre, kEnter, kAreaEnd}, {}) {}
engine::Routine Level7028Story::OnBossPostSpawn(Game::CharacterBase* characterBase) {
    // Skill 2 after 1.5 s, the freeze at 5.5 s, the end at 8.5 s.
    return SkillIntro(characterBase, 1.5f, 4, 3, 2);
}

}  // namespace Games
