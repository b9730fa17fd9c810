// Display models for the menus: heroes and monsters with their logic off, and
// every shipped weapon, sub-weapon and magic prop, with the missing ones refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/characters/character_health.h"
#include "battle/characters/character_utility.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/weapon.h"
#include "battle/skills/character_skill.h"
#include "client/data/hero_data.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "tests/battle/support/arena_fixture.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

using Display = ShippedArena;

TEST_F(Display, HeroAndMonsterModelsStandStill) {
    const auto hero = ShippedHeroRow();
    // The monster row is a copy, so changing its type and prefab leaves the shipped hero row as it
    // is for the loop.
    auto monster = GameClient::HeroData::PartialCopy(*hero);
    monster->Type = GameClient::HeroType::Monster;
    monster->Prefab = "Ghoul";
    for (const GameClient::HeroData* row : {hero.get(), monster.get()}) {
        engine::Object* model = CharacterUtility::GetHeroNPC(*world, *row);
        ASSERT_NE(model, nullptr) << row->Prefab;
        EXPECT_EQ(model->name(), row->Prefab);
        // The logic components stay on the model but are disabled, so code that looks one up still
        // finds it, while a model in a menu does not fight, take part in skills or walk.
        EXPECT_FALSE(model->get_component<CharacterAttack>()->enabled());
        EXPECT_FALSE(model->get_component<CharacterHealth>()->enabled());
        EXPECT_FALSE(model->get_component<CharacterSkill>()->enabled());
        EXPECT_FALSE(model->get_component<engine::NavMeshAgent>()->enabled());
        EXPECT_NE(model->get_component_in_children<engine::Renderer>(), nullptr);
    }
    engine::LogCapture log;
    // The type is still Monster, which is why the expected message names the Enemy folder.
    monster->Prefab = "Nobody";
    EXPECT_EQ(CharacterUtility::GetHeroNPC(*world, *monster), nullptr);
    EXPECT_TRUE(log.contains("[Game] Enemy/Nobody Can Not Found !"));
}

TEST_F(Display, EveryShippedWeaponHasItsModel) {
    for (const char* name : {"Thomson", "AK47", "FireGun", "TeslaGun"}) {
        engine::Object* gun = CharacterUtility::GetMainWeapon(*world, name);
        ASSERT_NE(gun, nullptr) << name;
        const Weapon* weapon = gun->get_component<Weapon>();
        ASSERT_NE(weapon, nullptr) << name;
        EXPECT_FALSE(weapon->FirePoints.empty()) << name;
        // The pose and scale are read from the child that carries the renderer, not from the
        // weapon's root object.
        const engine::Transform& model = gun->get_component_in_children<engine::Renderer>()->object().transform();
        EXPECT_NEAR(model.local_euler_angles().y, weapon->DisplayRot.y, 1e-3f) << name << ": the display pose";
        // Shown alone, the model is scaled up from its size in a hand.
        EXPECT_GT(weapon->DisplayScale, 1) << name;
        // A second copy straight from the template gives the size in a hand, because the first
        // copy has already been scaled. The expected display size is that z scale times
        // DisplayScale: with a hand scale of 0.5 and a DisplayScale of 3 it would be 1.5.
        const auto source = world->resources().load<engine::Template>(std::string("Weapon/") + name);
        engine::Object& held = world->instantiate(*source, {});
        const engine::Vector3 hand = held.get_component_in_children<engine::Renderer>()->object().transform().local_scale();
        EXPECT_NEAR(model.local_scale().z, hand.z * weapon->DisplayScale, 1e-4f) << name;
        // The copy used for comparison is removed so that it does not pile up in the world from
        // one name to the next.
        held.destroy();
    }
    // Sub-weapons and magic props are only checked for a model; the pose and scale rules above
    // apply to main weapons.
    for (const char* name : {"Grenade", "AutoGun", "Mine"}) {
        engine::Object* sub = CharacterUtility::GetDisplaySubWeapon(*world, name);
        ASSERT_NE(sub, nullptr) << name;
        EXPECT_NE(sub->get_component_in_children<engine::Renderer>(), nullptr) << name;
    }
    for (const char* name : {"ThunderHammer", "SunMirror"})
        EXPECT_NE(CharacterUtility::GetDisplayMagicWeapon(*world, name), nullptr) << name;

    // The capture starts here and the empty names go first, because the check for an empty log
    // must run before the unknown names below write to it.
    engine::LogCapture log;
    EXPECT_EQ(CharacterUtility::GetDisplaySubWeapon(*world, ""), nullptr);
    EXPECT_EQ(CharacterUtility::GetDisplayMagicWeapon(*world, ""), nullptr);
    EXPECT_TRUE(log.lines().empty()) << "an empty name is no error";
    EXPECT_EQ(CharacterUtility::GetMainWeapon(*world, "Nothing"), nullptr);
    // Hero/Ranger is a shipped template, but a name that climbs out of the sub-weapon folder still
    // gives null instead of a hero.
    EXPECT_EQ(CharacterUtility::GetDisplaySubWeapon(*world, "../Hero/Ranger"), nullptr);
    EXPECT_TRUE(log.contains("[Game] Weapon/Nothing Can Not Found !"));
}

}  // namespace
}  // namespace Game::testing
