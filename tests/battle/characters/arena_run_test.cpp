// A headless fight in the shipped arena: the default save's hero with its
// weapon, two sub-weapons and a magic prop, against the monsters of the first
// story level's layout row (one made a strong elite) and a boss, all made by
// the factory from the shipped tables.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/registry.h"
#include "battle/characters/boss.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_state.h"
#include "battle/characters/character_utility.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "battle/skills/character_skill.h"
#include "client/data/hero_info.h"
#include "client/data/level_data.h"
#include "client/data/mod_elite.h"
#include "client/data/mod_level.h"
#include "client/data/mod_skill.h"
#include "client/data/skill_info.h"
#include "client/game/run_rules.h"
#include "client/player/player_info.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/battle/support/arena_fixture.h"
#include "tests/client/support/client_fixture.h"

namespace Game::testing {
namespace {

// The application's answers with automatic fire on (the arena has no game manager).
class AutoFireLevel : public LevelServices {
public:
    explicit AutoFireLevel(LevelServices& base) : base_(base) {}
    bool GameStarted() const override { return base_.GameStarted(); }
    bool AutoFire() const override { return true; }
    void SetGlobalHUDValue(int maxHp, float fraction, bool lerp) override {
        base_.SetGlobalHUDValue(maxHp, fraction, lerp);
    }
    float AtkUpPercent() const override { return base_.AtkUpPercent(); }
    int MusicVolume() const override { return base_.MusicVolume(); }
    void AddSceneSource(engine::AudioSource& source) override { base_.AddSceneSource(source); }
    const engine::Template* Resource(SceneTemplate which) const override { return base_.Resource(which); }
    int CharacterLayer() const override { return base_.CharacterLayer(); }
    int HitAbleLayer() const override { return base_.HitAbleLayer(); }
    int GroundLayer() const override { return base_.GroundLayer(); }
    int DestructiveObjectLayer() const override { return base_.DestructiveObjectLayer(); }
    engine::Transform* HUDRoot() const override { return base_.HUDRoot(); }
    void ShowHitEffect(GameClient::BodyType type, engine::Vector3 position) override {
        base_.ShowHitEffect(type, position);
    }
    void ShowDeadEffect(GameClient::BodyType type, engine::Vector3 position, bool isCrit) override {
        base_.ShowDeadEffect(type, position, isCrit);
    }
    bool FadeOutEffect(engine::Object& effect) override { return base_.FadeOutEffect(effect); }

private:
    LevelServices& base_;
};

class ArenaRun : public ShippedArena {
protected:
    void SetUp() override {
        game_app::register_game_types();  // the client's tables preload their templates
        const auto save = test::ojson::parse(test::read_file(test::source_dir() / "assets/save/GameCache.json"));
        client.Load(test::ojson::parse(test::read_file(test::source_dir() / "assets/resources/en/Data.json")), save);
        ShippedArena::SetUp();
        previous = LevelServices::Install(nullptr);
        level = std::make_unique<AutoFireLevel>(*previous);
        LevelServices::Install(level.get());
    }
    void TearDown() override {
        LevelServices::Install(previous);
        ShippedArena::TearDown();
    }
    test::ClientFixture client;
    LevelServices* previous = nullptr;
    std::unique_ptr<AutoFireLevel> level;
};

TEST_F(ArenaRun, TheSavedHeroClearsALevelRowWhileTheBossAndAnEliteCast) {
    GameClient::PlayerInfo& player = client.player();
    ASSERT_NE(player.MainHeroInfo, nullptr);
    // The arena's own hero leaves the field to this one.
    for (CharacterHealth* c : world->find_components<CharacterHealth>())
        if (c->RoleType == RoleType::Hero) c->object().destroy();
    world->step(kFrame);
    // Equipment beside the save's Drum SMG and grenades: land mines and the thunder hammer.
    for (int id : {4006, 5003}) GameClient::Client::Skill()->Item(id)->MySkillInfo->Euquip({});
    CharacterHealth* hero = CharacterUtility::CreateHero(*world, player.MainHeroInfo, {0, 0, -8},
                                                         engine::Quaternion::identity());
    ASSERT_NE(hero, nullptr);
    hero->InitHud(false);
    Hero::Heros[Hero::mainHeroIndex] = hero;
    hero->MaxHP = hero->HP = 1'000'000;
    CharacterSkill& heroSkills = *hero->characterSkill;
    ASSERT_EQ(heroSkills.Skills.size(), 3u);
    int magicButton = 0;
    for (const CharacterSkillSlot& s : heroSkills.Skills) magicButton += s.SkillButtonIndex == 3 ? 1 : 0;
    EXPECT_EQ(magicButton, 1);
    ASSERT_NE(hero->characterWeapon->CurrentWeapon.get(), nullptr) << "Weapon/Thomson under the hand";
    int heroHurts = 0;
    hero->OnHurt.add([&](int) { ++heroHurts; });

    // The monsters of the first level's layout, in order; the first one a strong elite.
    const GameClient::LevelData* row = GameClient::Client::Level()->Item(7001);
    ASSERT_NE(row, nullptr);
    std::vector<std::shared_ptr<GameClient::HeroInfo>> records;
    for (const auto& area : row->Level.AreaData)
        for (const auto& wave : area.EnemyWaves)
            for (const auto& m : wave.Monsters)
                for (int i = 0; i < m.Count && records.size() < 5; ++i) {
                    const bool elite = records.empty();
                    auto info = GameClient::NewMonsterInfo(*GameClient::MonsterRow(m.ID), m.Level,
                                                           elite ? GameClient::EliteType::Strong : m.Type);
                    GameClient::ApplyElite(*info);
                    records.push_back(info);
                }
    ASSERT_EQ(records.size(), 5u);

    std::vector<CharacterHealth*> monsters;
    for (std::size_t i = 0; i < records.size(); ++i) {
        CharacterHealth* m = CharacterUtility::CreateEnemy(
            *world, records[i], {-6.0f + 3.0f * static_cast<float>(i), 0, 6}, engine::Quaternion::identity());
        ASSERT_NE(m, nullptr);
        m->Team = CharacterTeam::Team2;
        m->InitHud(false);
        m->characterAttack->UseAi = true;
        monsters.push_back(m);
    }
    CharacterHealth& elite = *monsters[0];
    ASSERT_FALSE(elite.characterSkill->Skills.empty()) << "the strong kind's ground slam";

    // A boss beside the hero, out of the way of the monsters' row.
    auto bossInfo = GameClient::NewMonsterInfo(*GameClient::MonsterRow(2101), 1, GameClient::EliteType::Boss);
    CharacterHealth* boss = CharacterUtility::CreateEnemy(*world, bossInfo, {8, 0, -8}, engine::Quaternion::identity());
    ASSERT_NE(boss, nullptr);
    boss->Team = CharacterTeam::Team2;
    boss->characterAttack->UseAi = true;
    boss->characterAttack->EnemyLockRange = 20;
    boss->MaxHP = boss->HP = 1'000'000;
    int bossCasts = 0;
    boss->characterSkill->onUseSkill.add([&](GameClient::SkillInfo*) { ++bossCasts; });

    std::map<const CharacterBase*, int> deaths;
    auto sub = CharacterManager::Ins()->OnEnemyDead.subscribe([&](CharacterBase* c) { ++deaths[c]; });
    bool eliteCast = false;
    // The dead are removed from the scene after a while: read them through weak handles.
    std::vector<engine::Handle<CharacterHealth>> living(monsters.begin(), monsters.end());
    std::vector<std::string> names;
    for (CharacterHealth* m : monsters) names.push_back(m->name());
    const engine::Handle<CharacterHealth> eliteHandle(&elite);
    auto allDead = [&] {
        for (const auto& m : living)
            if (m && m->IsAlive) return false;
        return true;
    };
    for (int frame = 0; frame < 60 * 90 && !(allDead() && bossCasts >= 2); ++frame) {
        world->step(kFrame);
        if (CharacterHealth* e = eliteHandle.get())
            for (const CharacterSkillSlot& s : e->characterSkill->Skills) eliteCast = eliteCast || s.isCD;
    }
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        if (CharacterHealth* m = living[i].get()) {
            EXPECT_FALSE(m->IsAlive) << names[i];
        }
        EXPECT_EQ(deaths[monsters[i]], 1) << names[i] << ": one enemy-dead event per death";
    }
    EXPECT_GT(heroHurts, 0) << "the monsters' hits reach the hero";
    EXPECT_TRUE(eliteCast) << "the strong elite cast its skill on a hit";
    EXPECT_GE(bossCasts, 2) << "the boss casts on its interval";
    EXPECT_TRUE(boss->IsAlive);
}

// The arena's hero is placed in the scene file, not made by the factory: at the
// start it is armed from the player's equipment as the factory would arm it,
// its weapon under the hand with the record's values.
TEST_F(ArenaRun, APlacedHeroIsArmedFromThePlayersEquipment) {
    const GameClient::PlayerInfo& player = client.player();
    ASSERT_NE(player.MainHeroInfo, nullptr);
    const auto& records = player.MainHeroInfo->Weapons;
    ASSERT_FALSE(records.empty());
    CharacterHealth* placed = nullptr;
    for (CharacterHealth* c : world->find_components<CharacterHealth>())
        if (c->RoleType == RoleType::Hero) placed = c;
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->HeroInfo, nullptr) << "placed, not made from a record";
    CharacterWeapon& weapons = *placed->characterWeapon;
    ASSERT_EQ(weapons.equipedWeapons.size(), records.size());
    Weapon* current = weapons.CurrentWeapon.get();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->weaponInfo, records[0]);
    EXPECT_TRUE(current->object().active_in_hierarchy());
    ASSERT_NE(weapons.MountPoint.get(), nullptr);
    EXPECT_EQ(current->transform().parent(), weapons.MountPoint.get()) << "under the weapon hand";
    EXPECT_FLOAT_EQ(placed->characterAttack->AttackRange, records[0]->ShootRange);

    // Arming again, or arming a hero the factory made, changes nothing.
    CharacterUtility::ArmPlacedHero(*placed);
    EXPECT_EQ(weapons.CurrentWeapon.get(), current);
    CharacterHealth* made =
        CharacterUtility::CreateHero(*world, player.MainHeroInfo, {4, 0, -6}, engine::Quaternion::identity());
    ASSERT_NE(made, nullptr);
    Weapon* own = made->characterWeapon->CurrentWeapon.get();
    CharacterUtility::ArmPlacedHero(*made);
    EXPECT_EQ(made->characterWeapon->CurrentWeapon.get(), own);
    EXPECT_EQ(made->characterWeapon->equipedWeapons.size(), records.size());
}

// Without a player (a scene started on its own, tools) a placed hero takes its
// template's weapons with their own values: the shipped heroes carry their
// row's gun.
TEST_F(ArenaRun, APlacedHeroWithoutAPlayerTakesItsTemplatesWeapons) {
    client.player().MainHeroInfo.reset();
    CharacterHealth& hero = Spawn("Hero/Ranger", {2, 0, -4});
    CharacterWeapon& weapons = *hero.characterWeapon;
    ASSERT_TRUE(weapons.equipedWeapons.empty());
    CharacterUtility::ArmPlacedHero(hero);
    ASSERT_EQ(weapons.equipedWeapons.size(), 1u);
    Weapon* current = weapons.CurrentWeapon.get();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->object().name(), "Thomson");
    EXPECT_EQ(current->weaponInfo, nullptr) << "the template's own values";
    EXPECT_FLOAT_EQ(hero.characterAttack->AttackRange, current->ShootRange);
}

}  // namespace
}  // namespace Game::testing
