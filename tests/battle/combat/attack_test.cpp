// Melee hits of monsters and the attack component's facing.
#include "battle/combat/character_attack.h"

#include <gtest/gtest.h>

#include "battle/characters/character_move.h"
#include "battle/skills/skill_base.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// Counts the skills in the world that name this user. Counting by user keeps the rows of the test
// below apart, since they share one world.
int LiveSkillsOf(engine::World& world, const CharacterBase* user) {
    int n = 0;
    for (SkillBase* s : world.find_components<SkillBase>())
        if (s->skillInfo.User.get() == user) ++n;
    return n;
}

TEST(Attack, HitFramesSpawnTheMeleeSkillOfTheirIndex) {
    CharacterWorld w;
    test::write_file(
        w.dir / "resources/Skill/Bite.template.json",
        R"({"name": "Bite", "components": [{"type": "SkillBase", "SpawnPostion": "User", "SpawnRotation": "User"}]})");
    // The name is the path below the resources folder without the file's ending, so the file has
    // to be written before this load.
    auto bite = w.world->resources().load_or_throw<engine::Template>("Skill/Bite");
    struct Row {
        const char* what;
        RoleType role;
        int index;
        int spawned;
    };
    const Row rows[] = {
        {"a monster's hit", RoleType::Monster, 0, 1},          {"a boss's hit", RoleType::Boss, 0, 1},
        {"an index without a skill", RoleType::Monster, 3, 0}, {"a negative index", RoleType::Monster, -1, 0},
        {"a hero has no melee skills", RoleType::Hero, 0, 0},
    };
    // One skill is equipped, at index 0, so index 3 and index -1 both have to be turned down
    // without reading outside the list. The damage and interval arguments are filled in on every
    // row, also where nothing is spawned.
    for (const Row& r : rows) {
        CharacterHealth& c = w.Spawn({0, 0, 0}, r.role);
        CharacterAttack& attack = *c.characterAttack;
        attack.AttackSkill = {bite};
        attack.AttackPower = 30;
        // The interval is the inverse of the rate, so a rate of 0 would divide by zero; an
        // interval of 1 is used in its place.
        attack.AttackRate = 0;
        attack.OnAttack(r.index);
        EXPECT_EQ(LiveSkillsOf(*w.world, &attack), r.spawned) << r.what;
        EXPECT_EQ(attack.attackArgs->GetArgs(SkillArgsType::Damage), 30) << r.what;
        EXPECT_EQ(attack.attackArgs->GetArgs(SkillArgsType::Interval), 1) << r.what << ": a rate of 0 is guarded";
    }
}

TEST(Attack, AUnitWithoutATargetStandsUpright) {
    CharacterWorld w;
    CharacterHealth& c = w.Spawn({0, 0, 0}, RoleType::Monster);
    c.characterMove->DisableAgent();
    // Tilted on all three axes. Only the turn about the vertical axis, 45 degrees, may survive the
    // frame; the other two return to 0.
    c.transform().set_local_euler_angles({20, 45, 10});
    w.Frames(1);
    const engine::Vector3 e = c.transform().local_euler_angles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_NEAR(e.y, 45, 1e-2f);
}

}  // namespace
}  // namespace Game::testing
