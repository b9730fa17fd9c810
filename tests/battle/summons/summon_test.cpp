// Combat units placed by skills: the life count and its pause, the turret's
// rate from the skill, the tower's beam arguments, links and the three-tower
// limit, the mine's team test, the robot's run and explosion, the drone's
// target draw, and the set-up by the skill part that creates the unit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/weapon.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_info.h"
#include "battle/summons/auto_attack_robot.h"
#include "battle/summons/auto_gun.h"
#include "battle/summons/electrial_tower.h"
#include "battle/summons/mine.h"
#include "battle/summons/uav.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// A unit template: the character parts a summon needs, its own component and a weapon or an explosion.
std::string Unit(const std::string& name, const std::string& unit, const std::string& extra) {
    // The two texts are joined as they are, so unit must end with a comma. It may be a complete
    // component, with extra as the next one, or stop halfway through a component that extra
    // completes, as the robot does. FP is a child of Body, so a fire point at Body/FP turns with
    // the body.
    return R"({"name": ")" + name + R"(", "tag": "Character", "components": [
        {"type": "NavMeshAgent", "radius": 0.4, "height": 1.2},
        {"type": "CapsuleCollider", "radius": 0.4, "height": 1.2, "center": [0, 0.6, 0]},
        {"type": "CharacterHealth", "HP": 500, "MaxHP": 500, "RoleType": "Hero", "Team": "Team1"},
        {"type": "CharacterAttack", "EnemyLockRange": 10, "AttackRange": 6},
        {"type": "CharacterMove", "RunSpeed": 4},
        {"type": "CharacterRenderer", "renderers": ["Body"]},
        )" +
           unit + extra + R"(],
      "children": [{"name": "Body", "position": [0, 0.6, 0], "components": [{"type": "MeshRenderer", "mesh": "cube"}], "children": [{"name": "FP", "position": [0, 0, 0.5]}]},
                   {"name": "Shadow"}]})";
}

struct SummonWorld : CharacterWorld {
    SummonWorld() {
        auto write = [this](const std::string& path, const std::string& text) {
            test::write_file(dir / ("resources/" + path + ".template.json"), text);
        };
        // Shots return to the pool after 0.2 s, so a test counts them through the weapon's
        // ShotsFired and not by looking for live ones.
        write("Skill/Shot", R"({"name": "Shot", "components": [{"type": "SkillBase", "SpawnPostion": "MountPoint",
                                "SpawnRotation": "MountPoint"}, {"type": "Move"},
                                {"type": "SkillAutoDespawn", "DelayTime": 0.2}]})");
        write("Skill/Beam", R"({"name": "Beam", "components": [{"type": "SkillBase", "SpawnPostion": "MountPoint",
                                "SpawnRotation": "MountPoint"}]})");
        // An explosion stays out for 0.5 s. Tests that count or search for it must do so within
        // that time.
        write("Skill/Boom", R"({"name": "Boom", "components": [{"type": "SkillBase", "SpawnPostion": "Given",
                                "SpawnRotation": "Given"}, {"type": "SkillAutoDespawn", "DelayTime": 0.5}]})");
        write("Unit/Gun", Unit("Gun", R"({"type": "AutoGun", "RotateBody": "Body", "DestroyTime": 3},)",
                               R"({"type": "BulletWeapon", "Bullet": "Skill/Shot", "FirePoints": ["Body/FP"]})"));
        write("Unit/Drone", Unit("Drone", R"({"type": "UAV", "UVATr": "Body"},)",
                                 R"({"type": "BulletWeapon", "Bullet": "Skill/Shot", "FirePoints": ["Body/FP"]})"));
        write("Unit/Tower", Unit("Tower", R"({"type": "ElectrialTower", "Raduis": 6, "DestroyTime": 30},)",
                                 R"({"type": "ProjectileWeapon", "Bullet": "Skill/Beam", "FirePoints": ["Body/FP"]})"));
        // The robot has no weapon. Its component is opened in the first text and closed in the
        // second, where the weapon of the other units would be.
        write("Unit/Robot", Unit("Robot", R"({"type": "AutoAttackRobot", "Explosion": "Skill/Boom",)",
                                 R"("ExplosionTriggerRange": 1.5, "DestroyTime": 20})"));
        // The mine isn't built by Unit and has no character parts: a trigger sphere of radius 0.8
        // and its own component are enough.
        write("Unit/Mine", R"({"name": "Mine", "components": [
            {"type": "SphereCollider", "trigger": true, "radius": 0.8},
            {"type": "Mine", "ExposionSkill": "Skill/Boom", "DestroyTime": 5}]})");
        // The summoner of every unit placed below, on Team1 and 10 units behind the origin where
        // most tests put their units.
        owner = &Spawn({0, 0, -10}, RoleType::Hero, 100, CharacterTeam::Team1);
    }
    // A unit placed as its skill places it: set up with the owner and the arguments, then started.
    template <class T>
    T& Place(const std::string& name, engine::Vector3 at, const SkillArgs* args) {
        auto t = world->resources().load_or_throw<engine::Template>("Unit/" + name);
        engine::InstantiateOptions o;
        o.position = at;
        engine::Object& obj = world->instantiate(*t, o);
        T* unit = obj.get_component<T>();
        EXPECT_NE(unit, nullptr);
        // Called before a frame can run, so the unit starts with its owner and arguments already
        // set. The arguments may be null, as the robot and the drone show.
        unit->Summon(owner, args);
        return *unit;
    }
    static SkillArgs Args(std::initializer_list<std::pair<SkillArgsType, float>> values) {
        SkillArgs a;
        for (auto [k, v] : values) a.SetArgs(k, v);
        return a;
    }
    // A character as the level makes one: tagged, so that a mine tells it from other colliders.
    CharacterHealth& Walker(engine::Vector3 at, RoleType role, CharacterTeam team) {
        CharacterHealth& h = Spawn(at, role, 100, team);
        // The tag is set before a frame runs, so the mine already finds it at the first contact.
        h.object().set_tag("Character");
        return h;
    }
    CharacterHealth* owner = nullptr;
};

// The cast isn't checked, so this works only for a gun whose weapon is a BulletWeapon, as in the
// Gun template.
int Shots(const AutoGun& gun) { return static_cast<const BulletWeapon*>(gun.weapon.get())->ShotsFired; }

TEST(SkillCallCharacter, TurretLivesItsRunningTimeAndAPauseFreezesIt) {
    SummonWorld w;
    w.Spawn({0, 0, 4}, RoleType::Monster);
    const SkillArgs args = SummonWorld::Args({{SkillArgsType::ContinueTime, 10}, {SkillArgsType::Interval, 4}});
    AutoGun& gun = w.Place<AutoGun>("Gun", {0, 0, 0}, &args);
    // Taken while the turret surely exists. The reference gun must not be read once this handle
    // can be false.
    engine::Handle<engine::Object> body(&gun.object());
    // The template says Hero, so the role has been changed by the time Summon returns.
    EXPECT_EQ(gun.characterHealth->RoleType, RoleType::SubWeapon);
    w.Run(4);
    EXPECT_FLOAT_EQ(gun.DestroyTime, 10);  // the skill's, not the template's 3
    EXPECT_TRUE(gun.characterAttack->IsAttacking);
    const int before = Shots(gun);
    const float counted = gun.timer;

    w.level->started = false;
    // The pause is twice as long as the whole life of 10 s. If paused time counted, the turret
    // would be gone when the level resumes.
    w.Run(20);
    EXPECT_FLOAT_EQ(gun.timer, counted);
    EXPECT_EQ(Shots(gun), before);
    EXPECT_TRUE(gun.characterAttack->IsAttacking);  // firing goes on afterwards
    ASSERT_TRUE(body);

    w.level->started = true;
    // Running time is now 5 s. The steps after it bring it to 9.8 s (alive), 10.1 s (dead) and
    // 10.25 s (removed).
    w.Run(1);
    EXPECT_GT(Shots(gun), before);
    w.Run(4.8f);  // 9.8 s of running time
    EXPECT_FALSE(gun.Dead);
    // From 10.1 s on the turret may already be removed, so its Dead flag is read through a handle
    // and a missing turret counts as dead.
    const engine::Handle<AutoGun> gunHandle(&gun);
    w.Run(0.3f);
    // Dead at 10 s, and removed 0.1 s later (perhaps already within these 0.3 s).
    EXPECT_TRUE(!gunHandle || gunHandle->Dead);
    w.Run(0.15f);
    EXPECT_FALSE(body);
}

TEST(AutoGun, TheSkillsIntervalIsTheFireRate) {
    struct Row {
        float interval;
        int minShots, maxShots;  // in the 8 s after the first at 60 fps: a shot waits for the frame after its time
    };
    // The interval argument is a rate in shots per second. A rate of 4 means 0.25 s between shots,
    // at most 32 in 8 s. If each shot waits for the 16th frame, the gap grows to 0.267 s and about
    // 30 fit, hence the lower limit of 29. A rate of 0.5 is one shot per 2 s, so exactly 4.
    for (const Row r : {Row{4, 29, 32}, Row{0.5f, 4, 4}}) {
        SummonWorld w;
        w.Spawn({0, 0, 4}, RoleType::Monster);
        // A ContinueTime of 60 keeps the turret alive through the measurement, which is longer
        // than the 3 s in its template.
        const SkillArgs args = SummonWorld::Args(
            {{SkillArgsType::ContinueTime, 60}, {SkillArgsType::Interval, r.interval}, {SkillArgsType::Damage, 12}});
        AutoGun& gun = w.Place<AutoGun>("Gun", {0, 0, 0}, &args);
        w.Frames(2);                    // started and aiming
        // Taken after the first shot, so the count starts at a shot and the 8.05 s cover whole
        // gaps, with a little room for the last one.
        const int before = Shots(gun);  // the first shot is out
        w.Run(8.05f);
        EXPECT_GE(Shots(gun) - before, r.minShots) << r.interval;
        EXPECT_LE(Shots(gun) - before, r.maxShots) << r.interval;
        EXPECT_FLOAT_EQ(gun.weapon->Damage, 12) << r.interval;
    }
}

TEST(AutoGun, NoEnemyInRangeNoShotAndTheGunTurnsOnlyItsYaw) {
    SummonWorld w;
    const SkillArgs args = SummonWorld::Args({{SkillArgsType::Interval, 4}});
    AutoGun& gun = w.Place<AutoGun>("Gun", {0, 0, 0}, &args);
    w.Run(1);
    EXPECT_FALSE(gun.characterAttack->IsAttacking);
    EXPECT_EQ(Shots(gun), 0);
    // Within the lock range of 10 and just at the attack range of 6, at a right angle to where the
    // gun faces at first.
    w.Spawn({6, 0, 0}, RoleType::Monster);  // +x: yaw 90
    w.Run(2);
    const engine::Vector3 e = gun.RotateBody->local_euler_angles();
    EXPECT_NEAR(e.y, 90, 1);
    // The pitch must stay at 0: only the yaw may follow the enemy.
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_GT(Shots(gun), 0);
}

TEST(ElectrialTower, BeamArgumentsFromTheSkillsRateAndDamage) {
    struct Row {
        const char* what;
        SkillArgs given;
        float interval, damage;
        bool hasDamage;
    };
    // The skill gives a rate and a damage per second, while the beam needs the seconds between
    // ticks and the damage of one tick. Rate 2 gives 1 / 2 = 0.5 s and 30 * 0.5 = 15. A rate that
    // is 0 or absent can't be inverted and counts as one tick a second, which leaves the damage at
    // 30.
    const Row rows[] = {
        {"rate 2, 30 a second", SummonWorld::Args({{SkillArgsType::Interval, 2}, {SkillArgsType::Damage, 30}}), 0.5f,
         15, true},
        {"rate 0 ticks once a second", SummonWorld::Args({{SkillArgsType::Interval, 0}, {SkillArgsType::Damage, 30}}),
         1, 30, true},
        {"no rate ticks once a second", SummonWorld::Args({{SkillArgsType::Damage, 30}}), 1, 30, true},
        {"no damage stays without one", SummonWorld::Args({{SkillArgsType::Interval, 4}}), 0.25f, 0, false},
    };
    for (const Row& r : rows) {
        SummonWorld w;
        ElectrialTower& t = w.Place<ElectrialTower>("Tower", {0, 0, 0}, &r.given);
        w.Frames(1);
        EXPECT_FLOAT_EQ(t.Args->GetArgs(SkillArgsType::Interval), r.interval) << r.what;
        // Contains is tested beside the value because GetArgs yields 0 for a missing key, so the
        // value alone can't tell no damage from a damage of 0.
        EXPECT_EQ(t.Args->Contains(SkillArgsType::Damage), r.hasDamage) << r.what;
        EXPECT_FLOAT_EQ(t.Args->GetArgs(SkillArgsType::Damage), r.damage) << r.what;
        // The pointers are compared, not the contents: weapon and tower share one table.
        EXPECT_EQ(t.weapon->args, t.Args) << r.what;  // the beam carries them
        EXPECT_EQ(r.given.GetArgs(SkillArgsType::Interval),
                  r.given.Contains(SkillArgsType::Interval) ? r.given.argsDict.at(SkillArgsType::Interval) : 0)
            << r.what;  // the skill's own table is not touched
    }
}

TEST(ElectrialTower, AFourthEndsTheOldestAndLinksAreNeverMutual) {
    SummonWorld w;
    const SkillArgs args = SummonWorld::Args({{SkillArgsType::Interval, 2}, {SkillArgsType::Damage, 30}});
    // The sides of the triangle are 3, 3 and about 4.24, all below the radius of 6, so any tower
    // can reach the other two.
    ElectrialTower& a = w.Place<ElectrialTower>("Tower", {0, 0, 0}, &args);
    ElectrialTower& b = w.Place<ElectrialTower>("Tower", {3, 0, 0}, &args);
    ElectrialTower& c = w.Place<ElectrialTower>("Tower", {0, 0, 3}, &args);
    w.Frames(3);
    ASSERT_EQ(ElectrialTower::Towers.size(), 3u);
    ElectrialTower* all[] = {&a, &b, &c};
    int beams = 0;
    for (ElectrialTower* t : all) {
        // A tower without a beam of its own is fine, as it may just be the end of a chain.
        if (!t->shooting) continue;
        ++beams;
        ElectrialTower* next = t->nextTower.get();
        ASSERT_NE(next, nullptr);
        // Following the link of the linked tower must not lead back here, or two beams would lie
        // on the same line.
        EXPECT_NE(next->nextTower.get(), t) << t->name() << " and " << next->name() << " beam at each other";
        EXPECT_TRUE(next->shooted);
        EXPECT_TRUE(t->weapon->projectileSkill);
        EXPECT_EQ(t->weapon->projectileSkill->skillInfo.UserCharacter(), w.owner);  // fired as the summoner
    }
    // Three towers in a chain hold two beams and in a ring three. Both are allowed, so the check
    // sets only a lower limit.
    EXPECT_GE(beams, 2);

    // Pausing drops every beam; they link again afterwards.
    w.level->started = false;
    w.Frames(1);
    // The flags of both ends and the link itself must be cleared together, or a tower would still
    // count as taken when the level resumes.
    for (ElectrialTower* t : all) EXPECT_FALSE(t->shooting || t->shooted || t->nextTower);
    w.level->started = true;
    w.Frames(3);
    beams = 0;
    for (ElectrialTower* t : all) beams += t->shooting ? 1 : 0;
    EXPECT_GE(beams, 2);

    // Kept from before the fourth tower arrives, since a can't be read after its removal.
    engine::Handle<engine::Object> oldest(&a.object());
    ElectrialTower& d = w.Place<ElectrialTower>("Tower", {3, 0, 3}, &args);
    w.Frames(1);
    ASSERT_EQ(ElectrialTower::Towers.size(), 3u);
    // The list is in order of placement with the oldest in front. After a, b, c and then d it
    // holds b, c, d.
    EXPECT_EQ(ElectrialTower::Towers.front().get(), &b);
    EXPECT_EQ(ElectrialTower::Towers.back().get(), &d);
    // Read before the next Run: the tower is already dead but its object still exists for a
    // moment, so the reference is valid only here.
    EXPECT_TRUE(a.Dead);
    EXPECT_FALSE(a.shooting);  // ended at once: no new link in its last moment
    w.Run(0.2f);
    EXPECT_FALSE(oldest);
    // The removal of the oldest object must not take a second tower off the list, which it had
    // already left when d arrived.
    EXPECT_EQ(ElectrialTower::Towers.size(), 3u);
    w.Frames(3);
    beams = 0;
    // The new tower is 3 units from both b and c, so the remaining three can form a chain or a
    // ring again.
    for (ElectrialTower* t : {&b, &c, &d}) beams += t->shooting ? 1 : 0;
    EXPECT_GE(beams, 2);
}

TEST(ElectrialTower, ADestroyedTowerLeavesTheList) {
    SummonWorld w;
    ElectrialTower& a = w.Place<ElectrialTower>("Tower", {0, 0, 0}, nullptr);
    ElectrialTower& b = w.Place<ElectrialTower>("Tower", {3, 0, 0}, nullptr);
    w.Frames(3);
    // Towers is a static list that outlives each world. A count of exactly 2 also shows that no
    // tower from an earlier test is still on it.
    ASSERT_EQ(ElectrialTower::Towers.size(), 2u);
    // Destroyed directly, without reaching the end of its life, so leaving the list can't depend
    // on the tower having died first.
    b.object().destroy();
    w.Frames(2);
    ASSERT_EQ(ElectrialTower::Towers.size(), 1u);
    EXPECT_FALSE(a.shooting);  // its link is gone with the tower
    EXPECT_FALSE(a.nextTower);
}

TEST(Mine, OnlyAnEnemySetsItOffOnceAndItsLifeEndsInAnExplosion) {
    SummonWorld w;
    // Counts every skill that is out. That equals the number of explosions because this test
    // spawns no other skills.
    auto booms = [&] { return w.world->pools().get("Skill").spawned_count(); };
    const SkillArgs args = SummonWorld::Args({{SkillArgsType::Damage, 200}});
    Mine& mine = w.Place<Mine>("Mine", {0, 0, 0}, &args);
    engine::Handle<engine::Object> body(&mine.object());
    w.Frames(1);
    // Stands right on the mine for half a second, but shares the team of the mine's owner.
    CharacterHealth& ally = w.Walker({0, 0, 0}, RoleType::Hero, CharacterTeam::Team1);
    w.Run(0.5f);
    EXPECT_FALSE(mine.exploded);
    EXPECT_EQ(booms(), 0u);
    ally.object().destroy();
    w.Frames(1);

    w.level->started = false;  // nothing goes off while the level does not run
    CharacterHealth& foe = w.Walker({0, 0, 0}, RoleType::Monster, CharacterTeam::Team2);
    w.Run(0.3f);
    EXPECT_FALSE(mine.exploded);
    // Taken away while the level is still paused. If it stood there when the level resumed, it
    // could set the mine off before the next step.
    foe.object().destroy();
    w.level->started = true;
    w.Frames(1);

    w.Walker({0, 0, 0}, RoleType::Monster, CharacterTeam::Team2);
    // Both monsters are within the radius of 0.8 and touch the mine at about the same time, yet
    // only one explosion may follow.
    w.Walker({0.2f, 0, 0}, RoleType::Monster, CharacterTeam::Team2);
    w.Frames(2);
    EXPECT_TRUE(mine.exploded);
    EXPECT_EQ(booms(), 1u);
    ASSERT_TRUE(body);
    w.Run(0.15f);
    EXPECT_FALSE(body);

    // About 11 units from where the two monsters were put, so that this mine goes off through the
    // end of its life and not through a contact.
    Mine& late = w.Place<Mine>("Mine", {8, 0, 8}, &args);
    engine::Handle<engine::Object> lateBody(&late.object());
    // The mine is removed 0.1 s after it goes off: watch it through a weak handle.
    const engine::Handle<Mine> lateMine(&late);
    bool wentOff = false;
    // At most 360 frames, or 6 s, against a life of 5 s. The loop also ends as soon as the mine is
    // gone.
    for (int frame = 0; frame < 60 * 6 && lateMine; ++frame) {
        w.Frames(1);
        // The result is remembered because the mine may vanish in a later frame. The handle is
        // tested again after the frame has run, since that frame could have removed it.
        wentOff = wentOff || (lateMine && lateMine->exploded);
    }
    EXPECT_TRUE(wentOff);
    w.Run(0.15f);
    EXPECT_FALSE(lateBody);
}

TEST(AutoAttackRobot, StandsStillWithoutAnEnemyAndExplodesAtItsTarget) {
    SummonWorld w;
    AutoAttackRobot& robot = w.Place<AutoAttackRobot>("Robot", {0, 0, 0}, nullptr);
    engine::Handle<engine::Object> body(&robot.object());
    w.Run(1);
    EXPECT_FALSE(robot.running);
    // Only the horizontal distance counts, as the height at which the robot stands on the ground
    // is no movement.
    EXPECT_LT(engine::Vector3(robot.Position().x, 0, robot.Position().z).length(), 0.05f);

    // 7 units away lies within the lock range of 10 but outside the trigger range of 1.5, so the
    // robot has to run first. With its agent off, the foe stays put.
    CharacterHealth& foe = w.Spawn({0, 0, 7}, RoleType::Monster);
    foe.characterMove->DisableAgent();
    SkillBase* boom = nullptr;
    // The robot covers the missing 5.5 units at 4 a second in about 1.4 s, so 5 s are ample.
    // Stopping at the very frame of the explosion keeps the robot readable before it is removed
    // and the explosion still out.
    for (int frame = 0; frame < 60 * 5 && !robot.exploded; ++frame) w.Frames(1);
    ASSERT_TRUE(robot.exploded);
    EXPECT_LT(engine::distance(robot.Position(), foe.Position()), 1.5f);
    for (SkillBase* s : w.world->find_components<SkillBase>())
        if (s->name() == "Boom") boom = s;
    ASSERT_NE(boom, nullptr);
    ASSERT_NE(boom->skillInfo.TargetCharacter(), nullptr);
    EXPECT_EQ(&boom->skillInfo.TargetCharacter()->object(), &foe.object());
    // The explosion counts as the summoner's, not the robot's, and carries the foe as its target.
    EXPECT_EQ(boom->skillInfo.UserCharacter(), w.owner);
    EXPECT_FALSE(boom->skillInfo.IsNormalAttack);
    w.Run(0.15f);
    EXPECT_FALSE(body);
}

TEST(UAV, FliesOnWhilePausedAndDropsItsTargetWithoutEnemies) {
    SummonWorld w;
    UAV& drone = w.Place<UAV>("Drone", {0, 0, 0}, nullptr);
    // Unlike the turret, which becomes a SubWeapon, the drone keeps the Hero role.
    EXPECT_EQ(drone.characterHealth->RoleType, RoleType::Hero);  // the template's role stays
    CharacterHealth& foe = w.Spawn({0, 0, 4}, RoleType::Monster);
    // The foe is entered in CharacterManager by hand, because the drone finds its enemies there.
    CharacterManager::EnemySpawn(&foe);
    w.Frames(3);
    EXPECT_EQ(drone.characterAttack->GetTarget(), &foe);
    EXPECT_TRUE(drone.characterAttack->IsAttacking);
    // The body is lifted to its flying height: 0.6 in the template, 5 once the drone runs.
    EXPECT_FLOAT_EQ(drone.UVATr->local_position().y, 5);

    auto shots = [&] { return static_cast<const BulletWeapon*>(drone.weapon.get())->ShotsFired; };
    w.level->started = false;
    const int before = shots();
    w.Run(1);
    // The turret fires nothing in a pause, but the drone shoots on although the level isn't
    // running.
    EXPECT_GT(shots(), before);  // no pause handling

    // Takes the foe off the manager's list without hurting it. The drone must drop its target for
    // that reason alone, although the character still stands in the world.
    CharacterManager::EnemyDead(&foe);
    w.Frames(1);
    EXPECT_FALSE(drone.characterAttack->IsAttacking);
    EXPECT_FALSE(drone.characterAttack->HasTarget());
}

TEST(SkillGenerateChildObj, TheUnitGetsTheUserAndItsOwnCopyOfTheArguments) {
    SummonWorld w;
    test::write_file(w.dir / "resources/Skill/PlaceGun.template.json",
                     R"({"name": "PlaceGun", "components": [{"type": "SkillBase", "SpawnPostion": "User",
                         "SpawnRotation": "User"}, {"type": "SkillAffectUserAtSpawned"},
                         {"type": "SkillGenerateChildObj", "Obj": "Unit/Gun", "Offset": [0, 0, 2]}]})");
    auto skill = w.world->resources().load_or_throw<engine::Template>("Skill/PlaceGun");
    auto args = std::make_shared<SkillArgs>(SummonWorld::Args({{SkillArgsType::ContinueTime, 7}}));
    // The info shares the table with args, so the test can still change it after the cast and see
    // whether the unit notices.
    SkillInfo info(w.owner->Position(), engine::Quaternion::identity(), &w.owner->transform(), w.owner, nullptr, false,
                   args, 0, false);
    ASSERT_NE(SkillBase::SpawnSkill(*skill, std::move(info)), nullptr);
    w.Frames(2);
    AutoGun* gun = w.world->find_component<AutoGun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->User.get(), w.owner);
    EXPECT_NE(gun->Args, args);
    // 7 comes from the skill and replaces the 3 in the Gun template.
    EXPECT_FLOAT_EQ(gun->DestroyTime, 7);
    EXPECT_LT(engine::distance(gun->Position(), w.owner->Position() + engine::Vector3{0, 0, 2}), 0.05f);
    // Changing the skill's table after the cast must not reach the unit: its copy still says 7. A
    // shared table would let a later change alter turrets that already stand.
    args->SetArgs(SkillArgsType::ContinueTime, 1);
    EXPECT_FLOAT_EQ(gun->Args->GetArgs(SkillArgsType::ContinueTime), 7);
}

}  // namespace
}  // namespace Game::testing
