// The shipped buff skills of the pick-up rows on shipped characters: the
// speed potion raises the run speed for its record's time and shows its effect
// at the feet, the rage elixir raises a monster's attack power.
#include <gtest/gtest.h>

#include <memory>

#include "battle/buffs/character_buff.h"
#include "battle/characters/character_move.h"
#include "battle/combat/character_attack.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_info.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "tests/battle/support/arena_fixture.h"

namespace Game::testing {
namespace {

using ShippedBuffs = ShippedArena;

// Casts the named skill with the user as both caster and place. Time and percent travel as
// ContinueTime and BuffValue, which take the place of the template's own values. Callers check the
// result, since a null means that no skill was spawned.
SkillBase* Drink(engine::World& world, const char* name, CharacterHealth& user, float seconds, float percent) {
    auto t = world.resources().load_or_throw<engine::Template>(name);
    auto args = std::make_shared<SkillArgs>();
    args->SetArgs(SkillArgsType::ContinueTime, seconds);
    args->SetArgs(SkillArgsType::BuffValue, percent);
    return SkillBase::SpawnSkill(*t, SkillInfo(user.Position(), user.transform().rotation(), &user.transform(), &user,
                                               nullptr, false, args, 8, false));
}

TEST_F(ShippedBuffs, TheSpeedPotionRaisesTheRunSpeedForItsTime) {
    CharacterHealth& hero = Spawn("Hero/Ranger", {0, 0, -6});
    Run(1.0f);
    // Read from the shipped hero instead of set, so the checks are relative and hold when its
    // table changes: 40 percent more is 1.4 times this.
    const float speed = hero.characterMove->RunSpeed;
    ASSERT_NE(Drink(*world, "skill/BuffSpeed", hero, 2, 40), nullptr);
    Run(0.1f);
    BuffMoveSpeedUp& b = *hero.characterBuff->buffMoveSpeedUp;
    EXPECT_TRUE(b.started);
    EXPECT_FLOAT_EQ(hero.characterMove->RunSpeed, speed * 1.4f);
    engine::Object* effect = b.effectGo.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), hero.characterSkill->GetMountPoint(MountPointType::Foot));
    // A weak handle, because the effect is destroyed later: it then reads as false, where the raw
    // pointer would dangle.
    engine::Handle<engine::Object> fx(effect);
    // With the 0.1 s above this makes 2.1 s, just past the potion's 2 s.
    Run(2.0f);
    EXPECT_FALSE(b.started);
    EXPECT_FLOAT_EQ(hero.characterMove->RunSpeed, speed);
    Run(1.0f);  // faded out and gone
    EXPECT_FALSE(fx);
}

TEST_F(ShippedBuffs, TheRageElixirRaisesAMonstersAttackPower) {
    CharacterHealth& ghoul = Spawn("Enemy/Ghoul", {0, 0, 4});
    Run(1.0f);
    // Replaces the shipped value so that 50 percent gives exactly 15 and rounding up plays no
    // part.
    ghoul.characterAttack->AttackPower = 10;
    ASSERT_NE(Drink(*world, "skill/BuffRage", ghoul, 3, 50), nullptr);
    Run(0.1f);
    EXPECT_TRUE(ghoul.characterBuff->buffAttackPowerUp->started);
    EXPECT_FLOAT_EQ(ghoul.characterAttack->AttackPower, 15);
    EXPECT_NE(ghoul.characterBuff->buffAttackPowerUp->effectGo.get(), nullptr);
}

}  // namespace
}  // namespace Game::testing
