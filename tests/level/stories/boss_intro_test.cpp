#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/characters/character_health.h"
#include "battle/characters/character_state.h"
#include "battle/skills/character_skill.h"
#include "engine/base/log.h"
#include "client/data/hero_info.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "level/stories/boss_stories.h"
#include "tests/level/story/story_fixture.h"

namespace {

using GameClient::EventEnum;

// A boss as the wave routine reports it: animator, health with its record, state.
struct BossIntro : ::testing::Test {
    BossIntro() {
        f.Load();
        engine::Object& o = f.world().create_object("Boss");
        animator = &o.add_component<engine::Animator>();
        animator->set_speed(1.5f);
        auto& health = o.add_component<Game::CharacterHealth>();
        health.HeroInfo = GameClient::HeroInfo::FromId(9001, 1);
        o.add_component<Game::CharacterSkill>();
        boss = &o.add_component<Game::CharacterState>();
    }
    // Runs the introduction from the boss's report, sampling the animator's speed every frame.
    void Play(Games::StoryBase& story, float seconds) {
        story.Enable();
        start = f.world().time().time();
        f.Send(EventEnum::Game_Boss_PostSpawned, {static_cast<Game::CharacterBase*>(boss)});
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            f.Step();
            speeds.push_back({f.world().time().time() - start, animator->speed()});
        }
    }
    float At(const std::string& what) const { return f.screens.TimeOf(what) - start; }
    // The first time from which the speed is `speed`, after `after` seconds.
    float SpeedFrom(float speed, float after) const {
        for (const auto& [t, s] : speeds)
            if (t > after && s == speed) return t;
        return -1;
    }

    test::StoryFixture f;
    engine::Animator* animator = nullptr;
    Game::CharacterState* boss = nullptr;
    float start = 0;
    std::vector<std::pair<float, float>> speeds;
};

constexpr float kFrame = 1.0f / 60.0f + 1e-4f;

TEST_F(BossIntro, Level7011PlaysTheSoundHidesTheHudShowsTheBoardAndFreesTheBoss) {
    Games::Level7011Story story;
    Play(story, 8);
    EXPECT_NEAR(At("sound BossShow"), 0, kFrame);
    EXPECT_NEAR(At("menu None"), 1.0f, kFrame);
    EXPECT_NEAR(At("menu BossShow"), 2.8f, kFrame);
    EXPECT_NEAR(At("boss board 9001"), 2.8f, kFrame);
    EXPECT_NEAR(SpeedFrom(0, 0), 2.8f, kFrame);
    EXPECT_NEAR(SpeedFrom(1.5f, 2.8f), 6.8f, kFrame);
    EXPECT_FLOAT_EQ(story.speed, 1.5f);
    // The level mode's follow-up brings the HUD back; this introduction does not.
    EXPECT_EQ(f.screens.Count("menu Game"), 0);
    story.Disable();
}

TEST_F(BossIntro, Level7024UsesItsOwnWaitsInScaledTime) {
    Games::Level7024Story story;
    f.world().time().set_time_scale(0.5f);  // half speed: every wait takes twice as long in real frames
    engine::LogCapture log;
    Play(story, 24);  // 12 s of game time
    // The boss (with no skills in this test) is asked for its skill 1.
    EXPECT_EQ(log.count("[Game] No skill slot 1 of 0"), 1u);
    EXPECT_NEAR(At("menu None"), 2.5f, 2 * kFrame);
    EXPECT_NEAR(At("menu BossShow"), 6.0f, 2 * kFrame);
    EXPECT_NEAR(At("menu Game"), 11.0f, 2 * kFrame);
    EXPECT_NEAR(SpeedFrom(0, 0), 6.0f, 2 * kFrame);
    EXPECT_NEAR(SpeedFrom(1.5f, 6.0f), 11.0f, 2 * kFrame);
    story.Disable();
}

TEST_F(BossIntro, ABossGoneHalfwayEndsTheIntroductionWithoutIt) {
    Games::Level7015Story story;
    engine::LogCapture log;
    story.Enable();
    f.Send(EventEnum::Game_Boss_PostSpawned, {static_cast<Game::CharacterBase*>(boss)});
    f.Run(1);
    boss->object().destroy();
    f.Run(10);
    EXPECT_EQ(f.screens.Count("menu BossShow"), 1);
    EXPECT_EQ(f.screens.Count("menu Game"), 1);
    EXPECT_EQ(f.screens.Count("boss board 9001"), 0);
    EXPECT_EQ(log.count("No skill slot"), 0u);  // gone before its skill
    story.Disable();
}

}  // namespace
