#include "battle/ai/hero_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/battle/support/character_fixture.h"
#include "tests/support/test_paths.h"

namespace Game::testing {
namespace {

using AI::StateName;

struct AiWorld : CharacterWorld {
    CharacterHealth* leader = nullptr;
    CharacterHealth* bot = nullptr;
    std::unique_ptr<AI::HeroAI> ai;
    AiWorld(float leaderRange, engine::Vector3 leaderAt) {
        leader = &Spawn(leaderAt, RoleType::Hero, 100, CharacterTeam::Team1);
        bot = &Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
        leader->characterAttack->AttackRange = leaderRange;
        Frames(2);
        ai = std::make_unique<AI::HeroAI>(*bot);
    }
    void Step() {
        ai->UpdateState(kFrame);
        ai->UpdatePreception();
    }
};

TEST(HeroAI, IdleTransitions) {
    struct Row {
        const char* what;
        bool follow;
        float leaderZ;
        StateName expect;
    };
    const Row rows[] = {
        {"no follow target stays idle", false, 8, StateName::Idle},
        {"3 units with range 10 stays idle", true, 3, StateName::Idle},
        {"6 units with range 10 follows", true, 6, StateName::Follow},
    };
    for (const Row& r : rows) {
        AiWorld w(10, {0, 0, r.leaderZ});
        if (r.follow) w.bot->characterMove->FollowTarget = w.leader;
        w.Step();
        EXPECT_EQ(w.ai->CurrentStateName, r.expect) << r.what;
    }
}

// A companion without a leader waits whatever enemies are near; the main hero
// follows nobody, so handed to the AI it goes after them, wave after wave.
TEST(HeroAI, OnlyTheMainHeroLeadsWithoutAFollowTarget) {
    AiWorld w(10, {0, 0, -3});
    w.bot->characterAttack->EnemyLockRange = 20;
    w.bot->characterAttack->AttackRange = 5;
    CharacterHealth* foe = &w.Spawn({0, 0, 10}, RoleType::Monster);
    w.Frames(2);
    w.ai->UpdatePreception();
    w.Step();
    EXPECT_EQ(w.ai->CurrentStateName, StateName::Idle) << "a companion without a leader";

    Hero::Heros[Hero::mainHeroIndex] = w.bot;
    for (int wave = 0; wave < 2; ++wave) {
        w.Step();
        EXPECT_EQ(w.ai->CurrentStateName, StateName::Search) << "wave " << wave;
        w.Step();
        ASSERT_TRUE(w.bot->characterAttack->Target.get());
        EXPECT_EQ(&w.bot->characterAttack->Target.get()->object(), &foe->object()) << "wave " << wave;
        w.bot->characterAttack->AttackRange = 30;
        w.Step();
        EXPECT_EQ(w.ai->CurrentStateName, StateName::Attack) << "wave " << wave;
        EXPECT_TRUE(w.bot->characterAttack->IsAttacking) << "wave " << wave;
        foe->Hurt(nullptr, 1000, false, false);
        w.Frames(1);
        w.ai->UpdatePreception();
        w.Step();
        EXPECT_EQ(w.ai->CurrentStateName, StateName::Idle) << "wave " << wave;
        // The next wave.
        w.bot->characterAttack->AttackRange = 5;
        foe = &w.Spawn({0, 0, 12}, RoleType::Monster);
        w.Frames(2);
        w.ai->UpdatePreception();
    }
    Hero::Clear();
}

// The shipped hero's lock range and starting gun's reach, from the content.
struct ShippedHero {
    float lockRange = 0;
    float gunReach = 0;
};
ShippedHero ReadShippedHero() {
    ShippedHero hero;
    const auto root = test::source_dir() / "assets/resources";
    const auto ranger = nlohmann::json::parse(test::read_file(root / "Hero/Ranger.template.json"));
    for (const auto& c : ranger["components"])
        if (c["type"] == "CharacterAttack") hero.lockRange = c.value("EnemyLockRange", 5.0f);
    const auto data = nlohmann::json::parse(test::read_file(root / "en/Data.json"))["WeaponData"];
    const auto& columns = data["Columes"];
    const auto at = std::find(columns.begin(), columns.end(), "ShootRange") - columns.begin();
    for (const auto& row : data["Values"])
        if (row[0] == 3005) hero.gunReach = std::stof(row[at].get<std::string>());  // "base|per level"
    return hero;
}

// The main hero handed to the AI, its back to a wall, and a spitter imp (reach
// 7 m) standing 7.4 m away out of the hero's way: with the shipped lock range
// the hero fights it; with the component's default of 5 m, which every hero
// once had, it never perceives it and both stand there for good.
TEST(HeroAI, TheShippedHeroFightsAMonsterBetweenFiveMetresAndItsGunsReach) {
    const ShippedHero shipped = ReadShippedHero();
    ASSERT_GT(shipped.gunReach, 7.4f) << "the starting gun reaches the imp";
    const struct {
        const char* what;
        float lockRange;
        StateName expect;
    } rows[] = {
        {"the shipped lock range", shipped.lockRange, StateName::Attack},
        {"the default lock range", CharacterAttack{}.EnemyLockRange, StateName::Idle},
    };
    for (const auto& r : rows) {
        CharacterWorld w(true);  // the wall: x -1..1
        CharacterHealth& hero = w.Spawn({-1.5f, 0, -3}, RoleType::Hero, 100, CharacterTeam::Team1);
        Hero& kind = hero.object().add_component<Hero>();
        hero.characterAttack->UseAi = true;
        hero.characterAttack->EnemyLockRange = r.lockRange;
        hero.characterAttack->AttackRange = shipped.gunReach;
        Hero::Heros[Hero::mainHeroIndex] = &hero;
        CharacterHealth& imp = w.Spawn({-1.5f, 0, 4.4f}, RoleType::Monster, 100000);
        imp.characterAttack->AttackRange = 7;
        w.Run(2);
        EXPECT_EQ(kind.AIState, r.expect) << r.what;
        EXPECT_EQ(hero.characterAttack->IsAttacking, r.expect == StateName::Attack) << r.what;
        Hero::Clear();
    }
}

TEST(HeroAI, AFollowerRunsAtItsRunSpeed) {
    AiWorld w(2, {0, 0, 12});
    w.bot->characterMove->FollowTarget = w.leader;
    w.leader->characterMove->DisableAgent();
    w.Step();
    ASSERT_EQ(w.ai->CurrentStateName, StateName::Follow);
    const float z0 = w.bot->Position().z;
    for (int i = 0; i < 60; ++i) {  // the follow refreshes its destination every frame
        w.Step();
        w.Frames(1);
    }
    // Run speed 5: most of 5 m in a second, not one frame's acceleration each frame.
    EXPECT_GT(w.bot->Position().z - z0, 3.0f);
}

TEST(HeroAI, SearchKeepsItsTargetAndAttackStopsWithoutEnemies) {
    AiWorld w(10, {0, 0, -3});
    w.bot->characterMove->FollowTarget = w.leader;
    w.bot->characterAttack->EnemyLockRange = 20;
    w.bot->characterAttack->AttackRange = 1;
    CharacterHealth& far = w.Spawn({0, 0, 12}, RoleType::Monster);
    CharacterHealth& near = w.Spawn({0, 0, 8}, RoleType::Monster);
    w.Frames(2);
    // Idle -> Search: the followed hero is shooting at something.
    w.leader->characterAttack->IsAttacking = true;
    w.leader->characterAttack->Target = &near;
    w.bot->characterAttack->Target = &far;
    w.Step();
    EXPECT_EQ(w.ai->CurrentStateName, StateName::Search);
    w.Step();
    EXPECT_EQ(w.bot->characterAttack->Target.get(), &far);  // a set target is kept

    // Attack with no enemy left: back to idle, shooting stops.
    w.bot->characterAttack->AttackRange = 30;
    w.Step();
    EXPECT_EQ(w.ai->CurrentStateName, StateName::Attack);
    EXPECT_TRUE(w.bot->characterAttack->IsAttacking);
    far.Hurt(nullptr, 1000, false, false);
    near.Hurt(nullptr, 1000, false, false);
    w.Frames(1);
    w.ai->UpdatePreception();
    w.Step();
    EXPECT_EQ(w.ai->CurrentStateName, StateName::Idle);
    EXPECT_FALSE(w.bot->characterAttack->IsAttacking);
}

TEST(HeroAI, AZeroSteeringSumLeavesTheHeroAsItIs) {
    AiWorld w(10, {0, 0, -2});
    w.bot->characterAttack->AttackRange = 18;  // the monster in range, beyond the keep-off distance of 9
    w.bot->characterAttack->EnemyLockRange = 20;
    CharacterHealth& foe = w.Spawn({0, 0, 10}, RoleType::Monster);
    w.Frames(2);
    w.ai->UpdatePreception();
    AI::AttackState& attack = static_cast<AI::AttackState&>(*w.ai->StateDict.at(StateName::Attack));
    attack.OnStateEnter();
    w.bot->characterAttack->IsAttacking = false;  // no turn term
    // Walking on along +z, then in range, not too close, no followed hero:
    // every term is zero.
    w.bot->characterMove->Move({0, 0, 1});
    w.Frames(5);
    attack.OnStateUpdate(w.kFrame);
    const engine::Vector3 d = w.bot->characterMove->MoveDir;
    EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.z));
    EXPECT_FLOAT_EQ(d.z, 1);
    // The hero stands: the run does not go on along the last direction.
    const float z = w.bot->Position().z;
    w.Frames(30);
    EXPECT_NEAR(w.bot->Position().z, z, 0.05f);
    (void)foe;
}

// The hero (gun reach 8: it backs away within 4 m, holds within 4.8 m) at the
// origin facing +z, shooting, with monsters about it: where the steering sends
// it.
TEST(HeroAI, AttackKeepsMonstersItOutreachesAtADistance) {
    struct Foe {
        engine::Vector3 at;
        float reach;
        bool dead = false;  // fallen since the perception
    };
    struct Row {
        const char* what;
        std::vector<Foe> foes;
        int dz;  // the move along z: -1 back, 0 none, +1 on
        int dx;
    };
    const Row rows[] = {
        {"a melee monster 3 m ahead: back away, against the push along the facing", {{{0, 0, 3}, 1.6f}}, -1, 0},
        {"a melee monster 6 m ahead, in reach: no back-off, on along the facing", {{{0, 0, 6}, 1.6f}}, +1, 0},
        {"a melee monster 4.7 m ahead: the hero holds its ground", {{{0, 0, 4.7f}, 1.6f}}, 0, 0},
        {"a ranged monster 4.7 m ahead out-reaching the gun: on along the facing", {{{0, 0, 4.7f}, 9}}, +1, 0},
        {"a ranged monster 3 m ahead out-reaching the gun: no back-off", {{{0, 0, 3}, 9}}, +1, 0},
        {"a crate 2 m ahead (no reach): no back-off", {{{0, 0, 2}, 0}}, +1, 0},
        {"a melee monster 3 m ahead, fallen since the perception: no back-off", {{{0, 0, 3}, 1.6f, true}}, +1, 0},
        {"a ranged target within a fifth of the reach: its back-off cancels the push along the facing",
         {{{0, 0, 1.2f}, 9}},
         0,
         0},
        {"two melee monsters ahead left and right: straight back",
         {{{2, 0, 2}, 1.6f}, {{-2, 0, 2}, 1.6f}},
         -1,
         0},
        {"a melee monster 3 m ahead and one close on the left: back and to the right",
         {{{0, 0, 3}, 1.6f}, {{-2, 0, 0.2f}, 1.6f}},
         -1,
         +1},
    };
    for (const Row& r : rows) {
        AiWorld w(10, {0, 0, -2});
        CharacterAttack& own = *w.bot->characterAttack;
        own.AttackRange = 8;
        own.EnemyLockRange = 12;
        std::vector<CharacterHealth*> foes;
        for (const Foe& f : r.foes) {
            foes.push_back(&w.Spawn(f.at, RoleType::Monster));
            foes.back()->characterAttack->AttackRange = f.reach;
        }
        w.Frames(2);
        w.ai->UpdatePreception();
        for (std::size_t i = 0; i < foes.size(); ++i)
            if (r.foes[i].dead) foes[i]->Hurt(nullptr, 1000, false, false);
        AI::AttackState& attack = static_cast<AI::AttackState&>(*w.ai->StateDict.at(StateName::Attack));
        attack.OnStateEnter();
        // Facing the target, past the start of a turn period: the turn term
        // pushes along the facing (+z), as it does for most of a period.
        w.bot->transform().set_rotation(engine::Quaternion::look_rotation({0, 0, 1}));
        attack.isTurning = true;
        attack.timer = 0.5f;
        w.bot->characterMove->MoveDir = {};  // a zero sum moves nothing
        attack.OnStateUpdate(w.kFrame);
        const engine::Vector3 d = w.bot->characterMove->MoveDir;
        auto sign = [](float v) { return v > 0.05f ? 1 : (v < -0.05f ? -1 : 0); };
        EXPECT_EQ(sign(d.z), r.dz) << r.what << ": " << d.x << " " << d.z;
        EXPECT_EQ(sign(d.x), r.dx) << r.what << ": " << d.x << " " << d.z;
    }
}

// The scene's layers: props and walls are hit-able, bullets stop at them.
struct LayeredLevel : RecordingLevel {
    int CharacterLayer() const override { return 8; }
    int HitAbleLayer() const override { return 9; }
    int GroundLayer() const override { return 10; }
};

// The hero with an 8 m gun locking at 12 m, and a 1.2 m box pillar 2.5 m high
// on the scene props' layer (9) at `at`.
CharacterAttack& ArmBesidePillar(AiWorld& w, const engine::Vector3& at) {
    CharacterAttack& own = *w.bot->characterAttack;
    own.AttackRange = 8;
    own.EnemyLockRange = 12;
    engine::Object& pillar = w.world->create_object("Pillar");
    pillar.set_layer(9);
    pillar.transform().set_position(at);
    pillar.transform().set_local_scale({1.2f, 2.5f, 1.2f});
    pillar.add_component<engine::BoxCollider>();
    return own;
}

// The hero (gun reach 8) at the origin fights a monster 5 m ahead that stands
// (a ranged one: nothing to back away from). A pillar 1.2 m wide may stand on
// the line between them, as the scene's props do.
TEST(HeroAI, AttackGetsAClearLineOfFireRoundAPillar) {
    struct Row {
        const char* what;
        bool pillarOnTheLine;
        engine::Vector3 pillar;
        std::vector<engine::Vector3> foes;  // the first is the nearest
        bool moves;                         // the hero leaves its place
        int shotAt;                         // index of the foe it ends up shooting at
    };
    const Row rows[] = {
        {"a clear line: it stands and shoots as before", false, {3, 1.25f, 2.5f}, {{0, 0, 5}}, false, 0},
        {"a pillar on the line: it steps round it until it has a clear line", true, {0, 1.25f, 2.5f}, {{0, 0, 5}},
         true, 0},
        {"a pillar before the nearest, another in reach in the open: it shoots that one and stands",
         true,
         {0, 1.25f, 2.5f},
         {{0, 0, 5}, {-6, 0, 2}},
         false,
         1},
        {"a pillar before the nearest, the other out of reach: it steps round for the nearest",
         true,
         {0, 1.25f, 2.5f},
         {{0, 0, 5}, {-11, 0, 0}},
         true,
         0},
    };
    for (const Row& r : rows) {
        AiWorld w(10, {0, 0, -20});
        LayeredLevel layers;
        LevelServices* previous = LevelServices::Install(&layers);
        CharacterAttack& own = ArmBesidePillar(w, r.pillar);
        std::vector<CharacterHealth*> foes;
        for (const engine::Vector3& at : r.foes) {
            foes.push_back(&w.Spawn(at, RoleType::Monster));
            foes.back()->characterAttack->AttackRange = 9;
        }
        for (CharacterHealth* c : foes) c->object().set_layer(8);
        w.bot->object().set_layer(8);
        w.leader->object().set_layer(8);
        w.Frames(2);
        w.ai->UpdatePreception();
        ASSERT_TRUE(w.ai->nearestEnemy) << r.what;
        ASSERT_EQ(&w.ai->nearestEnemy->object(), &foes[0]->object()) << r.what;
        w.ai->CurrentState = w.ai->StateDict.at(StateName::Attack).get();
        w.ai->CurrentStateName = StateName::Attack;
        AI::AttackState& attack = static_cast<AI::AttackState&>(*w.ai->CurrentState);
        attack.OnStateEnter();
        own.IsAttacking = false;  // no weaving: only the line of fire moves the hero
        ASSERT_EQ(attack.LineBlocker(*foes[0]) != nullptr, r.pillarOnTheLine) << r.what;
        const engine::Vector3 start = w.bot->Position();
        bool clear = false;
        for (int frame = 0; frame < 240 && !clear; ++frame) {
            w.Step();
            w.Frames(1);
            own.IsAttacking = false;
            const CharacterBase* target = own.GetTarget();
            clear = target && !attack.LineBlocker(*target) && !attack.lineBlocked;
        }
        EXPECT_TRUE(clear) << r.what;
        ASSERT_TRUE(own.GetTarget()) << r.what;
        EXPECT_EQ(&own.GetTarget()->object(), &foes[static_cast<std::size_t>(r.shotAt)]->object()) << r.what;
        engine::Vector3 moved = w.bot->Position() - start;
        moved.y = 0;
        EXPECT_EQ(moved.length() > 0.3f, r.moves) << r.what << ": moved " << moved.length() << " m";
        EXPECT_TRUE(own.IsTargetOnAttackRange()) << r.what;
        LevelServices::Install(previous);
    }
}

// The enemy shot at instead of the blocked nearest one is destroyed between
// two frames: the hero goes back to the nearest, never to what is gone.
TEST(HeroAI, AttackDropsADestroyedClearTarget) {
    AiWorld w(10, {0, 0, -20});
    LayeredLevel layers;
    LevelServices* previous = LevelServices::Install(&layers);
    CharacterAttack& own = ArmBesidePillar(w, {0, 1.25f, 2.5f});
    CharacterHealth& nearest = w.Spawn({0, 0, 5}, RoleType::Monster);
    CharacterHealth& open = w.Spawn({-6, 0, 2}, RoleType::Monster);
    for (CharacterHealth* c : {&nearest, &open}) c->object().set_layer(8);
    w.bot->object().set_layer(8);
    w.leader->object().set_layer(8);
    w.Frames(2);
    w.ai->UpdatePreception();
    w.ai->CurrentState = w.ai->StateDict.at(StateName::Attack).get();
    w.ai->CurrentStateName = StateName::Attack;
    AI::AttackState& attack = static_cast<AI::AttackState&>(*w.ai->CurrentState);
    attack.OnStateEnter();
    attack.OnStateUpdate(0.0f);
    ASSERT_TRUE(attack.clearTarget.get());
    ASSERT_EQ(&attack.clearTarget.get()->object(), &open.object());
    w.world->destroy(open.object());
    w.Frames(1);
    w.ai->UpdatePreception();
    EXPECT_EQ(attack.clearTarget.get(), nullptr);
    EXPECT_EQ(attack.GetTransitions(), StateName::Attack);
    ASSERT_TRUE(own.GetTarget());
    EXPECT_EQ(&own.GetTarget()->object(), &nearest.object());
    LevelServices::Install(previous);
}

}  // namespace
}  // namespace Game::testing
