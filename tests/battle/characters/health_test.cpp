#include "battle/characters/character_health.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/buffs/character_buff.h"
#include "battle/characters/character_despawn.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_renderer.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/hud/character_hud.h"
#include "battle/hud/hud_bar.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/table_rows.h"
#include "engine/scene/pools.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

using S = FSM::State;

TEST(CharacterHealth, Hurt) {
    struct Row {
        const char* what;
        RoleType role;
        // The factor the level applies to damage against monsters and bosses; a hero's damage
        // ignores it.
        float atk;
        int hp, damage;
        bool crit;
        int expectHp;
        const char* text;
        SceneTemplate style;
        bool dies;
    };
    // The expected numbers follow from the factor: 30 times 1.1 is cut to 33, so 100 becomes 67.
    // The 1e12 row would give 5e12, beyond an int, so it stops at 2147483647. Damage of -50 would
    // lift HP to 150 but is held at 100, and its text reads "--50" because a minus is put before
    // the signed number. The critical hit on a hero keeps the hero style.
    const Row rows[] = {
        {"monster takes the run's bonus, truncated", RoleType::Monster, 1.1f, 100, 30, false, 67, "-33",
         SceneTemplate::HUDTextNormal, false},
        {"critical text on a monster", RoleType::Monster, 1.0f, 100, 35, true, 65, "-35", SceneTemplate::HUDTextCrit,
         false},
        {"hero takes damage unchanged", RoleType::Hero, 1.3f, 100, 30, true, 70, "-30", SceneTemplate::HUDTextHeroHurt,
         false},
        {"boss takes the bonus too", RoleType::Boss, 2.0f, 100, 10, false, 80, "-20", SceneTemplate::HUDTextNormal,
         false},
        {"overkill shows the full damage, HP stops at 0", RoleType::Monster, 1.0f, 100, 500, false, 0, "-500",
         SceneTemplate::HUDTextNormal, true},
        {"a huge bonus saturates instead of wrapping", RoleType::Monster, 1e12f, 100, 5, false, 0, "-2147483647",
         SceneTemplate::HUDTextNormal, true},
        {"negative damage is clamped at the limit", RoleType::Monster, 1.0f, 100, -50, false, 100, "--50",
         SceneTemplate::HUDTextNormal, false},
    };
    for (const Row& r : rows) {
        CharacterWorld w;
        w.level->atk = r.atk;
        CharacterHealth& h = w.Spawn({0, 0, 0}, r.role, r.hp);
        // The start value of -1 cannot be a valid HP, so an event that was never raised does not
        // pass for one that reported 0.
        int hurtEvent = -1, deaths = 0;
        h.OnHurt.add([&](int hp) { hurtEvent = hp; });
        h.OnDead.add([&](CharacterBase*) { ++deaths; });
        // The third argument asks for a hit reaction and the fourth marks a critical hit. OnHurt
        // then reports the HP left, not the damage.
        h.Hurt(nullptr, r.damage, true, r.crit);
        EXPECT_EQ(h.HP, r.expectHp) << r.what;
        EXPECT_EQ(hurtEvent, r.expectHp) << r.what;
        ASSERT_FALSE(h.hud->ShownTexts().empty()) << r.what;
        EXPECT_EQ(h.hud->ShownTexts().back().text, r.text) << r.what;
        EXPECT_EQ(h.hud->ShownTexts().back().style, r.style) << r.what;
        EXPECT_EQ(deaths, r.dies ? 1 : 0) << r.what;
        EXPECT_EQ(h.IsAlive, !r.dies) << r.what;
    }
}

TEST(CharacterHealth, ADeadCharacterDiesOnlyOnce) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster, 50);
    int deaths = 0, hurts = 0;
    h.OnDead.add([&](CharacterBase*) { ++deaths; });
    h.OnHurt.add([&](int) { ++hurts; });
    engine::Pool& hud = w.world->pools().get("Hud");
    const std::size_t barsOut = hud.spawned_count();
    h.Hurt(nullptr, 80, true, false);
    const std::size_t afterDeath = hud.spawned_count();
    EXPECT_EQ(afterDeath, barsOut);  // the bar went back, a text came out
    // Hurting the dead has to stop before events and texts. Otherwise OnDead would run its
    // listeners again and each extra hit would take another object from the Hud pool.
    h.Hurt(nullptr, 80, true, false);
    h.Hurt(nullptr, 80, true, true);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hurts, 1);
    EXPECT_EQ(hud.spawned_count(), afterDeath);
    EXPECT_EQ(h.characterState->CurrentState(), S::Dead);
}

TEST(CharacterHealth, ADestructibleRaisesItsDeathAtEveryHurt) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::DestructiveObject, 100);
    int deaths = 0, hurts = 0;
    h.OnDead.add([&](CharacterBase*) { ++deaths; });
    h.OnHurt.add([&](int) { ++hurts; });
    h.Hurt(nullptr, 10, true, false);
    h.Hurt(nullptr, 10, true, false);
    h.Hurt(nullptr, 200, true, false);
    // OnDead is raised for each of the three hurts and OnHurt for none, so a listener on a
    // destructible must not take OnDead to mean that its HP is gone.
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(hurts, 0);
    EXPECT_EQ(h.HP, 0);
    EXPECT_EQ(h.characterState->CurrentState(), S::Idle);  // it decides for itself
}

TEST(CharacterHealth, InvincibleCharactersTakeNothing) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster, 100);
    // Invincibility is set per source, so one source can end without lifting another's.
    h.SetInvincible(InvincibleSource::Buff, true);
    h.Hurt(nullptr, 500, true, false);
    EXPECT_EQ(h.HP, 100);
    EXPECT_TRUE(h.IsAlive);
}

TEST(CharacterHealth, AMonsterHitReactsUnlessTheHighlightStillShows) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster, 100);
    // The character gets two frames to start up before it is hurt, as the reaction goes through
    // its state machine and renderer.
    w.Frames(2);
    h.Hurt(nullptr, 10, true, false);
    EXPECT_EQ(h.characterState->CurrentState(), S::Hited);
    EXPECT_TRUE(h.characterRenderer->hurted);
    // The reaction ends after HitBackTime (1 s) through the hit state's behaviour.
    w.Run(1.2f);
    EXPECT_EQ(h.characterState->CurrentState(), S::Idle);
    // A hurt without a hit reaction keeps the state.
    h.Hurt(nullptr, 10, false, false);
    EXPECT_EQ(h.characterState->CurrentState(), S::Idle);
}

TEST(CharacterHealth, CureUpLimitAndLevelUp) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 1000, CharacterTeam::Team1);
    // A record of the shipped hero table's first row.
    GameClient::JsonLiteDB db;
    db.Load(test::read_file(test::source_dir() / "assets/resources/en/Data.json"));
    GameClient::TableRows rows(db, "HeroData");
    ASSERT_TRUE(rows.Read());
    GameClient::HeroData data(rows, nullptr, nullptr);
    h.HeroInfo = std::make_shared<GameClient::HeroInfo>(data, 1);
    h.HeroInfo->Life = 1000;
    h.HP = 600;
    // The limit goes from 1000 to 1100, and HP gains the same 100 points, from 600 to 700, rather
    // than being scaled to 660.
    h.UpHpLimit(1.1f);
    EXPECT_EQ(h.MaxHP, 1100);
    EXPECT_EQ(h.HP, 700);

    h.MaxHP = 100;
    h.HP = 50;
    h.HeroInfo->Life = 150;
    // LevelUp takes the new limit from Life and keeps the share of health: 50 of 100 becomes 75 of
    // 150. This differs from UpHpLimit, which adds points.
    h.LevelUp();
    EXPECT_EQ(h.MaxHP, 150);
    EXPECT_EQ(h.HP, 75);
    EXPECT_EQ(h.hud->ShownTexts().back().text, "Level Up");

    int cured = 0;
    h.OnCure.add([&](int p) { cured = p; });
    // HP rises from 75 and stops at the limit of 150, while the event and the text still carry the
    // full 500.
    h.Cure(500, true);
    EXPECT_EQ(h.HP, 150);
    EXPECT_EQ(cured, 500);
    EXPECT_EQ(h.hud->ShownTexts().back().text, "+500");

    // No limit: no division by zero anywhere.
    h.MaxHP = 0;
    h.HP = 0;
    EXPECT_EQ(h.GetHpFloatValue(), 0.0f);
    // With an old limit of 0 there is no share to keep, so the character comes out with full
    // health at the new limit.
    h.LevelUp();
    EXPECT_EQ(h.HP, h.MaxHP);
}

TEST(CharacterHealth, ReviveResumesPlayAfterTwoSecondsOnlyForTheMainHero) {
    struct Row {
        const char* what;
        bool mainHero, pauseOpen;
        int resumes;
    };
    const Row rows[] = {{"main hero", true, false, 1},
                        {"another hero", false, false, 0},
                        {"main hero under the pause board", true, true, 0}};
    for (const Row& r : rows) {
        CharacterWorld w;
        CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
        // Entry 1 of this map is what makes a character the main hero.
        if (r.mainHero) Hero::Heros[1] = &h;
        w.level->pauseOpen = r.pauseOpen;
        w.Frames(2);
        h.Hurt(nullptr, 500, false, false);
        ASSERT_FALSE(h.IsAlive);
        // An amount of -1 restores full health; a positive amount, such as the 30 in the next
        // test, is taken as the HP itself.
        h.Revive(nullptr, -1, true);
        EXPECT_EQ(h.HP, 100) << r.what;
        EXPECT_TRUE(h.IsInvincible()) << r.what;
        // The checks sit on both sides of the two seconds, at 1.9 s and 2.1 s. The last run brings
        // the total to 3.1 s, just past the invincibility.
        w.Run(1.9f);
        EXPECT_EQ(w.level->resumes, 0) << r.what;
        w.Run(0.2f);
        EXPECT_EQ(w.level->resumes, r.resumes) << r.what;
        w.Run(1.0f);
        EXPECT_FALSE(h.IsInvincible()) << r.what;  // the 3 s invincibility is over
    }
}

TEST(CharacterHealth, ReviveOfTheLivingChangesNothingAndRegistersOnce) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    Hero::Heros[1] = &h;
    CharacterManager::HeroSpawn(&h);
    int revives = 0;
    h.OnRevive.add([&](CharacterBase*) { ++revives; });
    h.HP = 40;
    // Reviving a living hero is ignored as a whole: no event, HP stays at 40 instead of going to
    // full, and no resume comes even after the two seconds have passed.
    h.Revive(nullptr, -1, false);
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(h.HP, 40);
    w.Run(2.5f);
    EXPECT_EQ(w.level->resumes, 0);
    // HP is still 40, so this kills the hero, and the next Revive is a real one.
    h.Hurt(nullptr, 100, false, false);
    h.Revive(nullptr, 30, false);
    // Registering a character again must not add a second entry, or code that walks the list would
    // handle the hero twice.
    CharacterManager::HeroSpawn(&h);
    EXPECT_EQ(CharacterManager::Heros.size(), 1u);
    EXPECT_EQ(h.HP, 30);
}

TEST(CharacterHealth, AReviveDuringTheRemovalKeepsTheMonster) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster, 100);
    w.Frames(2);
    engine::Handle<engine::Object> monster(&h.object());
    h.Hurt(nullptr, 500, false, false);
    EXPECT_TRUE(h.characterDespawn->timerStarted);
    // The revive comes 0.2 s into the removal, before the monster begins to sink.
    w.Run(0.2f);
    h.Revive(nullptr, -1, false);
    EXPECT_FALSE(h.characterDespawn->timerStarted);
    EXPECT_TRUE(CharacterManager::Contains(CharacterManager::Enemies, &h));
    // A revived character has to be listed on its own side; a monster among the heroes would be
    // treated as a friend.
    EXPECT_FALSE(CharacterManager::Contains(CharacterManager::Heros, &h));
    // Longer than the whole removal would have taken, so a countdown that was not cancelled would
    // have destroyed the monster by now.
    w.Run(3.0f);
    EXPECT_TRUE(monster);
    EXPECT_TRUE(h.object().find("Shadow")->active_self());
}

TEST(CharacterHealth, TheRollsEndKeepsTheReviveInvincibility) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    w.Frames(2);
    h.Hurt(nullptr, 500, false, false);
    h.Revive(nullptr, -1, false);
    w.Frames(2);
    h.characterState->ProcessEvent(FSM::Event::Roll);
    // About one second after the revive, the roll has ended and its own invincibility with it. The
    // 3 s from the revive are still running, so the hurt below takes nothing.
    w.Run(1.0f);  // the 0.6 s roll is over
    EXPECT_EQ(h.characterState->CurrentState(), S::Idle);
    EXPECT_TRUE(h.IsInvincible());
    h.Hurt(nullptr, 50, false, false);
    EXPECT_EQ(h.HP, 100);
}

}  // namespace
}  // namespace Game::testing

namespace Game::testing {
namespace {

TEST(CharacterManager, TheListsHoldWeakReferencesAndEmptyWithTheirScene) {
    auto w = std::make_unique<CharacterWorld>();
    CharacterHealth& hero = w->Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    CharacterHealth& monster = w->Spawn({3, 0, 0}, RoleType::Monster);
    CharacterManager::HeroSpawn(&hero);
    CharacterManager::EnemySpawn(&monster);
    // Entries are matched by character and not by component pointer, so the count stays at 1.
    CharacterManager::EnemySpawn(monster.characterState);  // the same character through another component
    Hero::Heros[1] = &hero;
    EXPECT_EQ(CharacterManager::Enemies.size(), 1u);
    monster.object().destroy();
    // The frame lets the world finish the destruction. The entry stays in the list and reads as
    // null, so code that walks the list must test each one before use.
    w->Frames(1);
    EXPECT_FALSE(CharacterManager::Enemies.front());  // a destroyed character reads as absent
    // From here on hero and monster refer to destroyed components; only the static lists may be
    // read.
    w.reset();                                        // the scene ends with its registry
    EXPECT_TRUE(CharacterManager::Heros.empty());
    EXPECT_TRUE(CharacterManager::Enemies.empty());
    EXPECT_EQ(Hero::MainHero(), nullptr);
}

}  // namespace
}  // namespace Game::testing
