#include "battle/control/ui_interface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "battle/control/input_controllers.h"
#include "battle/skills/character_skill.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

using S = FSM::State;

TEST(UIInterface, MoveDirectionFollowsTheCameraYaw) {
    struct Row {
        float x, y, yaw;
        engine::Vector3 expect;
    };
    const Row rows[] = {
        {0, 1, 0, {0, 0, 1}},                                 // up: away from the camera
        {0, 1, 90, {1, 0, 0}},                                // camera turned right
        {1, 0, 180, {-1, 0, 0}}, {3, 4, 0, {0.6f, 0, 0.8f}},  // normalised
        {0, 0, 45, {0, 0, 0}},                                // zero stays zero
    };
    for (const Row& r : rows) {
        const engine::Vector3 d = UIInterface::CalcuateMoveDir(r.x, r.y, r.yaw);
        EXPECT_NEAR(d.x, r.expect.x, 1e-4f) << r.x << "," << r.y << " yaw " << r.yaw;
        EXPECT_NEAR(d.y, r.expect.y, 1e-4f);
        EXPECT_NEAR(d.z, r.expect.z, 1e-4f) << r.x << "," << r.y << " yaw " << r.yaw;
    }
}

TEST(UIInterface, GuardTable) {
    enum class Setup { Free, Rolling, StillSkill, MovingSkill, Dead };
    enum class Call { Run, Attack, Roll };
    struct Row {
        const char* what;
        Setup setup;
        Call call;
        bool acts;
    };
    const Row rows[] = {
        {"a free hero runs", Setup::Free, Call::Run, true},
        {"a moving skill lets the stick move", Setup::MovingSkill, Call::Run, true},
        {"no move while rolling", Setup::Rolling, Call::Run, false},
        {"no move during a still skill", Setup::StillSkill, Call::Run, false},
        {"no move when dead", Setup::Dead, Call::Run, false},
        {"a free hero attacks", Setup::Free, Call::Attack, true},
        {"attack while rolling ignored", Setup::Rolling, Call::Attack, false},
        {"attack during a skill ignored", Setup::StillSkill, Call::Attack, false},
        {"a free hero rolls", Setup::Free, Call::Roll, true},
        {"no roll during a skill", Setup::MovingSkill, Call::Roll, false},
    };
    for (const Row& r : rows) {
        CharacterWorld w;
        CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
        UIInterface::Init(&h);
        w.Frames(2);
        switch (r.setup) {
            case Setup::Free: break;
            case Setup::Rolling: h.characterState->ProcessEvent(FSM::Event::Roll); break;
            case Setup::StillSkill: h.characterSkill->UsingSkill = true; break;
            case Setup::MovingSkill:
                h.characterSkill->UsingSkill = true;
                h.characterSkill->movingSkill = true;
                break;
            case Setup::Dead: h.Hurt(nullptr, 1000, false, false); break;
        }
        const bool wasRolling = h.characterState->IsCurrentState(S::Rolling);
        h.characterMove->MoveDir = {0, 0, -1};
        switch (r.call) {
            case Call::Run:
                UIInterface::CharacterRun({1, 0, 0}, -1);
                EXPECT_EQ(h.characterMove->MoveDir.x > 0.5f, r.acts) << r.what;
                break;
            case Call::Attack:
                UIInterface::CharacterStartAttack(-1);
                EXPECT_EQ(h.characterAttack->IsAttacking, r.acts) << r.what;
                break;
            case Call::Roll:
                UIInterface::CharacterRoll(-1);
                EXPECT_EQ(!wasRolling && h.characterState->IsCurrentState(S::Rolling), r.acts) << r.what;
                break;
        }
        Hero::Clear();
    }
}

TEST(UIInterface, StopAttackOnlyWhenShootingAndIdleOnlyWhenNotIdle) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    UIInterface::Init(&h);
    w.Frames(2);
    UIInterface::CharacterStopAttack(-1);
    EXPECT_FALSE(h.characterAttack->IsAttacking);
    UIInterface::CharacterStartAttack(-1);
    UIInterface::CharacterStopAttack(-1);
    EXPECT_FALSE(h.characterAttack->IsAttacking);
    UIInterface::CharacterRun({0, 1, 0}, -1);
    EXPECT_TRUE(h.characterState->IsCurrentState(S::Run));
    UIInterface::CharacterIdle(-1);
    EXPECT_TRUE(h.characterState->IsCurrentState(S::Idle));
    UIInterface::CharacterRun({0, 1, 0}, 7);  // no such hero: nothing
    EXPECT_TRUE(h.characterState->IsCurrentState(S::Idle));
    Hero::Clear();
}

struct InputWorld : CharacterWorld {
    std::shared_ptr<engine::ScriptedInput> script = std::make_shared<engine::ScriptedInput>();
    CharacterHealth* hero = nullptr;
    KeyBoardInputController* keys = nullptr;
    InputWorld() {
        engine::attach_input(*world, script);
        hero = &Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
        UIInterface::Init(hero);
        engine::Object& o = world->create_object("Controls");
        keys = &o.add_component<KeyBoardInputController>();
    }
    ~InputWorld() { Hero::Clear(); }
};

TEST(KeyBoardInputController, KeysMoveRollAndAttackRelativeToTheCamera) {
    InputWorld w;
    w.level->yaw = 90;
    w.script->at(2).press(engine::Key::Up).at(40).release(engine::Key::Up);
    w.script->at(50).press(engine::Key::Space).at(55).release(engine::Key::Space);
    w.script->at(70).press(engine::Key::E);
    const float x0 = w.hero->transform().position().x;
    w.Frames(40);
    EXPECT_GT(w.hero->transform().position().x, x0 + 0.5f);  // up is camera-forward: +x at yaw 90
    EXPECT_NEAR(w.hero->transform().position().z, 0, 0.2f);
    w.Frames(12);
    EXPECT_TRUE(w.hero->characterAttack->IsAttacking);
    w.Frames(6);
    EXPECT_FALSE(w.hero->characterAttack->IsAttacking);
    w.Frames(14);
    EXPECT_TRUE(w.hero->characterState->IsCurrentState(S::Rolling));
}

TEST(KeyBoardInputController, DevKeysOnlyWhenTheSettingIsOn) {
    for (bool on : {false, true}) {
        InputWorld w;
        w.keys->DevKeys = on;
        CharacterHealth& enemy = w.Spawn({4, 0, 0}, RoleType::Monster);
        CharacterManager::Enemies = {&enemy};
        w.Frames(2);
        w.script->at(w.script->frame() + 1).press(engine::Key::K);
        w.Frames(3);
        EXPECT_EQ(enemy.IsAlive, !on) << on;
        CharacterManager::Enemies.clear();
    }
}

TEST(HandleController, PadSticksAndButtons) {
    InputWorld w;
    w.script->at(0).connect_gamepad(0, "Pad");
    w.Frames(2);  // the pad is looked for when the controller is made
    w.world->create_object("Pad").add_component<HandleController>();
    w.script->at(3).move_axis(0, engine::GamepadAxis::LeftX, 1.0f);
    w.script->at(30).move_axis(0, engine::GamepadAxis::LeftX, 0.0f);
    w.script->at(40).press_button(0, 1).at(45).release_button(0, 1);
    const float x0 = w.hero->transform().position().x;
    w.Frames(30);
    EXPECT_GT(w.hero->transform().position().x, x0 + 0.3f);
    w.Frames(12);
    EXPECT_TRUE(w.hero->characterAttack->IsAttacking);
    w.Frames(6);
    EXPECT_FALSE(w.hero->characterAttack->IsAttacking);
}

}  // namespace
}  // namespace Game::testing
