// The shipped arena with the shipped characters: a hero and five monsters from
// their templates on the arena's navigation mesh, a chase, a hurt, a death with
// its removal, and a hundred spawn and kill cycles.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "battle/characters/character_despawn.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/navmesh_agent_extension.h"
#include "battle/hud/character_hud.h"
#include "battle/hud/hud_bar.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/skill_base.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/battle/support/arena_fixture.h"

namespace Game {
namespace {

using Arena = testing::ShippedArena;

TEST_F(Arena, AMonsterRunsToTheHeroHurtsItAndDiesWithItsRemoval) {
    ASSERT_NE(engine::Navigation::of(*world).mesh(), nullptr);
    CharacterHealth& hero = Spawn("Hero/Vanguard", {2, 0, -9});
    const std::array<const char*, 5> names = {"Enemy/Ghoul", "Enemy/DireWolf", "Enemy/SpitterImp", "Enemy/FrostTroll",
                                              "Enemy/BoneArcher"};
    std::array<CharacterHealth*, 5> monsters{};
    for (std::size_t i = 0; i < names.size(); ++i)
        monsters[i] = &Spawn(names[i], {-10.0f + 5.0f * static_cast<float>(i), 0, 11});
    Run(1.0f);  // spawn-in done
    for (CharacterHealth* m : monsters) {
        ASSERT_TRUE(m->characterMove->Agent()->is_on_nav_mesh()) << m->name();
        EXPECT_EQ(m->hud->hud.get() != nullptr, true) << m->name();
    }

    // The wolf runs to the hero round the pillars and arrives.
    CharacterHealth& wolf = *monsters[1];
    wolf.characterState->ProcessEvent(FSM::Event::Run_To_Pos, hero.Position());
    EXPECT_EQ(wolf.characterState->CurrentState(), FSM::State::Run);
    bool arrived = false;
    for (int frame = 0; frame < 60 * 12 && !arrived; ++frame) {
        world->step(kFrame);
        arrived = NavmeshAgentExtension::IsArrive(*wolf.characterMove->Agent()) &&
                  engine::distance(wolf.Position(), hero.Position()) < 1.5f;
    }
    EXPECT_TRUE(arrived);

    // It hurts the hero.
    const int heroHp = hero.HP;
    hero.Hurt(&wolf, 30, true, false);
    EXPECT_EQ(hero.HP, heroHp - 30);
    EXPECT_EQ(hero.hud->ShownTexts().back().text, "-30");
    EXPECT_EQ(hero.hud->ShownTexts().back().style, SceneTemplate::HUDTextHeroHurt);

    // The hero kills it: a dead effect, the sink after its delay, then it is gone.
    engine::Handle<engine::Object> body(&wolf.object());
    const std::size_t effects = world->pools().get("Effect").spawned_count();
    wolf.Hurt(&hero, 9999, true, false);
    EXPECT_EQ(world->pools().get("Effect").spawned_count(), effects + 1);
    EXPECT_FALSE(CharacterManager::Contains(CharacterManager::Heros, &wolf));
    const float y = wolf.Position().y;
    const CharacterDespawn& despawn = *wolf.characterDespawn;
    Run(despawn.DelayTime + 0.3f);
    ASSERT_TRUE(body);
    EXPECT_LT(wolf.Position().y, y - 0.1f);
    Run(despawn.DestroyTime);
    EXPECT_FALSE(body);
}

TEST_F(Arena, AHundredSpawnAndKillCyclesKeepTheObjectCount) {
    auto cycle = [&](int i) {
        CharacterHealth& m = Spawn(i % 2 ? "Enemy/Ghoul" : "Enemy/Wraith", {-4, 0, 6});
        world->step(kFrame);
        m.Hurt(nullptr, 99999, true, i % 3 == 0);
        CharacterManager::EnemyDead(&m);
        Run(3.0f);
    };
    for (int i = 0; i < 6; ++i) cycle(i);  // the pools fill up
    const std::size_t objects = world->object_count();
    for (int i = 0; i < 100; ++i) cycle(i);
    EXPECT_EQ(world->object_count(), objects);
}

TEST_F(Arena, TheQueensShadowBoltsHomeOnTheHero) {
    CharacterHealth& hero = Spawn("Hero/Ranger", {0, 0, 2});
    CharacterHealth& queen = Spawn("Enemy/WraithQueen", {0, 0, 8});
    Run(1.0f);
    hero.HP = hero.MaxHP = 100000;
    auto t = world->resources().load_or_throw<engine::Template>("skill/BossShadowBurst");
    ASSERT_NE(SkillBase::SpawnSkill(*t, SkillInfo(queen.Position(), queen.transform().rotation(), &queen.transform(),
                                                  &queen, &hero, false, nullptr, 8, false)),
              nullptr);
    Run(3.0f);  // one bolt per hero within 12 m: the arena's own hero and this one
    EXPECT_LT(hero.HP, 100000);
}

TEST_F(Arena, ShippedSkillsHitTheirTargets) {
    CharacterHealth& hero = Spawn("Hero/Ranger", {0, 0, -6});
    CharacterHealth& ghoul = Spawn("Enemy/Ghoul", {0, 0, 0});
    Run(1.0f);
    auto fire = [&](const char* name, CharacterHealth& user, CharacterHealth* target) {
        auto t = world->resources().load_or_throw<engine::Template>(name);
        engine::Transform* mp = user.characterSkill->GetMountPoint(MountPointType::RightHand);
        return SkillBase::SpawnSkill(
            *t, SkillInfo(user.Position(), user.transform().rotation(), mp ? mp : &user.transform(), &user, target,
                          false, nullptr, 8, false));
    };
    struct Row {
        const char* skill;
        bool heroCasts;
        float seconds;
    };
    const Row rows[] = {{"skill/ThunderHammer", true, 1.0f},  // a delayed sphere at the target
                        {"skill/Grenade", true, 3.0f},        // an arc that explodes on the ground
                        {"skill/EnemySlam", false, 1.0f}};    // a delayed sphere round the user
    for (const Row& r : rows) {
        CharacterHealth& victim = r.heroCasts ? ghoul : hero;
        CharacterHealth& caster = r.heroCasts ? hero : ghoul;
        victim.HP = victim.MaxHP = 100000;
        if (!r.heroCasts) hero.transform().set_position({0, 0, -2});  // within the ghoul's slam
        ASSERT_NE(fire(r.skill, caster, &victim), nullptr) << r.skill;
        Run(r.seconds);
        EXPECT_LT(victim.HP, 100000) << r.skill;
    }
}

}  // namespace
}  // namespace Game
