/*
 * Drives one hero through the static UIInterface calls and through keyboard and gamepad
 * controllers, then checks movement, attack, roll and skill casts on the hero's own components. A
 * test spawns the hero and hands it to UIInterface::Init before a call or an input can reach it.
 * Controllers are fed by a scripted input whose presses are tied to frame numbers, so a check
 * holds only at the frame count reached by the Frames calls before it. SlotWorld builds on
 * InputWorld and adds skill slots made from records. The hero registration is reached statically,
 * so it is cleared when a test or table row ends.
 */
#include "battle/control/ui_interface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "battle/control/input_controllers.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/skill_base.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

using S = FSM::State;

// Stick x and y land on world x and z, turned by the yaw in degrees, and the result's y stays 0.
// Length is dropped: (3, 4) has length 5 and gives 3/5 = 0.6 and 4/5 = 0.8. A zero stick must skip
// that division, or the result would be NaN.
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
        // A tolerance is needed because the sine and cosine of 90 or 180 degrees do not come out
        // as exact floats.
        EXPECT_NEAR(d.x, r.expect.x, 1e-4f) << r.x << "," << r.y << " yaw " << r.yaw;
        EXPECT_NEAR(d.y, r.expect.y, 1e-4f);
        EXPECT_NEAR(d.z, r.expect.z, 1e-4f) << r.x << "," << r.y << " yaw " << r.yaw;
    }
}

// Puts a fresh hero into one condition, makes one call, and looks for that call's own effect. A
// new world per row keeps a death or a roll from leaking into the next row.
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
        // The calls below that pass -1 act on the hero given here.
        UIInterface::Init(&h);
        w.Frames(2);
        switch (r.setup) {
            case Setup::Free: break;
            case Setup::Rolling: h.characterState->ProcessEvent(FSM::Event::Roll); break;
            // The flags are set by hand, so no skill record or clip is needed. UsingSkill without
            // movingSkill stands for a skill that holds the hero in place.
            case Setup::StillSkill: h.characterSkill->UsingSkill = true; break;
            case Setup::MovingSkill:
                h.characterSkill->UsingSkill = true;
                h.characterSkill->movingSkill = true;
                break;
            // 1000 damage against 100 health kills in one hit, with no attacker given.
            case Setup::Dead: h.Hurt(nullptr, 1000, false, false); break;
        }
        // Read before the call, so that a roll begun by the setup could not be counted as one
        // begun by CharacterRoll.
        const bool wasRolling = h.characterState->IsCurrentState(S::Rolling);
        // Starts with x at 0, so an x above 0.5 afterwards can only come from CharacterRun having
        // written the new direction.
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
        // Done on each pass while this row's world still exists, because the next row registers a
        // hero of its own. The checks above are EXPECTs, so a failed one still gets here.
        Hero::Clear();
    }
}

// The first stop comes with no attack running and must leave the hero as it is; the second ends a
// real attack. The last run call uses an id that matches no hero, so the Idle state reached just
// before must survive it.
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

// A world with a registered hero and a keyboard controller, both fed from one script. Tests add
// events to the script and then run frames to play them.
struct InputWorld : CharacterWorld {
    // Held here as well as handed to the world, so a test can go on adding events between frames.
    std::shared_ptr<engine::ScriptedInput> script = std::make_shared<engine::ScriptedInput>();
    CharacterHealth* hero = nullptr;
    KeyBoardInputController* keys = nullptr;
    InputWorld() {
        // The input is attached and the hero registered before the controller is made, so the
        // controller finds both in place from its first frame.
        engine::attach_input(*world, script);
        hero = &Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
        UIInterface::Init(hero);
        engine::Object& o = world->create_object("Controls");
        keys = &o.add_component<KeyBoardInputController>();
    }
    // A derived destructor's body runs before the base is destroyed, so the hero is unregistered
    // while the world is still there.
    ~InputWorld() { Hero::Clear(); }
};

// The checks fall at frames 40, 52, 58 and 72. Up is held from 2 to 40, Space from 50 to 55 and E
// goes down at 70, so 52 lies inside the attack, 58 after its release and 72 just after the roll
// key.
TEST(KeyBoardInputController, KeysMoveRollAndAttackRelativeToTheCamera) {
    InputWorld w;
    w.level->yaw = 90;
    w.script->at(2).press(engine::Key::Up).at(40).release(engine::Key::Up);
    w.script->at(50).press(engine::Key::Space).at(55).release(engine::Key::Space);
    w.script->at(70).press(engine::Key::E);
    const float x0 = w.hero->transform().position().x;
    w.Frames(40);
    EXPECT_GT(w.hero->transform().position().x, x0 + 0.5f);  // up is camera-forward: +x at yaw 90
    // Had the yaw been ignored, Up would have moved the hero along z instead.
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
        // The list is static and outlives this pass's world, so it is filled by hand here and
        // emptied below before the enemy it points to is gone.
        CharacterManager::Enemies = {&enemy};
        w.Frames(2);
        // Set relative to the current frame because two frames have already run; the three frames
        // that follow take in the press.
        w.script->at(w.script->frame() + 1).press(engine::Key::K);
        w.Frames(3);
        EXPECT_EQ(enemy.IsAlive, !on) << on;
        CharacterManager::Enemies.clear();
    }
}

// The checks fall at frames 32, 44 and 50, counting the two frames before the controller exists.
// The stick is held right from 3 to 30 and button 1 from 40 to 45, so 44 lies inside the attack
// and 50 after it.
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

// A hero with skill slots from records: two sub-weapons, and a magic prop when asked.
struct SlotWorld : InputWorld {
    explicit SlotWorld(bool magic) {
        // Written before InitSkillWithInfo, because the records name this template through Prefab.
        test::write_file(dir / "resources/skill/Zap.template.json",
                         R"({"name": "Zap", "components": [{"type": "SkillBase", "SpawnPostion": "User",
                              "SpawnRotation": "User"}]})");
        std::vector<std::shared_ptr<GameClient::SkillInfo>> records = {
            Record(4002, GameClient::SkillType::HeroSubWeapon), Record(4006, GameClient::SkillType::HeroSubWeapon)};
        // Added last, so the magic prop becomes Skills[2] and use number 3.
        if (magic) records.push_back(Record(5003, GameClient::SkillType::MagicPropSkill));
        hero->characterSkill->InitSkillWithInfo(records);
        Frames(2);
    }
    std::shared_ptr<GameClient::SkillInfo> Record(int id, GameClient::SkillType type) {
        auto row = std::make_unique<GameClient::SkillData>();
        row->ID = id;
        row->Prefab = "Zap";
        row->Type = type;
        row->AnimationIndex = -1;  // no clip: a use spawns at once
        // Long enough that pressing the same slot again a few frames later finds it still cooling
        // down.
        row->CDTime = 2;
        auto info = std::make_shared<GameClient::SkillInfo>(*row, 1);
        info->equiped = true;
        // Moving the unique_ptr leaves the SkillData at its address, so a reference taken from it
        // above stays valid while the fixture is in use.
        rows.push_back(std::move(row));
        return info;
    }
    // Skill objects the hero has out.
    int Casts() const {
        // Compares object addresses, so skills of other users do not count, and tests the user for
        // null before following it.
        int n = 0;
        for (SkillBase* s : world->find_components<SkillBase>())
            if (s->skillInfo.User.get() && &s->skillInfo.User.get()->object() == &hero->object()) ++n;
        return n;
    }
    std::vector<std::unique_ptr<GameClient::SkillData>> rows;
};

TEST(UIInterface, SkillGuardTable) {
    enum class Call { Slot1, Slot3, Magic };
    struct Row {
        const char* what;
        bool magicSlot;
        Call call;
        bool rolling, cooling;
        int casts;
    };
    const Row rows[] = {
        {"slot 1 casts", false, Call::Slot1, false, false, 1},
        {"an index past the slots is ignored", false, Call::Slot3, false, false, 0},
        {"the third slot is the magic prop when there is one", true, Call::Slot3, false, false, 1},
        {"no magic slot: the magic call does nothing", false, Call::Magic, false, false, 0},
        {"the magic call uses the slot on button 3", true, Call::Magic, false, false, 1},
        {"no cast while rolling", false, Call::Slot1, true, false, 0},
        {"no cast of a slot cooling down", false, Call::Slot1, false, true, 0},
    };
    for (const Row& r : rows) {
        SlotWorld w(r.magicSlot);
        // An ASSERT, since Skills[0] is indexed below. If it leaves the test early, the fixture's
        // destructor still clears the hero.
        ASSERT_EQ(w.hero->characterSkill->Skills.size(), r.magicSlot ? 3u : 2u) << r.what;
        if (r.rolling) w.hero->characterState->ProcessEvent(FSM::Event::Roll);
        // The call counts slots from 1 while the list counts from 0, so Skills[0] is the slot that
        // CharacterSkill(1) asks for.
        if (r.cooling) w.hero->characterSkill->Skills[0].StartCD();
        switch (r.call) {
            case Call::Slot1: UIInterface::CharacterSkill(1, -1); break;
            case Call::Slot3: UIInterface::CharacterSkill(3, -1); break;
            case Call::Magic: UIInterface::CharacterUseMagicSkill(); break;
        }
        // No frame runs between the call and the count, which works because these records have no
        // clip to wait for.
        EXPECT_EQ(w.Casts(), r.casts) << r.what;
    }
}

TEST(KeyBoardInputController, NumberKeysCastTheSlotsAndFourTheMagicProp) {
    SlotWorld w(true);
    const int frame = w.script->frame();
    // Presses at frame + 1, + 4 and + 7 each fall inside their own batch of three frames, so the
    // count after a batch belongs to one key.
    w.script->at(frame + 1).press(engine::Key::Num2).at(frame + 2).release(engine::Key::Num2);
    w.Frames(3);
    ASSERT_EQ(w.Casts(), 1);
    EXPECT_TRUE(w.hero->characterSkill->Skills[1].isCD);  // the second slot was used
    w.script->at(frame + 4).press(engine::Key::Num4).at(frame + 5).release(engine::Key::Num4);
    w.Frames(3);
    EXPECT_EQ(w.Casts(), 2);
    EXPECT_TRUE(w.hero->characterSkill->Skills[2].isCD);  // the magic prop
    w.script->at(frame + 7).press(engine::Key::Num2).at(frame + 8).release(engine::Key::Num2);
    w.Frames(3);
    EXPECT_EQ(w.Casts(), 2);  // still cooling down
}

TEST(HandleController, PadButtonsCastTheSlotsAndTheMagicProp) {
    SlotWorld w(true);
    // The pad must be connected, and a frame run, before the controller is added. The frame number
    // is read again after that, so the presses below lie ahead.
    w.script->at(w.script->frame()).connect_gamepad(0, "Pad");
    w.Frames(1);
    w.world->create_object("Pad").add_component<HandleController>();
    const int frame = w.script->frame();
    w.script->at(frame + 1).press_button(0, 4).at(frame + 2).release_button(0, 4);
    w.script->at(frame + 3).press_button(0, 0).at(frame + 4).release_button(0, 0);
    w.script->at(frame + 5).press_button(0, 3).at(frame + 6).release_button(0, 3);  // not used
    w.Frames(8);
    // Buttons 4 and 0 account for the two casts. The cool-downs tell which slots they hit: the
    // first and the magic prop, with the middle one untouched.
    EXPECT_EQ(w.Casts(), 2);
    EXPECT_TRUE(w.hero->characterSkill->Skills[0].isCD);
    EXPECT_FALSE(w.hero->characterSkill->Skills[1].isCD);
    EXPECT_TRUE(w.hero->characterSkill->Skills[2].isCD);
}

}  // namespace
}  // namespace Game::testing
