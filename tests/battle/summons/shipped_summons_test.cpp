// The shipped summon skills in the shipped arena: the turret skill places a
// turret that shoots a monster, the mine skill plants a mine a monster sets
// off, and every unit template builds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_info.h"
#include "battle/summons/auto_gun.h"
#include "battle/summons/mine.h"
#include "battle/summons/skill_call_character.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/battle/support/arena_fixture.h"

namespace Game {
namespace {

class ShippedSummons : public testing::ShippedArena {
protected:
    // The skill cast as a skill slot casts it: from the user, with the record's arguments.
    SkillBase* Cast(const char* name, CharacterHealth& user, std::shared_ptr<SkillArgs> args) {
        // The user's root serves as the mount point and no target is passed. The arguments are
        // moved into the SkillInfo, so the caller gives up its share of them.
        auto t = world->resources().load_or_throw<engine::Template>(name);
        return SkillBase::SpawnSkill(*t, SkillInfo(user.Position(), user.transform().rotation(), &user.transform(),
                                                   &user, nullptr, false, std::move(args), 8, false));
    }
    static std::shared_ptr<SkillArgs> Args(std::initializer_list<std::pair<SkillArgsType, float>> values) {
        auto a = std::make_shared<SkillArgs>();
        for (auto [k, v] : values) a->SetArgs(k, v);
        return a;
    }
};

TEST_F(ShippedSummons, TheTurretSkillPlacesATurretThatShootsAMonster) {
    CharacterHealth& hero = Spawn("Hero/Ranger", {0, 0, -6});
    CharacterHealth& ghoul = Spawn("Enemy/Ghoul", {0, 0, 1});
    Run(1.0f);
    // Enough health that the shots can't kill the ghoul within the test, while any loss below
    // 100000 still proves a hit. With CanMove off it also stays where it was spawned.
    ghoul.HP = ghoul.MaxHP = 100000;
    ghoul.characterMove->CanMove = false;
    ASSERT_NE(Cast("skill/AutoGun", hero,
                   Args({{SkillArgsType::Damage, 12},
                         {SkillArgsType::ContinueTime, 3},
                         {SkillArgsType::Interval, 4},
                         {SkillArgsType::CritRate, 10}})),
              nullptr);
    Run(0.2f);
    AutoGun* gun = world->find_component<AutoGun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->User.get(), &hero);
    // The turret stands 1.5 ahead of the hero along the hero's own forward, with 0.3 of play for
    // where it settles.
    EXPECT_LT(engine::distance(gun->Position(), hero.Position() + hero.transform().forward() * 1.5f), 0.3f);
    // The turret's object is destroyed when its time is over, which leaves the plain pointer
    // dangling. The handle turns false instead and can be tested afterwards.
    engine::Handle<engine::Object> body(&gun->object());
    // With the 0.2 s before, this is 2.2 s after the cast, inside the 3 s life. The later 1.2 s
    // bring it to 3.4 s.
    Run(2.0f);
    EXPECT_LT(ghoul.HP, 100000);
    Run(1.2f);  // its 3 s are over
    EXPECT_FALSE(body);
}

TEST_F(ShippedSummons, TheMineSkillPlantsAMineAMonsterSetsOff) {
    CharacterHealth& hero = Spawn("Hero/Ranger", {0, 0, -6});
    Run(1.0f);
    ASSERT_NE(Cast("skill/Mine", hero, Args({{SkillArgsType::Damage, 200}, {SkillArgsType::ContinueTime, 20}})),
              nullptr);
    Run(0.5f);
    Mine* mine = world->find_component<Mine>();
    ASSERT_NE(mine, nullptr);
    EXPECT_FALSE(mine->exploded);
    engine::Handle<engine::Object> body(&mine->object());
    // Placed 3 units away so that it doesn't touch the mine at once, then sent onto it by
    // RunToPos.
    CharacterHealth& ghoul = Spawn("Enemy/Ghoul", mine->Position() + engine::Vector3{0, 0, 3});
    Run(1.0f);  // spawned in
    ghoul.HP = ghoul.MaxHP = 100000;
    ghoul.characterMove->RunToPos(mine->Position());
    // Only about 3.5 s have passed since the cast, far below the ContinueTime of 20, so the mine
    // is gone because of the ghoul and not because its life ran out.
    Run(2.0f);
    EXPECT_FALSE(body);
    EXPECT_LT(ghoul.HP, 100000);
}

TEST_F(ShippedSummons, EveryUnitTemplateBuilds) {
    for (const char* name :
         {"Summon/AutoGun", "Summon/UAV", "Summon/AutoAttackRobot", "Summon/Mine", "Summon/ElectrialTower"}) {
        auto t = world->resources().load_or_throw<engine::Template>(name);
        // The unit is built without a Summon call and destroyed before a frame runs, so the test
        // covers only the building of the template. The closing Run steps the world after the loop
        // has destroyed them all.
        engine::Object& o = world->instantiate(*t, {});
        EXPECT_NE(o.get_component<SkillCallCharacter>(), nullptr) << name;
        o.destroy();
    }
    Run(0.1f);
}

}  // namespace
}  // namespace Game
