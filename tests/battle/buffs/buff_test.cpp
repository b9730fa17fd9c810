/*
 * Starts single buffs on characters in small fixture worlds and checks the values they change
 * before, during and after a run. The usual path is to spawn a character, set the value under test
 * to a round number, call Start with a duration and a strength, step the world and read the value
 * back; BuffStop or the passing of time then ends the run. Each test, and each row of a table,
 * builds its own world, so no timer or raised value carries over. Later tests reach the same buffs
 * through a skill template and through a weapon that takes its rate from its holder.
 */
#include "battle/buffs/character_buff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "battle/skills/skill_args.h"
#include "battle/skills/skill_base.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "tests/battle/support/weapon_fixture.h"

namespace Game::testing {
namespace {

// Dereferences without a check, so the character must already have its characterBuff, as those
// spawned by the fixture do here.
CharacterBuff& BuffsOf(CharacterHealth& h) { return *h.characterBuff; }

TEST(BuffBase, Lifecycle) {
    struct Row {
        const char* what;
        // Seconds given to Start; zero and below both mean that only a stop ends the run.
        float duration;
        float run;  // seconds ticked after the start
        bool running;
    };
    const Row rows[] = {
        {"a timed run ends once its time has passed", 1.0f, 1.2f, false},
        {"a timed run still runs before its end", 1.0f, 0.8f, true},
        {"duration 0 never ends by time", 0.0f, 5.0f, true},
        {"a negative duration never ends by time", -1.0f, 5.0f, true},
    };
    for (const Row& r : rows) {
        CharacterWorld w;
        CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
        BuffHealthUp& b = *BuffsOf(h).buffHealthUp;
        ASSERT_TRUE(b.Start(r.duration, nullptr, 10)) << r.what;
        w.Run(r.run);
        EXPECT_EQ(b.started, r.running) << r.what;
        // Ends the two runs without a time limit and the one cut short at 0.8 s; in the first row
        // it meets a buff that has already ended.
        BuffsOf(h).StopAllBuff();
        EXPECT_FALSE(b.started) << r.what;
    }
}

TEST(BuffBase, StartWhileRunningOrDeadIsRefused) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    // A round base makes the raise easy to follow: 50 percent on 4 gives 6.
    h.characterMove->RunSpeed = 4;
    BuffMoveSpeedUp& b = *BuffsOf(h).buffMoveSpeedUp;
    ASSERT_TRUE(b.Start(1, nullptr, 50));
    EXPECT_FLOAT_EQ(h.characterMove->RunSpeed, 6);
    w.Run(0.5f);
    // Both values differ from the first start, so an accepted second start would show: 100 percent
    // on top of 6 would give 12, and BuffTime would read 5.
    EXPECT_FALSE(b.Start(5, nullptr, 100));
    EXPECT_FLOAT_EQ(h.characterMove->RunSpeed, 6);  // not compounded
    EXPECT_FLOAT_EQ(b.BuffTime, 1);                 // nor lengthened
    // Together with the 0.5 s above this makes 1.1 s, past the first start's 1 s but far short of
    // the refused 5 s.
    w.Run(0.6f);
    EXPECT_FALSE(b.started);
    EXPECT_FLOAT_EQ(h.characterMove->RunSpeed, 4);

    // The buff ended above, so the refusal that follows comes from the death and not from a run
    // still going on.
    h.Hurt(nullptr, 1000, false, false);
    EXPECT_FALSE(b.Start(1, nullptr, 50));
    EXPECT_FLOAT_EQ(h.characterMove->RunSpeed, 4);
}

TEST(BuffBase, NothingTicksWhileTheGameIsNotRunning) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    // Half health leaves room for the cure: 10 percent of 100 is 10, so one pulse brings 50 to 60
    // without touching the maximum.
    h.HP = 50;
    BuffCureInterval& cure = *BuffsOf(h).buffCureInterval;
    ASSERT_TRUE(cure.Start(1, nullptr, 10, 0.25f));
    w.level->started = false;
    // Three seconds would cover the whole 1 s run and many 0.25 s pulses if the buff ticked, so an
    // unchanged timer and HP prove that it stood still.
    w.Run(3);
    EXPECT_TRUE(cure.started);
    EXPECT_FLOAT_EQ(cure.timer, 0);
    EXPECT_EQ(h.HP, 50);  // no pulse either
    w.level->started = true;
    w.Frames(1);
    EXPECT_EQ(h.HP, 60);  // the first pulse comes on the first tick
}

TEST(BuffBase, PauseStopAndRestart) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    CharacterBuff& all = BuffsOf(h);
    BuffSprint& sprint = *all.buffSprint;
    BuffHealthUp& idle = *all.buffHealthUp;
    ASSERT_TRUE(sprint.Start(1, nullptr, 0));
    // healthUp was not started, which makes it the control: a pause that marked the whole list
    // would set its flag too.
    all.PauseAllBuff();
    EXPECT_TRUE(sprint.paused);
    EXPECT_FALSE(idle.paused);  // only running buffs are paused
    // Twice the buff's duration, so it would have ended here if the pause did not hold its timer.
    w.Run(2);
    EXPECT_TRUE(sprint.started);  // paused: no tick, no end
    EXPECT_FLOAT_EQ(sprint.timer, 0);
    sprint.BuffStop();
    EXPECT_FALSE(sprint.paused);  // a stop ends the pause with the run
    // A pause flag left over from the stopped run would freeze this one as well, and it would
    // never reach its end at 1 s.
    ASSERT_TRUE(sprint.Start(1, nullptr, 0));
    w.Run(1.2f);
    EXPECT_FALSE(sprint.started);  // the new run ticks and ends
}

TEST(BuffBase, StoppingAnIdleBuffChangesNothing) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    h.characterMove->RunSpeed = 4;
    BuffMoveSpeedUp& b = *BuffsOf(h).buffMoveSpeedUp;
    ASSERT_TRUE(b.Start(1, nullptr, 50));
    b.BuffStop();
    EXPECT_FLOAT_EQ(h.characterMove->RunSpeed, 4);
    // 9 is neither the base nor the raised speed. A second undo would show either way: putting
    // back the saved 4, or taking off the 2 that was added, which gives 7.
    h.characterMove->RunSpeed = 9;  // changed by something else since
    b.BuffStop();
    EXPECT_FLOAT_EQ(h.characterMove->RunSpeed, 9);
}

TEST(BuffAttackSpeedUp, HeroRateOthersAnimator) {
    struct Row {
        const char* what;
        RoleType role;
        // Tells whether the animator's attackSpeed is expected to rise along with AttackRate; the
        // rate itself rises for all three roles.
        bool animatorScaled;
    };
    const Row rows[] = {
        {"a hero's attack rate", RoleType::Hero, false},
        {"a monster's animator float", RoleType::Monster, true},
        {"a boss's animator float", RoleType::Boss, true},
    };
    for (const Row& r : rows) {
        CharacterWorld w;
        CharacterHealth& h = w.Spawn({0, 0, 0}, r.role, 100, CharacterTeam::Team1);
        h.characterAttack->AttackRate = 2;
        engine::Animator* an = h.characterState->Anim();
        ASSERT_NE(an, nullptr) << r.what;
        // Set by hand so that the result is known: 1 becomes 1.5 where the float is scaled and
        // stays 1 for a hero.
        an->set_float("attackSpeed", 1);
        BuffAttackSpeedUp& b = *BuffsOf(h).buffAttackSpeedUp;
        ASSERT_TRUE(b.Start(1, nullptr, 50)) << r.what;
        EXPECT_FLOAT_EQ(h.characterAttack->AttackRate, 3) << r.what;
        EXPECT_FLOAT_EQ(an->get_float("attackSpeed"), r.animatorScaled ? 1.5f : 1.0f) << r.what;
        b.BuffStop();
        EXPECT_FLOAT_EQ(h.characterAttack->AttackRate, 2) << r.what;
        EXPECT_FLOAT_EQ(an->get_float("attackSpeed"), 1) << r.what;
    }
}

TEST(BuffAttackPowerUp, RoundsUpAndAResumeKeepsTheValue) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    h.characterAttack->AttackPower = 10;
    CharacterBuff& all = BuffsOf(h);
    BuffAttackPowerUp& b = *all.buffAttackPowerUp;
    // Duration 0 keeps the buff running through the pauses, so only the BuffStop below ends it.
    ASSERT_TRUE(b.Start(0, nullptr, 25));
    EXPECT_FLOAT_EQ(h.characterAttack->AttackPower, 13);  // 12.5 rounded up
    // Two rounds, so that a repeated raise would be plain to see: 13 raised by 25 percent and
    // rounded up would be 17 after the first one.
    all.PauseAllBuff();
    all.ResumeAllBuff();
    all.PauseAllBuff();
    all.ResumeAllBuff();
    EXPECT_FLOAT_EQ(h.characterAttack->AttackPower, 13);  // resumes never raise again
    // After a resume the stop does not go back to the 10 from before the buff.
    b.BuffStop();
    EXPECT_FLOAT_EQ(h.characterAttack->AttackPower, 13);  // the value at the resume stays

    CharacterHealth& boss = w.Spawn({3, 0, 0}, RoleType::Boss);
    boss.characterAttack->AttackPower = 10;
    ASSERT_TRUE(BuffsOf(boss).buffAttackPowerUp->Start(1, nullptr, 25));
    EXPECT_FLOAT_EQ(boss.characterAttack->AttackPower, 10);  // a boss only shows it
}

TEST(BuffCureInterval, PulsesRoundUp) {
    struct Row {
        const char* what;
        int maxHp;
        // Percent of the maximum health, not of the current: 10 on a maximum of 95 is 9.5, cured
        // as 10, and 1 on a maximum of 7 is 0.07, cured as 1.
        float power;
        int cured;  // per pulse
    };
    const Row rows[] = {
        {"a whole amount", 100, 10, 10},
        {"a fraction rounds up", 95, 10, 10},  // 9.5
        {"a tiny fraction still cures one", 7, 1, 1},
    };
    for (const Row& r : rows) {
        CharacterWorld w;
        CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, r.maxHp, CharacterTeam::Team1);
        // Starting at 1 keeps every row below its maximum, so the cap cannot hide part of a pulse;
        // the smallest row goes from 1 to 2 of 7.
        h.HP = 1;
        ASSERT_TRUE(BuffsOf(h).buffCureInterval->Start(0, nullptr, r.power, 10)) << r.what;
        w.Frames(1);
        EXPECT_EQ(h.HP, 1 + r.cured) << r.what;
        w.Frames(1);
        EXPECT_EQ(h.HP, 1 + r.cured) << r.what;  // the next pulse is 10 s later
    }
}

TEST(BuffAuras, NeverTheOwnerNeverARefresh) {
    CharacterWorld w;
    CharacterHealth& owner = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& ally = w.Spawn({2, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& far = w.Spawn({12, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    // As near to the owner as the ally is, so distance cannot be what keeps the aura off it.
    CharacterHealth& foe = w.Spawn({0, 0, 2}, RoleType::Monster, 100, CharacterTeam::Team2);
    owner.characterMove->RunSpeed = 4;
    ally.characterMove->RunSpeed = 4;
    auto& aura = *BuffsOf(owner).buffMoveSpeedAround;
    // 50 is the percent handed to the child buffs and 5 the reach: the ally at 2 is inside, the
    // hero at 12 outside.
    ASSERT_TRUE(aura.Start(0, nullptr, 50, 5, nullptr));
    EXPECT_TRUE(BuffsOf(owner).buffMoveSpeedUp->started);  // the owner's own, started once
    EXPECT_FLOAT_EQ(owner.characterMove->RunSpeed, 6);
    // The first frame already brings a pulse. If it counted the owner, the speed would go from 6
    // to 9.
    w.Frames(1);
    EXPECT_FLOAT_EQ(owner.characterMove->RunSpeed, 6);  // the pulse does not raise it again
    BuffMoveSpeedUp& child = *BuffsOf(ally).buffMoveSpeedUp;
    EXPECT_TRUE(child.started);
    EXPECT_FLOAT_EQ(ally.characterMove->RunSpeed, 6);
    EXPECT_FALSE(BuffsOf(far).buffMoveSpeedUp->started);
    EXPECT_FALSE(BuffsOf(foe).buffMoveSpeedUp->started);
    // The pulse a second later finds the child still running: it is not restarted.
    w.Run(0.5f);
    // About 0.5 s at this point. A restart during the next 0.45 s would set the timer back to zero
    // and leave it below this value.
    const float t = child.timer;
    w.Run(0.45f);
    EXPECT_GT(child.timer, t);
    EXPECT_FLOAT_EQ(ally.characterMove->RunSpeed, 6);
}

TEST(BuffSprint, MovesForwardAndStaysOnTheMesh) {
    CharacterWorld w(true);  // a wall across x -1..1
    CharacterHealth& h = w.Spawn({-4, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    // A yaw of 90 degrees turns the forward axis from +z to +x, straight at the wall.
    h.transform().set_rotation(engine::Quaternion::euler({0, 90, 0}));  // facing +x, at the wall
    ASSERT_TRUE(BuffsOf(h).buffSprint->Start(2, nullptr, 10));
    // Half of the 2 s run, so the wall is what holds the character back and not the end of the
    // buff.
    w.Run(1);
    EXPECT_LT(h.transform().position().x, -1.0f);  // stopped by the wall's hole in the mesh
    // The lower bound shows that the character moved at all; without it a sprint that did nothing
    // would pass.
    EXPECT_GT(h.transform().position().x, -4.0f);
}

TEST(BuffUseSkillOnDead, FiresWhenTheOwnerDies) {
    CharacterWorld w;
    test::write_file(w.dir / "resources/Skill/Boom.template.json",
                     R"({"name": "Boom", "components": [{"type": "SkillBase", "SpawnPostion": "User"}]})");
    // Held in a local until the end of the test, because Start is given only the raw pointer and
    // the template is needed at the death.
    auto boom = w.world->resources().load_or_throw<engine::Template>("Skill/Boom");
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    auto args = std::make_shared<SkillArgs>();
    args->SetArgs(SkillArgsType::Damage, 30);
    ASSERT_TRUE(BuffsOf(h).buffUseSkillOnDead->Start(0, boom.get(), args));
    engine::Pool& pool = w.world->pools().get("Skill");
    h.Hurt(nullptr, 1000, false, false);
    // No frame runs between the fatal hit and this count, so the skill is spawned within the Hurt
    // call itself.
    EXPECT_EQ(pool.spawned_count(), 1u);
    EXPECT_FALSE(BuffsOf(h).buffUseSkillOnDead->started);
}

TEST(SkillBuffs, ArgumentsOverrideTheTemplateAndAreKept) {
    CharacterWorld w;
    test::write_file(w.dir / "resources/Skill/Haste.template.json",
                     R"({"name": "Haste", "components": [{"type": "SkillBase", "SpawnPostion": "Given"},
                        {"type": "SkillBuffMoveSpeedUp", "BuffTime": 9, "Value": 10}]})");
    auto haste = w.world->resources().load_or_throw<engine::Template>("Skill/Haste");
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    h.characterMove->RunSpeed = 4;
    auto args = std::make_shared<SkillArgs>();
    // Differs from the template's 9 s and 10 percent, so the checks tell the sources apart: the
    // template would give a speed of 4.4, the arguments give 6.
    args->SetArgs(SkillArgsType::ContinueTime, 2);
    args->SetArgs(SkillArgsType::BuffValue, 50);
    SkillBase* s = SkillBase::SpawnSkill(*haste, SkillInfo({}, {}, nullptr, &h, nullptr, false, args, 0, false));
    ASSERT_NE(s, nullptr);
    // Comes before the real target, while the buff is still idle; afterwards a wrongly started
    // buff could not be told from the right one.
    s->Affect(SkillAffectIndex::AffectIndex_1, nullptr);  // no character: nothing
    EXPECT_FALSE(BuffsOf(h).buffMoveSpeedUp->started);
    s->Affect(SkillAffectIndex::AffectIndex_1, &h);
    EXPECT_FLOAT_EQ(BuffsOf(h).buffMoveSpeedUp->BuffTime, 2);
    EXPECT_FLOAT_EQ(h.characterMove->RunSpeed, 6);
}

TEST(BuffAttackSpeedUp, AHerosWeaponFiresAtTheRaisedRate) {
    WeaponWorld w;
    CharacterWeapon& holder = w.Hero();
    holder.InitWeaponWithWeaponInfo({w.Record("Gun", 100, 10)});
    BulletWeapon& gun = w.Current(holder);
    CharacterAttack& attack = *holder.characterAttack;
    ASSERT_FLOAT_EQ(attack.AttackRate, 10);  // the holder hands the weapon's rate on
    // Counts the shots of one second of held fire. The extra half second after the release lets
    // the firing come to rest, so that one measure does not run into the next.
    auto shotsInASecond = [&] {
        attack.StartShoot();
        const int before = gun.ShotsFired;
        w.Run(1);
        attack.StopShoot(false);
        w.Run(0.5f);
        return gun.ShotsFired - before;
    };
    const int plain = shotsInASecond();

    BuffAttackSpeedUp& b = *holder.characterBuff->buffAttackSpeedUp;
    ASSERT_TRUE(b.Start(0, nullptr, 50));
    EXPECT_FLOAT_EQ(gun.FireRate, 15);
    const int raised = shotsInASecond();
    // 15 a second against 10 should give about five more shots; asking for four leaves one for how
    // the shots fall on frames.
    EXPECT_GE(raised, plain + 4);
    b.BuffStop();
    EXPECT_FLOAT_EQ(gun.FireRate, 10);
    EXPECT_FLOAT_EQ(attack.AttackRate, 10);
    EXPECT_LE(shotsInASecond(), plain);

    // The attack-power buff raises the shot's damage (rounded up) and the shot arguments follow.
    const float damage = gun.Damage;  // 100 a second at 10 a second
    // The shot's damage is 10 here, so 25 percent more is 12.5, rounded up to 13.
    ASSERT_TRUE(holder.characterBuff->buffAttackPowerUp->Start(0, nullptr, 25));
    EXPECT_FLOAT_EQ(gun.Damage, std::ceil(damage * 1.25f));
    EXPECT_FLOAT_EQ(gun.args->GetArgs(SkillArgsType::Damage), gun.Damage);
}

TEST(CharacterBuff, ListOrderAndStateTexts) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    CharacterBuff& all = BuffsOf(h);
    // Must end the test on failure, since the checks below index the list up to 12.
    ASSERT_EQ(all.BuffList.size(), 13u);
    EXPECT_EQ(all.BuffList[2], all.buffInvincible.get());
    EXPECT_EQ(all.BuffList[8], all.buffMoveSpeedAround.get());
    EXPECT_EQ(all.BuffList[12], all.buffSprint.get());
    EXPECT_EQ(all.buffState[9], "BuffAttackPowerUp-Stop");
    all.buffAttackPowerUp->Start(0, nullptr, 10);
    w.Frames(1);
    EXPECT_EQ(all.buffState[9], "BuffAttackPowerUp-Start");
}

}  // namespace
}  // namespace Game::testing
