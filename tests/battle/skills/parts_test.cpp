// The targeting and effect parts of skill objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/combat/character_attack.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/skill_affect_handlers.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_effects.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// Fires skills and checks whom their targeting parts pick and what their effect parts do to those
// characters. A targeting part reports characters through a slot of the skill, and effect parts
// such as SkillDamage or SkillCure act on the reports. Where the report comes during the spawn
// itself, a listener added to the returned skill is too late for that life. Such tests fire once,
// despawn, add the listener and fire again, counting on the pool to hand back the same instance
// with its listeners kept. Tests of damage, cure and revival read the characters directly and need
// no such round.
constexpr float kPi = 3.14159265f;

struct PartsWorld : CharacterWorld {
    // A skill placed at the user, facing as the user, with `parts` after its SkillBase.
    std::shared_ptr<engine::Template> Skill(const std::string& name, const std::string& parts) {
        // The comma after the SkillBase entry is fixed here, so parts must hold at least one
        // component and must not start with a comma of its own.
        test::write_file(
            dir / ("resources/Skill/" + name + ".template.json"),
            R"({"name": ")" + name +
                R"(", "components": [{"type": "SkillBase", "SpawnPostion": "User", "SpawnRotation": "User"}, )" +
                parts + "]}");
        return world->resources().load_or_throw<engine::Template>("Skill/" + name);
    }
    // Position and rotation are left empty, since the User rules in the template take both from
    // the user's transform. With no args, a part uses the numbers of its own template.
    SkillBase* Fire(const engine::Template& t, CharacterHealth& user, CharacterHealth* target = nullptr,
                    std::shared_ptr<SkillArgs> args = nullptr, bool normal = false, bool remote = false) {
        return SkillBase::SpawnSkill(
            t, SkillInfo({}, {}, &user.transform(), &user, target, normal, std::move(args), 0, remote));
    }
    // A character standing exactly at `at` (off the mesh, so that it stays there).
    CharacterHealth& Place(engine::Vector3 at, RoleType role, CharacterTeam team, int hp = 100) {
        CharacterHealth& h = Spawn(at, role, hp, team);
        // The order matters: the exact position is written last, once the agent no longer steers
        // the character.
        h.characterMove->DisableAgent();
        h.transform().set_position(at);
        return h;
    }
    // Records the characters each slot call gets.
    std::vector<CharacterBase*> Record(SkillBase& s, SkillAffectIndex slot = SkillAffectIndex::AffectIndex_1) {
        calls.clear();
        s.Slot(slot).add([this](CharacterBase* c) { calls.push_back(c); });
        return calls;
    }
    std::vector<CharacterBase*> calls;
};

// Angles run from +z, the front of the user in these tests, towards +x: 0 gives (0, 0, distance)
// and 90 gives (distance, 0, 0). Negative angles lie on the -x side.
engine::Vector3 Around(float degrees, float distance) {
    const float r = degrees * kPi / 180.0f;
    return {std::sin(r) * distance, 0, std::cos(r) * distance};
}

TEST(SkillAffectFanSpawn, AngleEdgesAndTheUsersOwnPlace) {
    PartsWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    // The Angle of 120 is the full opening, which leaves 60 degrees on each side: 59 is in and -61
    // is out. Both stand 3 away, well inside the radius of 5, so the angle alone decides.
    CharacterHealth& in = w.Place(Around(59, 3), RoleType::Monster, CharacterTeam::Team2);
    CharacterHealth& out = w.Place(Around(-61, 3), RoleType::Monster, CharacterTeam::Team2);
    CharacterHealth& behind = w.Place({0, 0, -2}, RoleType::Monster, CharacterTeam::Team2);
    // Almost on the user's own place, where the offset is too short to give a useful direction; it
    // still has to count as inside.
    CharacterHealth& onTop = w.Place({0, 0, 0.001f}, RoleType::Monster, CharacterTeam::Team2);
    CharacterHealth& ally = w.Place(Around(10, 2), RoleType::Hero, CharacterTeam::Team1);
    w.Frames(2);
    auto fan = w.Skill("Fan",
                       R"({"type": "SkillAffectFanSpawn", "Angle": 120, "Radius": 5, "AlwaysAffectOnce": true})");
    auto sphere = w.Skill("Sphere", R"({"type": "SkillAffectOverlapAtSpawned", "Radius": 5})");
    // The parts act inside the spawned event: listen on the slot of the pooled instance first.
    for (auto* t : {fan.get(), sphere.get()}) w.Fire(*t, user)->DespawnImmediately(0);
    SkillBase* f = w.Fire(*fan, user);  // warm instance: record, despawn, fire again
    // The pointer is still used after the despawn. The next Fire of this template has to reuse the
    // instance, or the listener added below would hear nothing.
    f->DespawnImmediately(0);
    // Characters by object: a part hands over the first CharacterBase component of the object.
    std::set<const engine::Object*> hit;
    int none = 0;
    // A null character is a signal and not a hit, so it is counted apart and not dereferenced.
    f->Slot(SkillAffectIndex::AffectIndex_1).add([&](CharacterBase* c) {
        if (c) hit.insert(&c->object());
        else ++none;
    });
    w.Fire(*fan, user);
    EXPECT_TRUE(hit.count(&in.object()));
    EXPECT_FALSE(hit.count(&out.object()));
    EXPECT_FALSE(hit.count(&behind.object()));
    EXPECT_TRUE(hit.count(&onTop.object()));
    EXPECT_FALSE(hit.count(&ally.object()));  // allies are never affected
    EXPECT_EQ(none, 1);                       // the "targets collected" call after the sweep

    SkillBase* s = w.Fire(*sphere, user);
    s->DespawnImmediately(0);
    std::set<const engine::Object*> round;
    s->Slot(SkillAffectIndex::AffectIndex_1).add([&](CharacterBase* c) { round.insert(&c->object()); });
    w.Fire(*sphere, user);
    EXPECT_TRUE(round.count(&behind.object()));  // a sphere has no front
    EXPECT_TRUE(round.count(&out.object()));
    EXPECT_FALSE(round.count(&ally.object()));
}

TEST(SkillAffectOverlapAtSpawned, AliveAndTeamSelection) {
    struct Row {
        bool alive, enemy;
        const char* picks;
    };
    const Row rows[] = {{true, true, "living enemy"},
                        {false, true, "dead enemy"},
                        {true, false, "living ally"},
                        {false, false, "dead ally"}};
    // Each row gets a fresh world, so no characters or pooled skills carry over from the row
    // before.
    for (const Row& r : rows) {
        PartsWorld w;
        CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
        CharacterHealth& livingEnemy = w.Place({2, 0, 0}, RoleType::Monster, CharacterTeam::Team2);
        CharacterHealth& deadEnemy = w.Place({-2, 0, 0}, RoleType::Monster, CharacterTeam::Team2);
        CharacterHealth& livingAlly = w.Place({0, 0, 2}, RoleType::Hero, CharacterTeam::Team1);
        CharacterHealth& deadAlly = w.Place({0, 0, -2}, RoleType::Hero, CharacterTeam::Team1);
        // The flag is set by hand, without any damage, so it is what sets these two apart from the
        // living member of the same team.
        deadEnemy.IsAlive = deadAlly.IsAlive = false;
        w.Frames(2);
        auto t = w.Skill("Pick", std::string(R"({"type": "SkillAffectOverlapAtSpawned", "Radius": 4, "Alive": )") +
                                     (r.alive ? "true" : "false") + R"(, "AffectEnemy": )" +
                                     (r.enemy ? "true" : "false") + "}");
        SkillBase* s = w.Fire(*t, user);
        s->DespawnImmediately(0);
        // A vector and not a set: a character reported twice makes the list too long and fails the
        // comparison. Both lists are sorted by address below, so the order of the reports does not
        // count.
        std::vector<const engine::Object*> got;
        s->Slot(SkillAffectIndex::AffectIndex_1).add([&](CharacterBase* c) { got.push_back(&c->object()); });
        w.Fire(*t, user);
        const engine::Object* expected =
            &(r.alive ? (r.enemy ? livingEnemy : livingAlly) : (r.enemy ? deadEnemy : deadAlly)).object();
        // The user is a living member of its own team too.
        std::vector<const engine::Object*> want = {expected};
        if (r.alive && !r.enemy) want.push_back(&user.object());
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << r.picks;
    }
}

TEST(SkillAffectOverlapAtSpawnedInterval, ThreeAffectsOneSecondApart) {
    PartsWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    w.Place({2, 0, 0}, RoleType::Monster, CharacterTeam::Team2);
    w.Frames(2);
    auto t = w.Skill(
        "Pulse",
        R"({"type": "SkillAffectOverlapAtSpawnedInterval", "Radius": 4, "AffectCount": 3, "AffectInterval": 1})");
    SkillBase* s = w.Fire(*t, user);
    std::vector<float> at;
    const float start = w.world->time().time();
    // The affects are expected 1, 2 and 3 s after the spawn, so a listener added to the running
    // skill is early enough and no second Fire is needed.
    s->Slot(SkillAffectIndex::AffectIndex_1).add([&](CharacterBase*) { at.push_back(w.world->time().time() - start); });
    // Runs about two seconds past the third affect, so that a fourth would be caught.
    w.Run(5);
    ASSERT_EQ(at.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], i + 1.0f, 0.07f) << i;  // within a frame or so
}

TEST(SkillAffectDelayed, ADespawnBeforeTheDelayAffectsNobodyAndTheNextLifeWaitsAgain) {
    PartsWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    auto t = w.Skill("Later", R"({"type": "SkillAffectUserAtSpawned", "Delay": true, "DelayTime": 1})");
    SkillBase* s = w.Fire(*t, user);
    int affects = 0;
    // The comparison is made before the addition, so the sum grows by one only when the reported
    // character is the user. The listener outlives the despawn and counts in the next life as
    // well.
    s->Slot(SkillAffectIndex::AffectIndex_1).add([&](CharacterBase* c) { affects += &c->object() == &user.object(); });
    w.Run(0.5f);
    s->DespawnImmediately(0);
    // Ends 1.5 s after the spawn, past the 1 s delay, so a timer that outlived the despawn would
    // show up here.
    w.Run(1);
    EXPECT_EQ(affects, 0);
    // The same address shows that the instance was reused, which the listener from the first life
    // depends on. The new wait is then checked at 0.9 s and at 1.1 s.
    EXPECT_EQ(w.Fire(*t, user), s);
    w.Run(0.9f);
    EXPECT_EQ(affects, 0);
    w.Run(0.2f);
    EXPECT_EQ(affects, 1);
}

TEST(SkillAffectAllEnemyAtSpawned, KillsDuringTheWalkMissNobody) {
    PartsWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    // Places the four at x = -3, -1, 1 and 3 and enters each by hand in the shared list that the
    // last check reads.
    for (int i = 0; i < 4; ++i)
        CharacterManager::EnemySpawn(&w.Place({2.0f * i - 3, 0, 5}, RoleType::Monster, CharacterTeam::Team2));
    auto t = w.Skill(
        "Nova",
        R"({"type": "SkillAffectAllEnemyAtSpawned"}, {"type": "SkillDamage", "Damage": 500, "CauseHit": false})");
    SkillBase* s = w.Fire(*t, user);
    s->DespawnImmediately(0);
    // Takes dead enemies off the list while the part is still going through them. A plain walk by
    // index over the shrinking list would skip some: with the first of four removed, the second
    // moves to index 0 and the step to index 1 lands on the third. Two of the four would be left
    // at the end.
    s->Slot(SkillAffectIndex::AffectIndex_1).add([](CharacterBase* c) {
        if (c && !c->IsAlive()) CharacterManager::EnemyDead(c);  // as the Enemy kind does at death
    });
    w.Fire(*t, user);
    EXPECT_TRUE(CharacterManager::Enemies.empty());
}

TEST(SkillDamage, MeleeReachRemoteAndTruncation) {
    struct Row {
        const char* what;
        float distance;
        bool normal, remote;
        float tableDamage;
        bool damaged;
    };
    // Reach of a melee normal attack: distance - BodyRadius (0.4) <= AttackRange (2) x 1.5.
    const Row rows[] = {{"inside the reach", 3.35f, true, false, 40, true},
                        {"beyond the reach", 3.45f, true, false, 40, false},
                        {"remote at any range", 12, true, true, 40, true},
                        {"a skill at any range", 12, false, false, 40, true}};
    // Solved for the distance, the reach is 2 x 1.5 + 0.4 = 3.4, so 3.35 hits and 3.45 misses. The
    // two rows at 12 show that the limit holds only for a normal attack that is not remote.
    for (const Row& r : rows) {
        PartsWorld w;
        CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
        user.characterAttack->AttackRange = 2;
        CharacterHealth& enemy = w.Place({r.distance, 0, 0}, RoleType::Monster, CharacterTeam::Team2, 1000);
        auto t = w.Skill(
            "Hit",
            R"({"type": "SkillAffectTargetAtSpawned"}, {"type": "SkillDamage", "Damage": 7, "CauseHit": false})");
        auto args = std::make_shared<SkillArgs>();
        // The Damage entry takes the place of the part's own 7. This loop only asks whether damage
        // landed; the amounts are checked after it.
        args->SetArgs(SkillArgsType::Damage, r.tableDamage);
        w.Fire(*t, user, &enemy, args, r.normal, r.remote);
        EXPECT_EQ(enemy.HP < 1000, r.damaged) << r.what;
    }
    PartsWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    CharacterHealth& enemy = w.Place({2, 0, 0}, RoleType::Monster, CharacterTeam::Team2, 100);
    auto t = w.Skill(
        "Cut", R"({"type": "SkillAffectTargetAtSpawned"}, {"type": "SkillDamage", "Damage": 7, "CauseHit": false})");
    auto args = std::make_shared<SkillArgs>();
    args->SetArgs(SkillArgsType::Damage, 12.9f);
    // The enemy goes from 100 to 88 and then, with the part's own 7, to 81. Rounding 12.9 up
    // instead of cutting it would leave 87 here.
    w.Fire(*t, user, &enemy, args);
    EXPECT_EQ(enemy.HP, 88);   // 12.9 deals 12
    w.Fire(*t, user, &enemy);  // no table: the part's own damage
    EXPECT_EQ(enemy.HP, 81);
}

TEST(SkillDamage, StaggerPushesMovableTargetsButNeverDestructibles) {
    struct Row {
        RoleType role;
        bool usingSkill;
        bool staggered, pushed;
    };
    const Row rows[] = {{RoleType::Monster, false, true, true},
                        {RoleType::Monster, true, true, false},
                        {RoleType::DestructiveObject, false, false, false}};
    for (const Row& r : rows) {
        PartsWorld w;
        CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
        // Uses Spawn and not Place, because Place turns the agent off and this target has to be
        // able to move.
        CharacterHealth& target = w.Spawn({3, 0, 0}, r.role, 1000, CharacterTeam::Team2);
        w.Frames(2);
        target.characterSkill->UsingSkill = r.usingSkill;
        // Read after two frames, so that any settling after the spawn is not taken for a push.
        const float x = target.Position().x;
        auto t = w.Skill("Smash", R"({"type": "SkillAffectTargetAtSpawned"}, {"type": "SkillDamage", "Damage": 300})");
        // 300 out of 1000 HP leaves the target well alive, so the state read below is a reaction
        // to the hit and not to a death.
        w.Fire(*t, user, &target);
        w.Frames(2);
        // A target using a skill still reacts; it is only not pushed.
        EXPECT_EQ(target.characterState->CurrentState() == FSM::State::Hited, r.staggered) << static_cast<int>(r.role);
        // The user stands at x = 0 and the target near 3, so a push away from the user raises x.
        // Moves of up to 0.1 do not count as a push.
        EXPECT_EQ(target.Position().x > x + 0.1f, r.pushed) << static_cast<int>(r.role);
    }
}

TEST(SkillCure, PercentageAndNoLeakBetweenLives) {
    // 15 percent of 250 is 37.5, cut to 37. Without the percentage flag the power is the amount
    // itself, so 15.9 is cut to 15 and the 250 plays no part.
    EXPECT_EQ(SkillCure::Amount(15, true, 250), 37);
    EXPECT_EQ(SkillCure::Amount(15.9f, false, 250), 15);
    PartsWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1, 250);
    auto t = w.Skill("Heal", R"({"type": "SkillAffectUserAtSpawned"}, {"type": "SkillCure", "CurePower": 10})");
    // Low enough that both cures, 50 and then 25, end below the 250 the user started with and show
    // in full.
    user.HP = 100;
    auto args = std::make_shared<SkillArgs>();
    // The cure reads its power from the Damage entry too, here 20 percent in place of the
    // template's 10.
    args->SetArgs(SkillArgsType::Damage, 20);
    // Despawned at once, so that the next Fire can get the same instance, along with anything the
    // part might have kept from this table.
    w.Fire(*t, user, nullptr, args)->DespawnImmediately(0);
    EXPECT_EQ(user.HP, 150);  // 20 % of 250
    w.Fire(*t, user);
    EXPECT_EQ(user.HP, 175);  // the template's 10 % again, not the last table's 20 %
}

TEST(SkillRevive, TurnsADeadEnemyIntoAnAlly) {
    PartsWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    CharacterHealth& enemy = w.Place({2, 0, 0}, RoleType::Monster, CharacterTeam::Team2, 80);
    CharacterHealth& living = w.Place({-2, 0, 0}, RoleType::Monster, CharacterTeam::Team2, 80);
    w.Frames(2);
    // 500 is far more than the 80 HP, so the enemy dies through the normal damage path and the 80
    // read later has to come from the revival.
    enemy.Hurt(nullptr, 500, false, false);
    // Below its full 80, so a revival that also reached the living enemy would show as a change in
    // HP.
    living.HP = 30;
    auto t = w.Skill(
        "Raise", R"({"type": "SkillAffectOverlapAtSpawned", "Radius": 4, "Alive": false}, {"type": "SkillRevive"})");
    w.Fire(*t, user);
    EXPECT_TRUE(enemy.IsAlive);
    EXPECT_EQ(enemy.HP, 80);
    // The revived character joins the team of the user who fired the skill, and its object name
    // changes as well.
    EXPECT_EQ(enemy.Team, CharacterTeam::Team1);
    EXPECT_EQ(enemy.object().name(), "Fighterrevive");
    EXPECT_EQ(living.HP, 30);
    EXPECT_EQ(living.Team, CharacterTeam::Team2);
}

TEST(SkillChangeAnimationSpeed, TheSpeedComesBackWhenTheSkillGoesEarly) {
    PartsWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    CharacterHealth& a = w.Place({2, 0, 0}, RoleType::Monster, CharacterTeam::Team2);
    CharacterHealth& b = w.Place({-2, 0, 0}, RoleType::Monster, CharacterTeam::Team2);
    // The checks fall about 0.5 s and 0.7 s after the spawn and one frame later, well before the
    // ChangeTime of 3 s. A speed back at 1 can therefore only come from the takeover or the
    // despawn, not from the time running out.
    auto t = w.Skill(
        "Freeze",
        R"({"type": "SkillAffectTargetAtSpawned"}, {"type": "SkillChangeAnimationSpeed", "ChangeTime": 3, "Speed": 0})");
    SkillBase* s = w.Fire(*t, user, &a);
    w.Run(0.5f);
    EXPECT_EQ(a.characterState->Anim()->speed(), 0.0f);
    // Goes straight to the slot, past the targeting part, so that the same life of the skill gets
    // a second target. The part holds one target at a time.
    s->Affect(SkillAffectIndex::AffectIndex_1, &b);  // taken over: a gets its speed back
    w.Run(0.2f);
    EXPECT_EQ(a.characterState->Anim()->speed(), 1.0f);
    EXPECT_EQ(b.characterState->Anim()->speed(), 0.0f);
    s->DespawnImmediately(0);  // gone early: b too
    w.Frames(1);
    EXPECT_EQ(b.characterState->Anim()->speed(), 1.0f);
}

}  // namespace
}  // namespace Game::testing
