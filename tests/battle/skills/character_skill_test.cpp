// A character's skill slots: building from records, button mapping, the
// sub-weapon limit, animator values, use, release, cool-down and the end of a
// skill, refusals that must not latch the character, and the gather effect.
#include "battle/skills/character_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/character_buff.h"
#include "battle/characters/character_state.h"
#include "battle/combat/character_attack.h"
#include "battle/skills/skill_base.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/world.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

using GameClient::SkillType;

// One skill record in short form. The defaults describe a still, active skill that plays clip 0,
// cools down for 2 s and uses the Zap template, so a case spells out only what differs. An
// animation of -1 means no clip. Tests fill the fields by position, so their order matters.
struct Row {
    int id;
    SkillType type;
    bool moving = false;
    int animation = 0;
    bool passive = false;
    float cd = 2;
    std::string prefab = "Zap";
};

// The fixture is built anew for each test, with its own world, template files and records. A test
// spawns a character, fills its slots through InitSkillWithInfo and then steps time with w.Run.
class Slots : public ::testing::Test {
protected:
    // The templates are written before a test body runs, because a slot looks up its template when
    // it is built; a name with no file leaves the slot's Skill null.
    void SetUp() override {
        test::write_file(w.dir / "resources/skill/Zap.template.json",
                         R"({"name": "Zap", "components": [{"type": "SkillBase", "SpawnPostion": "User",
                              "SpawnRotation": "User"}]})");
        test::write_file(w.dir / "resources/Test/Glow.template.json",
                         R"({"name": "Glow", "components": [{"type": "AutoDespawnEffect"}]})");
        test::write_file(w.dir / "resources/skill/Charged.template.json",
                         R"({"name": "Charged", "components": [{"type": "SkillBase", "SpawnPostion": "User",
                              "Mp": "Custom2", "UseGatherEffect": true, "GatherEffect": "Test/Glow",
                              "GatherScale": 2, "GatherEffectDestroyTime": 0.5}]})");
    }
    // A record of a row; `equipped` matters for sub-weapons and magic props only.
    std::shared_ptr<GameClient::SkillInfo> Record(const Row& r, bool equipped = true) {
        auto row = std::make_unique<GameClient::SkillData>();
        row->ID = r.id;
        row->Prefab = r.prefab;
        row->Type = r.type;
        row->MoveAble = r.moving;
        row->AnimationIndex = r.animation;
        row->IsPassive = r.passive;
        row->CDTime = r.cd;
        auto info = std::make_shared<GameClient::SkillInfo>(*row, 1);
        info->equiped = equipped;
        // The row is kept in the fixture. Moving the unique_ptr does not move the SkillData
        // itself, so a reference taken by the SkillInfo stays valid during the test.
        rows.push_back(std::move(row));
        return info;
    }
    // Counts active skill objects that belong to this user. Inactive ones are skipped, so a skill
    // that has been put away no longer counts, and the user is tested for null before its object
    // is compared.
    int Spawned(const CharacterBase& user) {
        int n = 0;
        for (SkillBase* s : w.world->find_components<SkillBase>())
            if (s->object().active_in_hierarchy() && s->skillInfo.User.get() &&
                &s->skillInfo.User.get()->object() == &user.object())
                ++n;
        return n;
    }

    CharacterWorld w;
    std::vector<std::unique_ptr<GameClient::SkillData>> rows;
};

// The use number is the slot's place in the list, counted from 1, while the button depends on the
// type. The magic prop gets button 3 though it comes first, and the sub-weapons get 0 and 1 in
// order. The unequipped 4001 takes neither a slot nor a button, so 4006 follows directly on 4002.
TEST_F(Slots, ButtonsAndUseNumbersFollowTheEquippedRecords) {
    CharacterSkill& skills = *w.Spawn({0, 0, 0}, RoleType::Hero).characterSkill;
    skills.InitSkillWithInfo({Record({5003, SkillType::MagicPropSkill}), Record({4002, SkillType::HeroSubWeapon}),
                              Record({4001, SkillType::HeroSubWeapon}, false),
                              Record({4006, SkillType::HeroSubWeapon})});
    ASSERT_EQ(skills.Skills.size(), 3u) << "the unequipped sub-weapon gets no slot";
    const int buttons[] = {3, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(skills.Skills[i].SkillButtonIndex, buttons[i]) << i;
        EXPECT_EQ(skills.Skills[i].SkillUseIndex, i + 1) << i;
    }
    EXPECT_EQ(skills.Skills[2].Icon, "Icon_Skill_4006");
    EXPECT_EQ(skills.Skills[0].Args, skills.Skills[0].SkillInfo->Args) << "the record's table, shared";

    // Initialising again replaces the slots instead of adding to them, so an empty list leaves
    // none.
    skills.InitSkillWithInfo({});
    EXPECT_TRUE(skills.Skills.empty());
}

// The limit is three sub-weapons, and the magic prop does not count towards it: 4002, 4001 and
// 4006 fit, 4007 does not. A refusal returns null and leaves the four slots as they were.
TEST_F(Slots, AFourthSubWeaponIsRefused) {
    CharacterSkill& skills = *w.Spawn({0, 0, 0}, RoleType::Hero).characterSkill;
    skills.InitSkillWithInfo({Record({5003, SkillType::MagicPropSkill}), Record({4002, SkillType::HeroSubWeapon})});
    CharacterSkillSlot* picked = skills.AddSkill(Record({4001, SkillType::HeroSubWeapon}));
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->SkillUseIndex, 3);
    EXPECT_EQ(picked->SkillButtonIndex, 0);
    ASSERT_NE(skills.AddSkill(Record({4006, SkillType::HeroSubWeapon})), nullptr);
    EXPECT_EQ(skills.AddSkill(Record({4007, SkillType::HeroSubWeapon})), nullptr);
    EXPECT_EQ(skills.Skills.size(), 4u);
    EXPECT_EQ(skills.AddSkill(Record({6001, SkillType::AssistantSkill})), nullptr) << "nothing more is picked up";
}

TEST_F(Slots, MovingAndStillSlotsGetTheirAnimatorValues) {
    CharacterSkill& skills = *w.Spawn({0, 0, 0}, RoleType::Hero).characterSkill;
    skills.InitSkillWithInfo({Record({1, SkillType::EnemySkill, true}), Record({2, SkillType::EnemySkill, false}),
                              Record({3, SkillType::EnemySkill, false, 0, true}),
                              Record({4, SkillType::EnemySkill, true}), Record({5, SkillType::EnemySkill, false, -1}),
                              Record({6, SkillType::EnemySkill, false})});
    // Moving slots are numbered from 1 and still slots from 4, each in list order. So records 1
    // and 4 get 1 and 2, and records 2 and 6 get 4 and 5. The passive record and the one without a
    // clip get 0 and use up no number.
    const int values[] = {1, 4, 0, 2, 0, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(skills.Skills[i].AnimatorActiveParam, values[i]) << i;
    EXPECT_TRUE(skills.Skills[1].HasAnimation);
    EXPECT_FALSE(skills.Skills[3].HasAnimation) << "the fixture's rig has no upper-layer state for 2";
}

// Follows one use through its stages: the state is entered at once, the skill object appears at
// the clip's release frame, and the end of the clip frees the character. The cool-down outlasts
// all of this.
TEST_F(Slots, AStillSkillPlaysReleasesCoolsDownAndEnds) {
    CharacterHealth& c = w.Spawn({0, 0, 0}, RoleType::Monster);
    CharacterSkill& skills = *c.characterSkill;
    skills.InitSkillWithInfo({Record({4108, SkillType::EnemySkill, false, 0, false, 2})});
    w.Run(0.1f);
    ASSERT_TRUE(skills.UseSkill(1));
    EXPECT_TRUE(skills.UsingSkill);
    EXPECT_EQ(c.characterState->CurrentState(), FSM::State::Skill);
    w.Run(0.3f);  // past the release frame at 0.2 s
    EXPECT_EQ(Spawned(c), 1);
    EXPECT_TRUE(skills.Skills[0].isCD);
    // The value is the share of the cool-down still left. Even if it had begun with the use
    // itself, 0.3 s of 2 s would leave 1.7 / 2 = 0.85.
    EXPECT_GT(skills.Skills[0].GetCDFloatVal(), 0.8f);
    w.Run(0.4f);  // the clip ends, the state is left
    EXPECT_FALSE(skills.UsingSkill);
    EXPECT_EQ(c.characterState->CurrentState(), FSM::State::Idle);

    // Paused (the level not running): the cool-down stands still.
    w.level->started = false;
    // CurrentCD is the time left in seconds, which is why running exactly that long, plus a small
    // margin for whole frames, must end the cool-down.
    const float left = skills.Skills[0].CurrentCD;
    w.Run(1.0f);
    EXPECT_FLOAT_EQ(skills.Skills[0].CurrentCD, left);
    w.level->started = true;
    w.Run(left + 0.05f);
    EXPECT_FALSE(skills.Skills[0].isCD);
}

// Without a clip the cool-down starts inside UseSkill. Even at zero length the slot is marked as
// cooling until the next frame, and its share reads 0 instead of the NaN that 0 / 0 would give.
TEST_F(Slots, ACoolDownOfZeroIsReadyOnTheNextFrame) {
    CharacterSkill& skills = *w.Spawn({0, 0, 0}, RoleType::Monster).characterSkill;
    skills.InitSkillWithInfo({Record({1, SkillType::EnemySkill, false, -1, false, 0})});
    ASSERT_TRUE(skills.UseSkill(1));
    EXPECT_TRUE(skills.Skills[0].isCD);
    EXPECT_EQ(skills.Skills[0].GetCDFloatVal(), 0);
    w.Frames(1);
    EXPECT_FALSE(skills.Skills[0].isCD);
}

// UsingSkill is cleared when the clip ends. A slot with no clip to play must therefore not leave
// it set, or nothing would release the character again.
TEST_F(Slots, SlotsThatCannotPlayNeverLatchTheCharacter) {
    struct Case {
        const char* what;
        Row row;
        // What UseSkill returns. The last three cases still count as used and spawn their skill
        // without a clip; a missing template is the one that fails.
        bool used;
        int spawned;
    };
    const Case cases[] = {
        {"no template", {1, SkillType::EnemySkill, false, 0, false, 2, "Missing"}, false, 0},
        {"no animation", {2, SkillType::EnemySkill, false, -1}, true, 1},
        {"a clip index past the unit's clips", {3, SkillType::EnemySkill, false, 7}, true, 1},
        {"a moving hero skill without an upper state for its value", {4, SkillType::EnemySkill, true}, true, 1},
    };
    for (const Case& k : cases) {
        CharacterHealth& c = w.Spawn({0, 0, 0}, RoleType::Hero);
        CharacterSkill& skills = *c.characterSkill;
        // The moving case is the second moving slot (value 2).
        if (k.row.moving) skills.InitSkillWithInfo({Record({9, SkillType::EnemySkill, true}), Record(k.row)});
        else skills.InitSkillWithInfo({Record(k.row)});
        // Use numbers count from 1, so the size is the number of the last slot: 2 in the moving
        // case and 1 in the others. The filler record in front takes value 1, which pushes the
        // tested one to value 2.
        const int n = static_cast<int>(skills.Skills.size());
        // A missing template does not drop the slot. It stays in the list with a null Skill, and
        // UseSkill has to refuse it.
        EXPECT_EQ(k.row.prefab == "Missing", skills.Skills[n - 1].Skill == nullptr) << k.what;
        EXPECT_EQ(skills.UseSkill(n), k.used) << k.what;
        EXPECT_FALSE(skills.UsingSkill) << k.what;
        EXPECT_EQ(c.characterState->CurrentState(), FSM::State::Idle) << k.what;
        EXPECT_EQ(Spawned(c), k.spawned) << k.what;
    }
    CharacterSkill& skills = *w.Spawn({0, 0, 0}, RoleType::Hero).characterSkill;
    skills.InitSkillWithInfo({Record({1, SkillType::EnemySkill})});
    // With one slot the valid numbers are just 1, so 0 and 2 test both edges.
    EXPECT_FALSE(skills.UseSkill(0));
    EXPECT_FALSE(skills.UseSkill(2));
    EXPECT_FALSE(skills.UsingSkill);
}

// The upper layer plays the clip while the base layer goes on with walking. The "skill" parameter
// picks the upper state, and the weight of layer 1 makes it show.
TEST_F(Slots, AMovingHeroSkillPlaysOnTheUpperLayer) {
    CharacterHealth& c = w.Spawn({0, 0, 0}, RoleType::Hero);
    CharacterSkill& skills = *c.characterSkill;
    skills.InitSkillWithInfo({Record({4002, SkillType::HeroSubWeapon, true})});
    engine::Animator& animator = *c.characterState->Anim();
    ASSERT_TRUE(skills.UseSkill(1));
    EXPECT_TRUE(skills.UsingMovingSkill());
    EXPECT_EQ(animator.get_int("skill"), 1);
    EXPECT_EQ(animator.layer_weight(1), 1);
    EXPECT_NE(c.characterState->CurrentState(), FSM::State::Skill) << "the hero keeps walking";
    w.Run(0.3f);
    EXPECT_EQ(Spawned(c), 1);
    // 0.7 s after the use the clip is over. Both the parameter and the weight must be back at 0,
    // or the upper layer would go on covering the walk.
    w.Run(0.4f);
    EXPECT_FALSE(skills.UsingSkill);
    EXPECT_EQ(animator.get_int("skill"), 0);
    EXPECT_EQ(animator.layer_weight(1), 0);
}

// A monster's moving slot: the monster stops in its skill state while the
// clip plays on the upper layer, which is weighed in for the clip (its release
// frame spawns the skill) and out again at the end.
TEST_F(Slots, AMonstersMovingSkillStandsAndPlaysOnTheUpperLayer) {
    for (RoleType role : {RoleType::Monster, RoleType::Boss}) {
        CharacterHealth& c = w.Spawn({0, 0, 0}, role);
        CharacterSkill& skills = *c.characterSkill;
        skills.InitSkillWithInfo({Record({4110, SkillType::EnemySkill, true})});
        // Asserted first, because a slot without an animation would spawn at once and never reach
        // the layer changes tested below.
        ASSERT_TRUE(skills.Skills[0].HasAnimation);
        engine::Animator& animator = *c.characterState->Anim();
        w.Run(0.1f);
        ASSERT_TRUE(skills.UseSkill(1));
        EXPECT_FALSE(skills.UsingMovingSkill()) << "only a hero walks on during a moving skill";
        EXPECT_EQ(c.characterState->CurrentState(), FSM::State::Skill);
        EXPECT_EQ(animator.get_int("skill"), 1);
        EXPECT_EQ(animator.layer_weight(1), 1);
        w.Run(0.3f);  // past the release frame at 0.2 s
        EXPECT_EQ(Spawned(c), 1);
        EXPECT_TRUE(skills.Skills[0].isCD);
        w.Run(0.4f);  // the clip ends, the upper state is left
        EXPECT_FALSE(skills.UsingSkill);
        EXPECT_EQ(c.characterState->CurrentState(), FSM::State::Idle);
        EXPECT_EQ(animator.get_int("skill"), 0);
        EXPECT_EQ(animator.layer_weight(1), 0);
    }
}

// The protection is there as soon as UseSkill returns, with no frame in between. Five seconds is
// far longer than the clip, so what is seen afterwards is the state after the skill has ended.
TEST_F(Slots, AMagicPropKeepsTheHeroInvincibleWhileItRuns) {
    CharacterHealth& hero = w.Spawn({0, 0, 0}, RoleType::Hero);
    CharacterSkill& skills = *hero.characterSkill;
    skills.InitSkillWithInfo({Record({5003, SkillType::MagicPropSkill})});
    ASSERT_TRUE(skills.UseSkill(1));
    EXPECT_TRUE(hero.IsInvincible());
    w.Run(5.0f);  // an endless buff: only the end of the skill stops it
    EXPECT_FALSE(skills.UsingSkill);
    EXPECT_FALSE(hero.IsInvincible());
}

// The Charged template asks for the Glow effect at mount point Custom2, at scale 2, for 0.5 s. The
// effect is pooled, so a change made to it for this use has to be undone before it goes back.
TEST_F(Slots, TheGatherEffectPlaysAtItsMountPointAndGetsItsScriptsBack) {
    CharacterHealth& c = w.Spawn({0, 0, 0}, RoleType::Monster);
    CharacterSkill& skills = *c.characterSkill;
    skills.InitSkillWithInfo({Record({1, SkillType::EnemySkill, false, 0, false, 2, "Charged"})});
    ASSERT_TRUE(skills.UseSkill(1));
    engine::Transform* mp = skills.GetMountPoint(MountPointType::Custom2);
    ASSERT_NE(mp, nullptr);
    engine::Object* glow = nullptr;
    // Looked up by name, since the mount point may carry other children.
    for (std::size_t i = 0; i < mp->child_count(); ++i)
        if (mp->child(i).object().name() == "Glow") glow = &mp->child(i).object();
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->transform().local_scale().x, 2);
    EXPECT_FALSE(glow->component(1).enabled()) << "its script is off while it plays";
    // Just past the effect's 0.5 s. The pointer can still be read, because going back to the pool
    // does not destroy the object.
    w.Run(0.6f);
    EXPECT_FALSE(w.world->pools().is_spawned(*glow));
    EXPECT_TRUE(glow->component(1).enabled()) << "the next user of the pooled effect gets it whole";
}

// Calls the attack's hit frame directly and counts what it casts. Two ready skills with a 10 s
// cool-down stand beside a passive one with none, so three hits on a strong elite give 1, 2 and 2:
// one skill per hit, then nothing left that is ready. A cast of the passive slot would show as an
// extra one.
TEST_F(Slots, StrongElitesCastAReadySkillOnEveryHit) {
    const auto row = ShippedHeroRow();
    struct Case {
        const char* what;
        GameClient::EliteType kind;
        // Running totals, not casts per hit.
        int casts[3];  // after each of three hits
    };
    const Case cases[] = {
        {"a strong elite casts each ready skill once", GameClient::EliteType::Strong, {1, 2, 2}},
        {"a later kind too", GameClient::EliteType::Frozen, {1, 2, 2}},
        {"a normal monster never", GameClient::EliteType::Normal, {0, 0, 0}},
        {"a boss never", GameClient::EliteType::Boss, {0, 0, 0}},
    };
    for (const Case& k : cases) {
        CharacterHealth& c = w.Spawn({0, 0, 0},
                                     k.kind == GameClient::EliteType::Boss ? RoleType::Boss : RoleType::Monster);
        // A new HeroInfo for each case, so the elite kind set on it does not carry over to the
        // next.
        c.HeroInfo = std::make_shared<GameClient::HeroInfo>(*row, 1);
        c.HeroInfo->EliteType = k.kind;
        c.characterSkill->InitSkillWithInfo({Record({4108, SkillType::EnemySkill, false, 0, false, 10}),
                                             Record({4104, SkillType::EnemySkill, false, 0, false, 10}),
                                             Record({4103, SkillType::EnemySkill, false, -1, true, 0})});
        // No frame runs between the hits, so the skill and its cool-down must both start inside
        // OnAttack instead of waiting for a clip's release frame.
        for (int hit = 0; hit < 3; ++hit) {
            c.characterAttack->OnAttack(0);  // a hit frame (this monster has no melee skill)
            int cooling = 0;
            for (const CharacterSkillSlot& s : c.characterSkill->Skills) cooling += s.isCD ? 1 : 0;
            // Cooling slots and spawned skills are compared with the same number, so a cast that
            // forgot its cool-down, or a cool-down without a cast, would fail.
            EXPECT_EQ(cooling, k.casts[hit]) << k.what << ", hit " << hit;
            EXPECT_EQ(Spawned(c), k.casts[hit]) << k.what << ", hit " << hit;
        }
        // The cases share one world, so the unit is removed and a frame run before the next one
        // spawns on the same spot.
        c.object().destroy();
        w.Frames(1);
    }
}

}  // namespace
}  // namespace Game::testing
