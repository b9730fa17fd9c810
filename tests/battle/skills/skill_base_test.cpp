/*
 * Spawns skills through SkillBase::SpawnSkill in a small world and checks where they appear, whom
 * they affect, which contacts they report and how they return to the pool. SkillWorld writes a
 * template as JSON, loads it and builds the SkillInfo for the spawn. The pool hands the same
 * instance out again, so several tests keep a pointer past a despawn and compare it with the next
 * spawn. Time passes only in Frames and Run, and a delayed return stays pending until then. The
 * routing test also swaps the installed LevelServices and must put the previous one back before
 * its own level goes out of scope.
 */
#include "battle/skills/skill_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/skills/skill_fadeout.h"
#include "battle/skills/skill_indictor.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

using Pos = SkillSpawnPosition;
using Rot = SkillSpawnRotation;

struct SkillWorld : CharacterWorld {
    // A skill template with the given placement rules (and a fade-out when asked).
    std::shared_ptr<engine::Template> Skill(const std::string& name, Pos pos, Rot rot, const std::string& extra = "") {
        // The extra text is pasted straight after the SkillBase component and inside the
        // components array. It therefore has to begin with a comma when it adds another component.
        test::write_file(dir / ("resources/Skill/" + name + ".template.json"),
                         R"({"name": ")" + name + R"(", "components": [{"type": "SkillBase", "SpawnPostion": ")" +
                             PosName(pos) + R"(", "SpawnRotation": ")" + RotName(rot) + "\"}" + extra + "]}");
        return world->resources().load_or_throw<engine::Template>("Skill/" + name);
    }
    static std::string PosName(Pos p) {
        // The enum value is the index, so the names must stand in the order of SkillSpawnPosition.
        // There is no bounds check: a new enum value needs its entry here too.
        const char* n[] = {"MountPoint", "User", "Target", "Given"};
        return n[static_cast<int>(p)];
    }
    static std::string RotName(Rot r) {
        // Indexed by SkillSpawnRotation, whose order differs from the positions: here LookAtTarget
        // comes first and MountPoint third.
        const char* n[] = {"LookAtTarget", "User", "MountPoint", "Given"};
        return n[static_cast<int>(r)];
    }
    SkillInfo Info(CharacterHealth* user, CharacterHealth* target) {
        // The position (1, 2, 3) and the yaw of 30 degrees are what the Given rules use. Without a
        // user the mount point is null as well, so such a call suits only templates that place and
        // turn by Given.
        return SkillInfo({1, 2, 3}, engine::Quaternion::euler({0, 30, 0}), user ? &user->transform() : nullptr, user,
                         target, false, nullptr, 8, false);
    }
};

TEST(SkillBase, PlacementAndRotation) {
    SkillWorld w;
    CharacterHealth& user = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& high = w.Spawn({0, 0, 10}, RoleType::Monster);
    CharacterHealth& low = w.Spawn({10, 0, 0}, RoleType::Monster);
    // Off the mesh, so that they stand where they are put.
    for (CharacterHealth* c : {&user, &high, &low}) c->characterMove->DisableAgent();
    user.transform().set_position({0, 0, 0});
    user.transform().set_rotation(engine::Quaternion::euler({0, 90, 0}));  // facing +x
    high.transform().set_position({0, 3, 10});
    low.transform().set_position({10, -4, 0});
    struct Row {
        const char* what;
        Pos pos;
        Rot rot;
        CharacterHealth* target;
        engine::Vector3 at;
        engine::Vector3 forward;
    };
    // With the user facing +x, 7 ahead is (7, 0, 0), and the given yaw of 30 degrees is (sin 30,
    // 0, cos 30) = (0.5, 0, 0.866). The lower target at y -4 yields (10, -3, 0) / 10.44 = (0.958,
    // -0.287, 0), one unit less drop than the line to its root. The mount point row yields (0, 3,
    // 10) / 10.44, while LookAtTarget from the user stays level for the same higher target.
    const Row rows[] = {
        {"no target: 7 ahead at the user's height", Pos::Target, Rot::User, nullptr, {7, 0, 0}, {1, 0, 0}},
        {"at the target", Pos::Target, Rot::Given, &high, {0, 3, 10}, {0.5f, 0, 0.866f}},
        {"a higher target is aimed at level", Pos::User, Rot::LookAtTarget, &high, {0, 0, 0}, {0, 0, 1}},
        {"a lower target is aimed at downward", Pos::User, Rot::LookAtTarget, &low, {0, 0, 0}, {0.958f, -0.287f, 0}},
        {"no target: along the user", Pos::Given, Rot::LookAtTarget, nullptr, {1, 2, 3}, {1, 0, 0}},
        {"mount point toward the target, raised",
         Pos::MountPoint,
         Rot::MountPoint,
         &high,
         {0, 0, 0},
         {0, 0.287f, 0.958f}},
        {"mount point without a target: its forward", Pos::MountPoint, Rot::MountPoint, nullptr, {0, 0, 0}, {1, 0, 0}},
    };
    int n = 0;
    for (const Row& r : rows) {
        // Each row writes a template under its own name, Place0 to Place6, so no row can pick up
        // the placement rules of another.
        auto t = w.Skill("Place" + std::to_string(n++), r.pos, r.rot);
        SkillBase* s = SkillBase::SpawnSkill(*t, w.Info(&user, r.target));
        ASSERT_NE(s, nullptr) << r.what;
        const engine::Vector3 p = s->transform().position(), f = s->transform().forward();
        EXPECT_NEAR(engine::distance(p, r.at), 0, 1e-3f) << r.what << ": " << p.x << " " << p.y << " " << p.z;
        // The tolerance is wider than for the position because the expected directions are rounded
        // to three decimals.
        EXPECT_NEAR(engine::distance(f, r.forward), 0, 2e-3f) << r.what << ": " << f.x << " " << f.y << " " << f.z;
        EXPECT_EQ(s->transform().local_scale().x, 1) << r.what;
    }
}

TEST(SkillBase, TargetsOfTheSpawnedEventDoNotCountLater) {
    SkillWorld w;
    CharacterHealth& user = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& enemy = w.Spawn({2, 0, 0}, RoleType::Monster);
    auto t = w.Skill("Burst", Pos::User, Rot::User);
    SkillBase* first = SkillBase::SpawnSkill(*t, w.Info(&user, nullptr));
    ASSERT_NE(first, nullptr);
    std::size_t seen = 0;
    // An empty handler, because an affect on a slot without handlers would be logged as null.
    first->Slot(SkillAffectIndex::AffectIndex_1).add([](CharacterBase*) {});
    // Subscribed after the first spawn, so it runs for the first time when the instance is spawned
    // again below. Capturing first is sound only because the pool hands back that same instance.
    first->doSkillSpawned.add([&] {
        first->Affect(SkillAffectIndex::AffectIndex_1, &enemy);
        seen = first->skillInfo.AffectTargets.size();
    });
    first->DespawnImmediately(0);
    SkillBase* again = SkillBase::SpawnSkill(*t, w.Info(&user, nullptr));
    EXPECT_EQ(again, first);  // the pool's instance, subscriptions kept
    // Inside the event the enemy was on the list, yet the list is empty once SpawnSkill returns.
    // The targets are thus cleared after doSkillSpawned, and a handler that needs them must read
    // them during the event.
    EXPECT_EQ(seen, 1u);
    EXPECT_TRUE(again->skillInfo.AffectTargets.empty());
}

TEST(SkillBase, AnAffectWithoutHandlersIsLoggedAndRecorded) {
    SkillWorld w;
    CharacterHealth& enemy = w.Spawn({2, 0, 0}, RoleType::Monster);
    SkillBase* s = SkillBase::SpawnSkill(*w.Skill("Empty", Pos::Given, Rot::Given), w.Info(nullptr, nullptr));
    engine::CapturingLogSink log;
    // Declared after the sink it points to, so it is destroyed first and the capture ends while
    // the sink still exists. It also starts after the spawn, so only messages from the affects are
    // counted.
    engine::ScopedLogSink scope(log);
    s->Affect(SkillAffectIndex::AffectIndex_3, &enemy);
    EXPECT_EQ(log.count("AffectIndex_3 Affect is null"), 1u);
    EXPECT_EQ(s->skillInfo.AffectTargets.size(), 1u);
    int calls = 0;
    // A call with a character adds 1 and a call with null adds 10, so a total of 10 means exactly
    // one call, made with null.
    s->Slot(SkillAffectIndex::AffectIndex_3).add([&](CharacterBase* c) { calls += c ? 1 : 10; });
    s->Affect(SkillAffectIndex::AffectIndex_3, nullptr);  // "targets collected": no character
    EXPECT_EQ(calls, 10);
    // Still the one enemy from before: a null affect reaches the handlers but adds nothing to the
    // list of targets.
    EXPECT_EQ(s->skillInfo.AffectTargets.size(), 1u);
}

// Layers the fixture's level answers.
struct LayeredLevel : RecordingLevel {
    // The four numbers differ, so a contact's layer alone selects the branch. The test sets the
    // same numbers by hand with set_layer, and both places must change together.
    int CharacterLayer() const override { return 8; }
    int HitAbleLayer() const override { return 9; }
    int GroundLayer() const override { return 10; }
    int DestructiveObjectLayer() const override { return 12; }
};

TEST(SkillBase, TriggerRouting) {
    SkillWorld w;
    LayeredLevel layers;
    LevelServices* previous = LevelServices::Install(&layers);
    CharacterHealth& user = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& enemy = w.Spawn({2, 0, 0}, RoleType::Monster, 100, CharacterTeam::Team2);
    CharacterHealth& ally = w.Spawn({4, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& dead = w.Spawn({6, 0, 0}, RoleType::Monster, 100, CharacterTeam::Team2);
    // 1000 damage against 100 HP, so this character is dead before the skill touches it.
    dead.Hurt(nullptr, 1000, false, false);
    SkillBase* s = SkillBase::SpawnSkill(*w.Skill("Touch", Pos::Given, Rot::Given), w.Info(&user, nullptr));
    std::vector<std::string> raised;
    s->doSkillTriggerEnterCharacter.add([&](CharacterBase* c) { raised.push_back("character " + c->name()); });
    s->doSkillTriggerEnterWall.add([&](engine::Collider&) { raised.push_back("wall"); });
    // Changes the layer of the character's object and then returns its collider. As this happens
    // while the argument is evaluated, the new layer is in place when RouteTrigger reads it.
    auto collider = [&](CharacterHealth& c, int layer) -> engine::Collider& {
        c.object().set_layer(layer);
        return *c.get_component<engine::Collider>();
    };
    engine::Object& wall = w.world->create_object("Wall");
    auto& wallCollider = wall.add_component<engine::BoxCollider>();
    wall.set_layer(9);
    s->RouteTrigger(collider(enemy, 8));
    s->RouteTrigger(collider(enemy, 12));  // destructible objects' layer too
    s->RouteTrigger(collider(ally, 8));    // same team: nothing
    s->RouteTrigger(collider(dead, 8));    // dead: nothing
    s->RouteTrigger(wallCollider);
    wall.set_layer(10);
    s->RouteTrigger(wallCollider);  // ground: nobody listens, nothing
    wall.set_layer(3);
    s->RouteTrigger(wallCollider);  // other layers: nothing
    // Seven contacts leave three entries, in the order they were routed. The ally, the dead
    // monster, the ground and layer 3 add nothing.
    const std::vector<std::string> expected = {"character Fighter", "character Fighter", "wall"};
    EXPECT_EQ(raised, expected);
    LevelServices::Install(previous);
}

TEST(SkillIndictor, MarkersByShape) {
    SkillWorld w;
    engine::Transform* circle = SkillIndictor::ShowIndictor(SkillIndictorType::Circle, 5, {1, 0, 1}, 1);
    ASSERT_NE(circle, nullptr);
    // A circle is scaled by its diameter, so a radius of 5 gives 10. A line takes its length
    // directly as its z scale, 3 for 3.
    EXPECT_EQ(circle->local_scale().x, 10);
    engine::Transform* line = SkillIndictor::ShowIndictor(SkillIndictorType::Line, 3, {0, 0, 0}, 1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->local_scale().z, 3);
    EXPECT_EQ(SkillIndictor::ShowIndictor(SkillIndictorType::Fan, 5, {}, 1), nullptr);
    EXPECT_EQ(SkillIndictor::ShowIndictor(SkillIndictorType::None, 5, {}, 1), nullptr);
    engine::Pool& effects = w.world->pools().get("Effect");
    // Only the circle and the line are out: the Fan and None calls return null and take nothing
    // from the pool.
    EXPECT_EQ(effects.spawned_count(), 2u);
    w.Run(1.1f);
    EXPECT_EQ(effects.spawned_count(), 0u);
}

TEST(SkillFadeout, RepeatedDespawnsReturnOnceAndNeverCutTheNextLifeShort) {
    SkillWorld w;
    test::write_file(
        w.dir / "resources/Skill/Fading.template.json",
        R"({"name": "Fading", "components": [{"type": "SkillBase", "SpawnPostion": "Given", "SpawnRotation": "Given"},
                         {"type": "SkillFadeout", "despawnAfterFade": true, "despawnDelay": 0.5, "objectToDisable": ["Glow"]}],
                         "children": [{"name": "Glow"}]})");
    auto t = w.world->resources().load_or_throw<engine::Template>("Skill/Fading");
    engine::Pool& pool = w.world->pools().get("Skill");
    SkillBase* s = SkillBase::SpawnSkill(*t, w.Info(nullptr, nullptr));
    ASSERT_NE(s, nullptr);
    engine::Object* glow = s->object().find("Glow");
    // The first return falls due at 0.5 s. The second, asked for at 0.2 s, falls due at 0.7 s. The
    // pool is checked at 0.55 s, then the instance is reissued and runs to 0.85 s, past the second
    // due time, and must still be out.
    s->Despawn();
    EXPECT_FALSE(glow->active_self());
    w.Run(0.2f);
    s->Despawn();  // again while fading: a second delayed return
    w.Run(0.35f);
    EXPECT_EQ(pool.spawned_count(), 0u);  // the first one returned it
    SkillBase* next = SkillBase::SpawnSkill(*t, w.Info(nullptr, nullptr));
    // The same instance is essential here, since only then could the leftover return hit the new
    // life.
    EXPECT_EQ(next, s);
    EXPECT_TRUE(glow->active_self());  // restored for the new life
    w.Run(0.3f);                       // the second return would have been due now
    EXPECT_EQ(pool.spawned_count(), 1u);
}

TEST(SkillBase, TenThousandSpawnsKeepThePoolSmall) {
    SkillWorld w;
    auto t = w.Skill("Bullet", Pos::Given, Rot::Given);
    engine::Pool& pool = w.world->pools().get("Skill");
    for (int i = 0; i < 10000; ++i) {
        SkillBase* s = SkillBase::SpawnSkill(*t, w.Info(nullptr, nullptr));
        ASSERT_NE(s, nullptr);
        if (i % 3 == 0) s->DespawnImmediately(0);
        else s->DespawnImmediately(0.05f);
        // 0.05 s is about three frames at 60 fps. With six or seven delayed returns for every ten
        // spawns, roughly 20 to 28 instances are out at a time, which is where the limit of 32
        // comes from.
        if (i % 10 == 0) w.Frames(1);
    }
    // Lets the last delayed returns fall due, so nothing may be left in use.
    w.Run(0.2f);
    EXPECT_EQ(pool.spawned_count(), 0u);
    // At most the instances out during one frame's delayed returns (10 spawns a
    // frame, two in three held for 0.05 s), not one per spawn.
    EXPECT_LE(pool.available_count(), 32u);
}

}  // namespace
}  // namespace Game::testing
