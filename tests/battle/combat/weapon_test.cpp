// Hero weapons: values from records, shot damage and cadence, fire points in
// turn, the charge-up delay and the weapon switch.
#include "battle/combat/weapon.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/characters/character_move.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/skills/skill_base.h"
#include "client/data/table_rows.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/battle/support/weapon_fixture.h"

namespace Game::testing {
namespace {

// Follows a weapon record into the gun and on to the holder's attack values. The record's 95 is
// damage per second: at 10 shots a second each shot gets 9.5, cut to 9. The interval is 1 / 10 =
// 0.1 s.
TEST(Weapon, RecordGivesDamagePerShotAndTheAttackValues) {
    WeaponWorld w;
    CharacterWeapon& holder = w.Hero();
    holder.InitWeaponWithWeaponInfo({w.Record("Gun", 95, 10)});
    BulletWeapon& gun = w.Current(holder);
    EXPECT_EQ(gun.Damage, 9);
    EXPECT_FLOAT_EQ(gun.args->GetArgs(SkillArgsType::Damage), 9);
    EXPECT_FLOAT_EQ(gun.args->GetArgs(SkillArgsType::Interval), 0.1f);
    EXPECT_EQ(holder.characterAttack->AttackPower, 9);
    EXPECT_EQ(holder.characterAttack->AttackRate, 10);
    EXPECT_EQ(holder.characterAttack->AttackRange, 12);
    EXPECT_EQ(holder.characterAttack->CritRate, 7);
    EXPECT_TRUE(gun.object().active_self());
    // The gun hangs below its holder in the scene, so it moves and turns with the hero.
    EXPECT_EQ(gun.transform().parent(), &holder.transform());
}

TEST(Weapon, ShotCadence) {
    struct Row {
        const char* what;
        float rate, frame, seconds;
        int minShots, maxShots;
    };
    // The second row is the edge case: 60 shots a second at 30 frames a second would need two
    // shots a frame. A frame fires at most one, so about 30 leave in the second, not 60.
    const Row rows[] = {
        {"rate 10 at 60 fps: a shot every 0.1 s", 10, 1.0f / 60, 1.0f, 9, 10},
        {"rate 60 at 30 fps: one shot a frame, no catch-up", 60, 1.0f / 30, 1.0f, 29, 30},
        {"rate 2 at 60 fps", 2, 1.0f / 60, 2.0f, 4, 4},
    };
    for (const Row& r : rows) {
        WeaponWorld w;
        CharacterWeapon& holder = w.Hero();
        holder.InitWeaponWithWeaponInfo({w.Record("Gun", 100, r.rate)});
        w.world->step(r.frame);
        holder.characterAttack->StartShoot();
        // Adding 0.5 before the cast rounds to the nearest frame count. Without it, a quotient
        // just under 60 would be cut to 59.
        const int frames = static_cast<int>(r.seconds / r.frame + 0.5f);
        for (int i = 0; i < frames; ++i) w.world->step(r.frame);
        const int shots = w.Current(holder).ShotsFired;
        EXPECT_GE(shots, r.minShots) << r.what;
        EXPECT_LE(shots, r.maxShots) << r.what;
    }
}

TEST(Weapon, ZeroFireRateRecordFiresOncePerSecond) {
    WeaponWorld w;
    CharacterWeapon& holder = w.Hero();
    holder.InitWeaponWithWeaponInfo({w.Record("Gun", 50, 0)});
    BulletWeapon& gun = w.Current(holder);
    // A rate of 0 is taken as 1, which keeps both divisions valid: the damage per shot is 50 / 1 =
    // 50 and the interval is 1 s.
    EXPECT_EQ(gun.FireRate, 1);
    EXPECT_EQ(gun.Damage, 50);
    holder.characterAttack->StartShoot();
    w.Run(2.05f);
    // The first shot leaves at once, so 2.05 s hold three shots, near 0, 1 and 2 s.
    EXPECT_EQ(gun.ShotsFired, 3);
}

TEST(Weapon, FirePointsTakeTurnsAcrossStopAndRestart) {
    WeaponWorld w;
    CharacterWeapon& holder = w.Hero();
    holder.InitWeaponWithWeaponInfo({w.Record("Gun", 100, 10)});
    BulletWeapon& gun = w.Current(holder);
    CharacterAttack& attack = *holder.characterAttack;
    std::vector<float> xs;  // where each shot left (the fire points sit at x -1, 0, 1)
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const int before = gun.ShotsFired;
            w.world->step(CharacterWorld::kFrame);
            if (gun.ShotsFired != before) {
                // The index already points to the next fire point when the shot is seen, so the
                // one just used is a step back. It keeps counting up, hence the modulo by the
                // three points.
                const int used = (gun.firePointIndex - 1) % 3;
                xs.push_back(gun.FirePoints[static_cast<std::size_t>(used)]->position().x);
            }
        }
    };
    attack.StartShoot();
    run(13);  // two shots
    attack.StopShoot(false);
    run(20);
    attack.StartShoot();
    run(30);
    ASSERT_GE(xs.size(), 4u);
    // The third shot is the first after the restart and leaves from x = 1. If stopping reset the
    // turn, it would leave from -1 again.
    const float want[] = {-1, 0, 1, -1};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(xs[i], want[i]) << i;
}

TEST(Weapon, GatherTimeDelaysTheFirstShotAndChargeEffectsAreReturned) {
    WeaponWorld w;
    w.WriteGun("Slow", "BulletWeapon", R"(, "GatherTime": 0.5)");
    CharacterWeapon& holder = w.Hero();
    holder.InitWeaponWithWeaponInfo({w.Record("Slow", 100, 10)});
    BulletWeapon& gun = w.Current(holder);
    holder.characterAttack->StartShoot();
    // Stops just short of the gather time of 0.5 s, so there is no shot yet. The next 0.15 s carry
    // the total to 0.6 s, past the charge-up.
    w.Run(0.45f);
    EXPECT_EQ(gun.ShotsFired, 0);
    // The charge shows from the next frame on, once per interval; only the last is kept.
    ASSERT_NE(gun.gatherEffectTr.get(), nullptr);
    w.Run(0.15f);
    EXPECT_GE(gun.ShotsFired, 1);
    // The object is fetched before the stop, because stopping empties gatherEffectTr. The
    // reference can still be used afterwards: the effect is switched off for reuse and not
    // destroyed.
    engine::Object& last = gun.gatherEffectTr->object();
    holder.characterAttack->StopShoot(false);
    EXPECT_FALSE(last.active_self());
    EXPECT_EQ(gun.gatherEffectTr.get(), nullptr);
    int live = 0;
    // Walks through all objects in the world, since the gun remembers only its last charge effect.
    // An earlier one that was never handed back would show up here as still active.
    for (std::size_t i = 0; i < w.world->object_count(); ++i) {
        engine::Object& o = w.world->object_at(i);
        if (o.name() == "Charge" && o.active_self()) ++live;
    }
    EXPECT_EQ(live, 0) << "every charge effect went back to its pool";
}

// Steps through the slots and checks that the index wraps and that the attack values follow the
// weapon in use. It goes from 0 to 1, 2 and back to 0, then up to 2 again before the list is
// replaced.
TEST(Weapon, SwitchingStaysInRange) {
    WeaponWorld w;
    CharacterWeapon& holder = w.Hero();
    holder.NextWeapon();  // no weapons: nothing
    holder.UseWeapon(0);
    EXPECT_EQ(holder.CurrentWeapon.get(), nullptr);
    auto gun = w.Record("Gun", 100, 10);
    auto rifle = w.Record("Rifle", 60, 5);
    // The same record is listed twice and still fills two slots, so there are three weapons. Just
    // one of them may be active at a time.
    holder.InitWeaponWithWeaponInfo({gun, rifle, gun});
    EXPECT_EQ(holder.equipedWeapons.size(), 3u);
    int active = 0;
    for (auto& h : holder.equipedWeapons) active += h->object().active_self() ? 1 : 0;
    EXPECT_EQ(active, 1);
    holder.NextWeapon();
    EXPECT_EQ(holder.UsingWeapIndex, 1);
    EXPECT_EQ(holder.characterAttack->AttackRate, 5);
    // The rifle's 60 damage a second at 5 shots a second makes 12 per shot.
    EXPECT_EQ(holder.characterAttack->AttackPower, 12);
    holder.NextWeapon();
    holder.NextWeapon();
    EXPECT_EQ(holder.UsingWeapIndex, 0);
    EXPECT_EQ(holder.characterAttack->AttackRate, 10);
    holder.NextWeapon();
    holder.NextWeapon();  // index 2
    // The old index 2 does not exist in a list of one, so it must not be carried over.
    // CurrentWeapon has to point into the new list as well.
    holder.InitWeaponWithWeaponInfo({rifle});
    EXPECT_EQ(holder.UsingWeapIndex, 0) << "an index past a shorter list starts again at the first weapon";
    EXPECT_EQ(holder.CurrentWeapon.get(), holder.equipedWeapons[0].get());
    EXPECT_EQ(holder.characterAttack->AttackRate, 5);
}

TEST(Weapon, SkillArgumentsOfASummonedUnit) {
    WeaponWorld w;
    CharacterWeapon& holder = w.Hero();
    holder.InitWeaponWithWeaponInfo({w.Record("Gun", 100, 10)});
    BulletWeapon& gun = w.Current(holder);
    // Null arguments change nothing: the gun keeps the rate of 10 from its record.
    gun.SetWeaponArgs(nullptr);
    EXPECT_EQ(gun.FireRate, 10);
    auto args = std::make_shared<SkillArgs>();
    args->SetArgs(SkillArgsType::Interval, 4);
    args->SetArgs(SkillArgsType::Damage, 7.8f);
    // Here 4 means four shots a second, not 4 s between shots, although the gun's own arguments
    // hold the interval in seconds. The damage of 7.8 is cut to 7.
    gun.SetWeaponArgs(args);
    EXPECT_EQ(gun.FireRate, 4) << "the interval argument is a rate";
    EXPECT_EQ(gun.Damage, 7);
    // The gun holds on to the caller's object and makes no copy, so a later change to those
    // arguments is seen by both.
    EXPECT_EQ(gun.args.get(), args.get());
}

}  // namespace
}  // namespace Game::testing

namespace Game::testing {
namespace {

// Firing here is started by the game and not by StartShoot: a monster in range makes the hero
// shoot, its leaving makes the hero stop, and a game that has not started holds fire.
TEST(Weapon, ThePlayersHeroAutoFiresAtTheNearestEnemyInRange) {
    WeaponWorld w;
    w.level->autoFire = true;
    CharacterWeapon& holder = w.Hero();
    holder.object().add_component<Game::Hero>();
    holder.InitWeaponWithWeaponInfo({w.Record("Gun", 100, 10)});
    CharacterAttack& attack = *holder.characterAttack;
    // The lock range decides who is shot at. The monster at 3 m is inside, and at 12 m it is
    // outside.
    attack.EnemyLockRange = 5;
    CharacterHealth& monster = w.Spawn({3, 0, 0}, RoleType::Monster);
    monster.characterMove->DisableAgent();
    w.Run(0.5f);
    EXPECT_TRUE(attack.IsAttacking);
    ASSERT_NE(attack.GetTarget(), nullptr);
    EXPECT_EQ(&attack.GetTarget()->object(), &monster.object());
    // At 10 shots a second, half a second gives about five; the bound of 4 leaves room for the
    // frames spent on finding the target.
    EXPECT_GE(w.Current(holder).ShotsFired, 4);
    monster.transform().set_position({12, 0, 0});
    w.Frames(2);
    EXPECT_FALSE(attack.IsAttacking) << "no enemy in range: the hero stops";
    EXPECT_EQ(attack.GetTarget(), nullptr);
    // The monster goes back into range after the flag is cleared, so the flag alone is what keeps
    // the hero from firing.
    w.level->started = false;
    monster.transform().set_position({3, 0, 0});
    w.Frames(2);
    EXPECT_FALSE(attack.IsAttacking) << "nothing before the game starts";
}

}  // namespace
}  // namespace Game::testing
