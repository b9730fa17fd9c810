// The beam handlers and the Laser.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_obstacle.h"
#include "battle/skills/skill_ray_handlers.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/effect_renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// The fixture's level with the character layer of the test template (0).
struct LayerLevel : LevelServices {
    // Keeps only a reference, so the wrapped level must outlive this object. GameStarted, Resource
    // and HUDRoot pass through to it, while the layer numbers are answered here.
    explicit LayerLevel(RecordingLevel& inner) : inner_(inner) {}
    bool GameStarted() const override { return inner_.GameStarted(); }
    int CharacterLayer() const override { return 0; }
    int HitAbleLayer() const override { return 9; }
    int GroundLayer() const override { return 10; }
    int DestructiveObjectLayer() const override { return 12; }
    const engine::Template* Resource(SceneTemplate which) const override { return inner_.Resource(which); }
    engine::Transform* HUDRoot() const override { return inner_.HUDRoot(); }

private:
    RecordingLevel& inner_;
};

struct BeamWorld : CharacterWorld {
    // The JSON files have to be on disk before load_or_throw reads Skill/Beam. Spark is written as
    // well because the beam names it as its HitEffect, which is taken from the pool when the beam
    // spawns.
    BeamWorld() {
        test::write_file(dir / "resources/Skill/Spark.template.json",
                         R"({"name": "Spark", "components": [{"type": "AutoDespawnEffect"}]})");
        test::write_file(dir / "resources/Skill/Beam.template.json", R"({"name": "Beam", "components": [
            {"type": "SkillBase", "SpawnPostion": "MountPoint", "SpawnRotation": "User", "UseHitEffect": true, "HitEffect": "Skill/Spark"},
            {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 0]]},
            {"type": "Laser", "LineRenderers": [""]},
            {"type": "SkillAffectRayCastAtSpawn", "Interval": 0.25},
            {"type": "SkillDamage", "Damage": 10, "CauseHit": false}]})");
        beam = world->resources().load_or_throw<engine::Template>("Skill/Beam");
    }
    CharacterHealth& Place(engine::Vector3 at, RoleType role, CharacterTeam team) {
        CharacterHealth& h = Spawn(at, role, 1000, team);
        // The agent goes off before the position is set, so the navigation mesh can't move the
        // character away from the exact spot the beam checks rely on.
        h.characterMove->DisableAgent();
        h.transform().set_position(at);
        return h;
    }
    SkillBase* Fire(CharacterHealth& user) {
        // The user's own transform is passed as the mount point, so the beam starts at the user's
        // feet and points along the user's forward. No target is given.
        return SkillBase::SpawnSkill(*beam,
                                     SkillInfo({}, {}, &user.transform(), &user, nullptr, false, nullptr, 0, false));
    }
    std::shared_ptr<engine::Template> beam;
};

TEST(SkillAffectRayCastAtSpawn, AnOpenBeamReachesAHundredAhead) {
    BeamWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    // A yaw of 90 degrees turns forward from +z to +x, so with nothing in the way the far end of
    // the line lies at x = 100.
    user.transform().set_rotation(engine::Quaternion::euler({0, 90, 0}));
    SkillBase* s = w.Fire(user);
    w.Frames(3);
    const auto* line = s->get_component<engine::LineRenderer>();
    ASSERT_EQ(line->positions.size(), 2u);
    EXPECT_NEAR(line->positions[1].x, 100, 1e-3f);
}

TEST(SkillAffectRayCastAtSpawn, AffectsTheEnemyItHitsEveryIntervalAndReturnsItsEffect) {
    BeamWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    CharacterHealth& enemy = w.Place({0, 0, 6}, RoleType::Monster, CharacterTeam::Team2);
    w.Frames(2);
    engine::Pool& effects = w.world->pools().get("Effect");
    // The mount point is the user's root: raise the beam to body height.
    engine::Object& hand = w.world->create_object("Hand", &user.transform());
    hand.transform().set_local_position({0, 1, 0});
    // Spawned by hand instead of through Fire, because the mount point has to be the raised hand
    // and not the user's root.
    SkillBase* s = SkillBase::SpawnSkill(
        *w.beam, SkillInfo({}, {}, &hand.transform(), &user, nullptr, false, nullptr, 0, false));
    // Counted before a frame runs, so the effect must leave the pool during the spawn itself and
    // not at the first hit.
    EXPECT_EQ(effects.spawned_count(), 1u);  // the hit effect, kept hidden
    // An affect when the beam's timer passes 0.25 s: every 16th frame at 60 fps.
    w.Frames(16 * 4 + 2);
    // The 66 frames hold four affects, at frames 16, 32, 48 and 64. The fifth would come at frame
    // 80, so the enemy has lost 4 * 10 HP.
    EXPECT_EQ(enemy.HP, 1000 - 4 * 10);
    EXPECT_NEAR(s->get_component<engine::LineRenderer>()->positions[1].z, 6 - 0.4f, 0.05f);  // ends on the enemy
    // With a delay of 0 the beam and its effect go back within this call, so no frame is needed
    // before the checks. The pool keeps the instance, which is why s can still be read.
    s->DespawnImmediately(0);
    EXPECT_EQ(effects.spawned_count(), 0u);
    EXPECT_EQ(s->get_component<engine::LineRenderer>()->positions[1].z, 0);  // the laser is reset
}

TEST(Pools, ALifeNumberTellsAReissuedInstance) {
    BeamWorld w;
    auto spark = w.world->resources().load_or_throw<engine::Template>("Skill/Spark");
    engine::Pools& pools = w.world->pools();
    engine::Object& fx = pools.get("Effect").spawn(*spark).object();
    // The number has to be taken while the effect is out. After a reissue the address is the same,
    // so only a changed life number tells a holder that the instance is no longer its own.
    const std::uint32_t mine = pools.life_of(fx);
    pools.despawn(fx);
    engine::Object& again = pools.get("Effect").spawn(*spark).object();
    EXPECT_EQ(&again, &fx);  // the same object, handed to someone else
    EXPECT_NE(pools.life_of(again), mine);
    // An object created directly in the world didn't come from a pool and has life number 0, which
    // sets it apart from pooled ones.
    engine::Object& other = w.world->create_object("Loose");
    EXPECT_EQ(pools.life_of(other), 0u);
}

}  // namespace
}  // namespace Game::testing

namespace Game::testing {
namespace {

TEST(SkillBase, TenThousandBulletsThatHitKeepTheSkillPoolSteady) {
    BeamWorld w;
    CharacterHealth& user = w.Place({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    CharacterHealth& enemy = w.Place({0, 0, 5}, RoleType::Monster, CharacterTeam::Team2);
    // The bullets deal 30,000 damage in total. The enemy must survive all of it, since a dead
    // character is ignored by the trigger routing and the sum would stop short.
    enemy.HP = enemy.MaxHP = 100000000;
    // The fixture's characters are on layer 0. With this level installed, RouteTrigger takes the
    // enemy's collider for a character, so the bullets count as hits.
    LayerLevel layers(*w.level);
    LevelServices* previous = LevelServices::Install(&layers);
    test::write_file(w.dir / "resources/Skill/Bullet.template.json", R"({"name": "Bullet", "components": [
        {"type": "SkillBase", "SpawnPostion": "User", "SpawnRotation": "User"},
        {"type": "SkillAffectTrigger", "DespawnWhenHit": true}, {"type": "SkillDamage", "Damage": 3, "CauseHit": false},
        {"type": "SkillAutoDespawn", "DelayTime": 2}]})");
    auto bullet = w.world->resources().load_or_throw<engine::Template>("Skill/Bullet");
    engine::Collider& body = *enemy.get_component<engine::Collider>();
    engine::Pool& pool = w.world->pools().get("Skill");
    std::size_t peak = 0;
    for (int i = 0; i < 10000; ++i) {
        SkillBase* s = SkillBase::SpawnSkill(
            *bullet, SkillInfo({}, {}, &user.transform(), &user, nullptr, false, nullptr, 0, false));
        ASSERT_NE(s, nullptr);
        // A return asked for this life that comes due in a later one must do nothing.
        if (i % 7 == 0) s->DespawnImmediately(0.05f);
        // The contact is handed over directly, so the hit doesn't depend on physics or on the
        // bullet's flight. Every seventh bullet still has its 0.05 s return pending at this point,
        // and the instance is reissued before that falls due.
        s->RouteTrigger(body);  // the hit: damage, then back to the pool
        // Instances in use plus instances waiting give the size of the pool. A return that was
        // lost or made twice would show up here as growth.
        peak = std::max(peak, pool.spawned_count() + pool.available_count());
        if (i % 50 == 0) w.Frames(1);
    }
    // Exactly 3 per bullet: a hit that was skipped, or counted again after a reissue, would change
    // the sum.
    EXPECT_EQ(enemy.HP, 100000000 - 3 * 10000);
    EXPECT_EQ(pool.spawned_count(), 0u);
    EXPECT_LE(peak, 2u);  // one instance in use, perhaps one more for the frame
    LevelServices::Install(previous);
}

}  // namespace
}  // namespace Game::testing

namespace Game::testing {
namespace {

TEST(SkillCreateObstacle, PushesEnemiesOutAndCountsTheUsersHeroes) {
    BeamWorld w;
    LayerLevel layers(*w.level);
    LevelServices* previous = LevelServices::Install(&layers);
    CharacterHealth& user = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    // About 0.85 from the user (the root of 0.64 + 0.09), well inside the inner sphere of radius
    // 2, so the enemy has to be moved. Spawn leaves the agents of both characters on, unlike
    // Place.
    CharacterHealth& enemy = w.Spawn({0.8f, 0, 0.3f}, RoleType::Monster, 100, CharacterTeam::Team2);
    w.Frames(2);
    test::write_file(w.dir / "resources/Skill/Wall.template.json", R"({"name": "Wall", "components": [
        {"type": "SkillBase", "SpawnPostion": "User", "SpawnRotation": "User"},
        {"type": "NavMeshAgent", "radius": 3, "height": 2},
        {"type": "CapsuleCollider", "radius": 3, "height": 2},
        {"type": "SkillAffectUserAtSpawned"},
        {"type": "SkillCreateObstacle", "Lerp": true, "LerpSpeed": 1}]})");
    auto wall = w.world->resources().load_or_throw<engine::Template>("Skill/Wall");
    SkillBase* s = SkillBase::SpawnSkill(
        *wall, SkillInfo({}, {}, &user.transform(), &user, nullptr, false, nullptr, 0, false));
    ASSERT_NE(s, nullptr);
    auto* obstacle = s->get_component<SkillCreateObstacle>();
    // No frame has run yet. The affect on the user is raised during the spawn, and that is what
    // starts the obstacle.
    EXPECT_TRUE(obstacle->started);
    EXPECT_TRUE(s->get_component<engine::CapsuleCollider>()->is_trigger());
    EXPECT_EQ(s->get_component<engine::NavMeshAgent>()->avoidance_priority(), 0);
    w.Run(0.5f);
    EXPECT_EQ(obstacle->heroCount, 1);  // the user stands inside
    // The distance is measured from the wall's centre, which is the user's position because the
    // template spawns at User. The limit of 1.9 leaves 0.1 of play below the edge at 3 - 1 = 2.
    const float out = engine::distance(enemy.Position(), s->transform().position());
    EXPECT_GE(out, 1.9f);  // pushed to the edge of the inner sphere (radius - 1)
    LevelServices::Install(previous);
}

}  // namespace
}  // namespace Game::testing
