// Child skills, movers and the ends of a skill's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_course_parts.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/system/clock.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// Fires pooled skills built from small JSON templates and checks when they make children, how they
// move and when they return to their pool. A test writes and loads a template with Skill, spawns
// it through Fire, steps the world by frames or seconds, then reads pool counts, positions or
// component state. The constructor writes Spark and Child before any test runs its own code,
// because each template made by Skill names Skill/Spark as its hit effect and the child tests name
// Skill/Child as the skill to make.
struct CourseWorld : CharacterWorld {
    // The parts text is pasted straight after the SkillBase entry, so it has to start with a comma
    // or be empty. The rules text sets the position rule alone; the rotation rule is always Given.
    std::shared_ptr<engine::Template> Skill(const std::string& name, const std::string& parts,
                                            const std::string& children = "[]", const std::string& rules = "Given") {
        test::write_file(dir / ("resources/Skill/" + name + ".template.json"),
                         R"({"name": ")" + name + R"(", "components": [{"type": "SkillBase", "SpawnPostion": ")" +
                             rules +
                             R"(", "SpawnRotation": "Given", "UseHitEffect": true, "HitEffect": "Skill/Spark"})" +
                             parts + "], \"children\": " + children + "}");
        return world->resources().load_or_throw<engine::Template>("Skill/" + name);
    }
    CourseWorld() {
        test::write_file(dir / "resources/Skill/Spark.template.json",
                         R"({"name": "Spark", "components": [{"type": "AutoDespawnEffect"}]})");
        test::write_file(
            dir / "resources/Skill/Child.template.json",
            R"({"name": "Child", "components": [{"type": "SkillBase", "SpawnPostion": "Given", "SpawnRotation": "Given"}]})");
        child = world->resources().load_or_throw<engine::Template>("Skill/Child");
    }
    // The rotation is always identity and no argument table is passed, so parts work with the
    // numbers in their templates. A destroyDistance of -1 means no limit, as the Arrow case below
    // shows.
    SkillBase* Fire(const engine::Template& t, CharacterBase* user = nullptr, CharacterBase* target = nullptr,
                    engine::Vector3 at = {}, float destroyDistance = -1) {
        SkillInfo info(at, engine::Quaternion::identity(), nullptr, user, target, false, nullptr, 0, false);
        info.DestroyDistance = destroyDistance;
        return SkillBase::SpawnSkill(t, std::move(info));
    }
    std::shared_ptr<engine::Template> child;
};

TEST(SkillGenerateChildSkillInterval, BurstsOfTwoUpToFiveMakeSix) {
    CourseWorld w;
    auto t = w.Skill(
        "Rain",
        R"(, {"type": "SkillAffectUserAtSpawned"}, {"type": "SkillGenerateChildSkillInterval", "skill": "Skill/Child",
        "OnceCount": 2, "ChildSkillCount": 5, "GenerateInverval": 0.5})");
    CharacterHealth& user = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    SkillBase* s = w.Fire(*t, &user);
    std::vector<float> times;
    engine::Pool& pool = w.world->pools().get("Skill");
    // Read after Fire, so the parent is already counted and only children add to times. Child has
    // no despawn part, so the count just grows while the loop watches it.
    std::size_t last = pool.spawned_count();
    const float start = w.world->time().time();
    for (int i = 0; i < 60 * 3; ++i) {
        w.Frames(1);
        for (; last < pool.spawned_count(); ++last) times.push_back(w.world->time().time() - start);
    }
    ASSERT_EQ(times.size(), 6u);
    // Integer division pairs the children: 0 and 1 at 0.5 s, 2 and 3 at 1.0 s, 4 and 5 at 1.5 s.
    // After two bursts 4 of the 5 are out, so a third burst starts, and it runs in full, which
    // makes 6.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(times[static_cast<std::size_t>(i)], 0.5f * static_cast<float>(i / 2 + 1), 0.05f) << i;
    (void)s;
}

// The children out in the pool, in the order they were made.
std::vector<engine::Vector3> ChildPositions(CourseWorld& w) {
    std::vector<engine::Vector3> at;
    // The parent has a SkillBase too, so the name keeps it out of the result.
    for (const SkillBase* s : w.world->find_components<SkillBase>())
        if (s->object().name() == "Child") at.push_back(s->skillInfo.Position);
    return at;
}

TEST(SkillGenerateChildSkillInterval, SpecificOffsetsInTurn) {
    CourseWorld w;
    CharacterHealth& user = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    auto t = w.Skill(
        "Ring",
        R"(, {"type": "SkillAffectUserAtSpawned"}, {"type": "SkillGenerateChildSkillInterval", "skill": "Skill/Child",
        "OnceCount": 5, "ChildSkillCount": 5, "GenerateInverval": 0.1, "UseSpecificOffsets": true,
        "SpecificOffsets": [[1, 0, 0], [0, 0, 1], [-1, 0, 0]]})");
    w.Fire(*t, &user, nullptr, {10, 0, 0});
    w.Run(0.3f);
    const std::vector<engine::Vector3> at = ChildPositions(w);
    // Five children share three offsets, so the list starts over: the fourth child takes the first
    // offset again and the fifth the second. Each offset is added to the firing point, as in 10 +
    // 1 = 11. The first burst already reaches the full count, so the rest of the 0.3 s adds
    // nothing.
    const std::vector<engine::Vector3> expected = {{11, 0, 0}, {10, 0, 1}, {9, 0, 0}, {11, 0, 0}, {10, 0, 1}};
    ASSERT_EQ(at.size(), expected.size());
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(engine::distance(at[i], expected[i]), 0, 1e-4f) << i;
}

TEST(SkillGenerateChildSkillInterval, RandomDrawsOfOneMillisecondAgree) {
    CourseWorld w;
    CharacterHealth& user = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    // Holds the wall clock at one millisecond until the test ends, and has to be in place before
    // the burst makes its draws. World time still moves on, so the 0.1 s interval runs out as
    // usual.
    engine::ScopedClock fixed(std::make_shared<engine::FixedClock>(1'700'000'000'042));
    auto r = w.Skill(
        "Scatter",
        R"(, {"type": "SkillAffectUserAtSpawned"}, {"type": "SkillGenerateChildSkillInterval", "skill": "Skill/Child",
        "OnceCount": 3, "ChildSkillCount": 3, "GenerateInverval": 0.1, "RandomPosition": true,
        "MinPosition": [-5, 0, -5], "MaxPosition": [5, 0, 5]})");
    w.Fire(*r, &user);
    w.Run(0.2f);
    const std::vector<engine::Vector3> at = ChildPositions(w);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0].x, at[1].x);
    EXPECT_EQ(at[1].z, at[2].z);
    // Equal values would also come out if no random offset were applied, with each child at the
    // origin; a non-zero x rules that out.
    EXPECT_NE(at[0].x, 0.0f);
}

TEST(SkillGenerateChildSkillWithTarget, OneChildPerCollectedTargetUpToFour) {
    CourseWorld w;
    CharacterHealth& user = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    user.characterMove->DisableAgent();
    std::vector<CharacterHealth*> enemies;
    // All five stand inside the fan. The outermost, 4 to the side and 3 ahead, are 5 away and
    // about 53 degrees off the front, within the radius of 8 and the 90 degrees on each side. So
    // the cap of four leaves one out, not the shape.
    for (int i = 0; i < 5; ++i) {
        CharacterHealth& e = w.Spawn({-4.0f + 2 * i, 0, 3}, RoleType::Monster);
        e.characterMove->DisableAgent();
        enemies.push_back(&e);
    }
    w.Frames(2);
    auto t = w.Skill("Volley",
                     R"(, {"type": "SkillAffectFanSpawn", "Angle": 180, "Radius": 8, "AlwaysAffectOnce": true},
        {"type": "SkillGenerateChildSkillWithTarget", "skill": "Skill/Child", "UseFanRoataion": true})",
                     "[]", "User");
    engine::Pool& pool = w.world->pools().get("Skill");
    w.Fire(*t, &user);
    // No frame runs between Fire and this check, so the parent and its four children must all be
    // spawned within the call.
    EXPECT_EQ(pool.spawned_count(), 1u + 4u);
    std::vector<float> yaws;
    for (const SkillBase* s : w.world->find_components<SkillBase>())
        if (s->object().name() == "Child") {
            EXPECT_NE(s->skillInfo.TargetCharacter(), nullptr);
            float y = s->transform().euler_angles().y;
            // Turns the yaw into a signed angle so that sorting goes from one side to the other:
            // 320 becomes -40, while 20 stays 20.
            yaws.push_back(y > 180 ? y - 360 : y);
        }
    std::sort(yaws.begin(), yaws.end());
    ASSERT_EQ(yaws.size(), 4u);
    EXPECT_NEAR(yaws[0], -40, 0.01f);
    EXPECT_NEAR(yaws[3], 20, 0.01f);
}

TEST(SkillMoveParabola, FlightTimeAndClampedDistance) {
    struct Row {
        float distance, height, speed;
    };
    // Fall time from 4 above with gravity 10: sqrt(0.8) = 0.894 s.
    const Row rows[] = {{20, 4, 10 / 0.894427f},
                        {7, 4, 7 / 0.894427f},
                        {2, 4, 5 / 0.894427f},
                        {7, 0, 10},
                        {7, -3, 10}};  // at or below the target: the template's speed
    // The distance is clamped to 5..10 and then divided by the fall time: 20 counts as 10 and
    // gives 11.18, 7 stays and gives 7.83, 2 counts as 5 and gives 5.59.
    for (const Row& r : rows)
        EXPECT_NEAR(SkillMoveParabola::ForwardSpeed(r.distance, r.height, 10, 5, 10, 10), r.speed, 1e-3f)
            << r.distance << " " << r.height;
    EXPECT_EQ(SkillMoveParabola::ForwardSpeed(7, 4, 0, 5, 10, 10), 10);  // no gravity, no division
}

TEST(SkillDespawnParts, TimeDistanceAndOncePerLife) {
    CourseWorld w;
    engine::Pool& skills = w.world->pools().get("Skill");
    engine::Pool& effects = w.world->pools().get("Effect");
    // A timed despawn into a fade that does not return the object: one hit effect, not one a frame.
    auto stay = w.Skill("Linger", R"(, {"type": "SkillAutoDespawn", "DelayTime": 0.2, "DespawnWithEffect": true},
        {"type": "SkillFadeout", "despawnAfterFade": false}, {"type": "Move", "Speed": [0, 0, 0]})");
    w.Fire(*stay);
    w.Run(1);
    EXPECT_EQ(effects.spawned_count(), 1u);
    // The fade keeps the skill out of the pool. The Arrow checks below look at single objects and
    // not at counts, so this leftover does not disturb them.
    EXPECT_EQ(skills.spawned_count(), 1u);

    auto far = w.Skill("Arrow", R"(, {"type": "SkillAutoDespawnByDistance"}, {"type": "Move", "Speed": [0, 0, 10]})");
    SkillBase* unlimited = w.Fire(*far, nullptr, nullptr, {0, 0, 0}, -1);
    SkillBase* limited = w.Fire(*far, nullptr, nullptr, {0, 0, 0}, 3);
    // At speed 10 an arrow covers about 5 in this time. The limited one passes its 3 after some
    // 0.3 s and is switched off, while the other flies on.
    w.Run(0.5f);
    EXPECT_TRUE(limited->object().active_self() == false);
    EXPECT_TRUE(unlimited->object().active_self());
    EXPECT_GT(unlimited->transform().position().z, 4);
}

TEST(EffectAutoDespawn, ReturnsOneSecondAfterEachReuse) {
    CourseWorld w;
    test::write_file(w.dir / "resources/Skill/Puff.template.json",
                     R"({"name": "Puff", "components": [{"type": "EffectAutoDespawn"}]})");
    auto puff = w.world->resources().load_or_throw<engine::Template>("Skill/Puff");
    engine::Pool& effects = w.world->pools().get("Effect");
    // Each life is checked 0.9 s and 1.1 s after its own spawn, on both sides of the one second. A
    // delay still counted from the first spawn would fail the 0.9 s check of the second life.
    for (int life = 0; life < 2; ++life) {
        effects.spawn(*puff);
        w.Run(0.9f);
        EXPECT_EQ(effects.spawned_count(), 1u) << life;
        w.Run(0.2f);
        EXPECT_EQ(effects.spawned_count(), 0u) << life;
    }
}

TEST(EnableTriggerAfter, SolidAfterEverySpawnThenATrigger) {
    CourseWorld w;
    auto t = w.Skill(
        "Wall",
        R"(, {"type": "BoxCollider", "trigger": true}, {"type": "EnableTriggerAfter", "collider": "", "DelayTime": 0.5})");
    for (int life = 0; life < 2; ++life) {
        SkillBase* s = w.Fire(*t);
        auto* box = s->get_component<engine::BoxCollider>();
        // The template says trigger, yet the box must be solid right after a spawn. A reused
        // instance ended its last life as a trigger, so the second pass also checks that spawning
        // resets it.
        EXPECT_FALSE(box->is_trigger()) << life;
        w.Run(0.6f);
        EXPECT_TRUE(box->is_trigger()) << life;
        // Gives the instance back, so that the next pass can reuse it with the collider state it
        // has now.
        s->DespawnImmediately(0);
    }
}

}  // namespace
}  // namespace Game::testing
