// Hero rows and records: stats by level, unlock rules, buying and equipping.
#include <gtest/gtest.h>

#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

class Heroes : public ::testing::Test {
protected:
    void SetUp() override { fixture.Load(); }
    // Dereferences the lookup directly, so id must name a row that is kept; for 8500 or 1, Item
    // returns null.
    HeroData& Row(int id) { return *Client::Hero()->Item(id); }
    test::ClientFixture fixture;
};

TEST_F(Heroes, StatsFollowTheLevelRule) {
    const HeroInfo level1(Row(8002), 1);
    EXPECT_EQ(level1.Life, 100);
    EXPECT_EQ(level1.Exp, 0);  // empty "Exp" cell
    // Life goes from 100 at level 1 to 140 at level 3, which is two steps of 20.
    const HeroInfo level3(Row(8002), 3);
    EXPECT_EQ(level3.Life, 140);
    EXPECT_FLOAT_EQ(level3.AttackPower, 13.0f);
    EXPECT_FLOAT_EQ(level3.Critical, 0.07f);
    EXPECT_FLOAT_EQ(level3.RunSpeed, 6.0f);
    EXPECT_EQ(level3.Exp, 0);
    HeroInfo monster(Row(9001), 1);
    monster.SetLevel(4);
    // The first number is the value at level 1 and the second is added per level above it: 5 + 3 *
    // 2 = 11.
    EXPECT_EQ(monster.Exp, 11);  // 5|2 at level 4
    // Raises the level from 4 to 5 and works the stats out again, so Life can be read at once.
    monster.LevelUp();
    EXPECT_EQ(monster.Level, 5);
    EXPECT_EQ(monster.Life, 180);
}

TEST_F(Heroes, AssistantRowsAreNotKept) {
    EXPECT_EQ(Client::Hero()->Item(8500), nullptr);
    EXPECT_EQ(Client::Hero()->Item(1), nullptr);
    // Turns rows into their ids, so lists can be compared by content and order instead of by
    // pointer.
    const auto ids = [](const std::vector<HeroData*>& rows) {
        std::vector<int> out;
        for (const HeroData* row : rows) out.push_back(row->ID);
        return out;
    };
    const std::vector<int> heroes{8002, 8003, 8004, 8005, 8006, 8007};
    EXPECT_EQ(ids(Client::Hero()->GetAllHeros(false)), heroes);
    EXPECT_EQ(ids(Client::Hero()->GetHeroExceptMonster()), heroes);
    EXPECT_EQ(ids(Client::Hero()->GetAllHeros(true)).back(), 9001);
    EXPECT_EQ(ids(Client::Hero()->GetHeroByType(HeroType::Monster)), std::vector<int>{9001});
    // The monster's row carries its skills and weapon rows.
    EXPECT_EQ(Row(9001).Skills.size(), 2u);
    ASSERT_EQ(Row(9001).Weapons.size(), 1u);
    EXPECT_EQ(Row(9001).Weapons[0]->ID, 3100);
}

TEST(HeroUnlock, RulesByType) {
    struct Case {
        int hero;
        const char* what;
        std::function<void(PlayerInfo&)> setup;
        bool owned;
    };
    // The limits are tested from both sides: wave 9 fails and 10 passes, and level 7002 passes as
    // does the later 7003. The last two rows have plenty of money but stay locked, because the
    // check does not buy.
    const Case cases[] = {
        {8002, "owned already", [](PlayerInfo&) {}, true},
        {8007, "rule None", [](PlayerInfo&) {}, true},
        {8005, "story before its level", [](PlayerInfo&) {}, false},
        {8005, "story at its level", [](PlayerInfo& p) { p.CurrentLevel = Client::Level()->Item(7002); }, true},
        {8005, "story past its level", [](PlayerInfo& p) { p.CurrentLevel = Client::Level()->Item(7003); }, true},
        {8006, "survival one wave short", [](PlayerInfo& p) { p.MaxSurvivalWave = 9; }, false},
        {8006, "survival wave reached", [](PlayerInfo& p) { p.MaxSurvivalWave = 10; }, true},
        {8003, "bought with coins", [](PlayerInfo& p) { p.Coin = 100000; }, false},
        {8004, "bought with diamonds", [](PlayerInfo& p) { p.Diamond = 100000; }, false},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, since an unlock adds the hero to the player and would carry
        // over into the next one.
        test::ClientFixture f;
        f.Load();
        PlayerInfo& player = f.player();
        c.setup(player);
        const bool ownedBefore = player.MyHeros.Contains(c.hero);
        const int coins = player.Coin;
        bool answer = false;
        const bool saved = f.Saves([&] { answer = Client::Hero()->CheckHeroUnlock(*Client::Hero()->Item(c.hero)); });
        EXPECT_EQ(answer, c.owned) << c.what;
        EXPECT_EQ(player.MyHeros.Contains(c.hero), c.owned) << c.what;
        // The hero owned from the start answers true without a save; only a hero added by this
        // check causes one.
        EXPECT_EQ(saved, c.owned && !ownedBefore) << c.what;  // a new unlock saves once
        EXPECT_EQ(player.Coin, coins) << c.what;
    }
}

TEST_F(Heroes, BuyWithExactlyEnoughAndOneShort) {
    PlayerInfo& player = fixture.player();
    int calls = 0;
    // Starts as true, so the first refusal has to come from the callback.
    bool result = true;
    auto done = [&](bool ok) {
        ++calls;
        result = ok;
    };
    player.Coin = 999;
    Row(8003).MyHeroInfo->BuyHero(done);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_EQ(player.Coin, 999);
    EXPECT_FALSE(player.MyHeros.Contains(8003));

    // The price is 1000: 999 was refused and left untouched, and exactly 1000 is accepted and
    // leaves 0. The diamond hero repeats this with 49 and 50.
    player.Coin = 1000;
    EXPECT_TRUE(fixture.Saves([&] { Row(8003).MyHeroInfo->BuyHero(done); }));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(result);
    EXPECT_EQ(player.Coin, 0);
    EXPECT_TRUE(player.MyHeros.Contains(8003));
    EXPECT_TRUE(fixture.SavedFile()["Player"]["SavePoint"]["MainHero"].contains("8003"));

    player.Diamond = 49;
    Row(8004).MyHeroInfo->BuyHero(done);
    EXPECT_FALSE(result);
    player.Diamond = 50;
    Row(8004).MyHeroInfo->BuyHero(done);
    EXPECT_TRUE(result);
    EXPECT_EQ(player.Diamond, 0);

    // A story hero is not for sale: no callback at all.
    Row(8005).MyHeroInfo->BuyHero(done);
    // Two coin attempts and two diamond attempts make four; the story hero adds none.
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(player.MyHeros.Contains(8005));
}

TEST_F(Heroes, EquipLeavesExactlyOneEquippedHero) {
    PlayerInfo& player = fixture.player();
    // Hero 8007 has the rule None, so this check makes it owned. Without it the player has no
    // record of 8007 to equip.
    Client::Hero()->CheckHeroUnlock(Row(8007));
    // Copies taken before the switch, to show below that the new main hero takes over the same
    // weapons and skills.
    const auto weapons = player.MainHeroInfo->Weapons;
    const auto skills = player.MainHeroInfo->Skills;
    ASSERT_EQ(weapons.size(), 1u);
    ASSERT_EQ(skills.size(), 1u);

    EXPECT_TRUE(fixture.Saves([&] { player.MyHeros.Find(8007)->get()->Euquip({}); }));
    int equipped = 0;
    // Counts over all owned heroes, so a former hero left equipped would show up as 2.
    for (const auto& [id, hero] : player.MyHeros) equipped += hero->Equiped ? 1 : 0;
    EXPECT_EQ(equipped, 1);
    EXPECT_TRUE(player.MyHeros.Find(8007)->get()->Equiped);
    ASSERT_NE(player.MainHeroInfo, nullptr);
    EXPECT_EQ(player.MainHeroInfo->Data->ID, 8007);
    EXPECT_EQ(player.MainHeroInfo->Level, 1);
    EXPECT_EQ(player.MainHeroInfo->Weapons, weapons);
    EXPECT_EQ(player.MainHeroInfo->Skills, skills);

    // Equipping the equipped hero changes nothing and does not save.
    const auto main = player.MainHeroInfo;
    EXPECT_FALSE(fixture.Saves([&] { player.MyHeros.Find(8007)->get()->Euquip({}); }));
    // The same record is still in place, not an equal one built anew.
    EXPECT_EQ(player.MainHeroInfo, main);
}

TEST_F(Heroes, SaveRecordForms) {
    const HeroInfo hero(Row(8002), 1);
    const auto json = hero.ToJson();
    // A hero's record holds two members, while the monster's also has "InTeam". Neither stores a
    // level, which is why FromJson takes it as its second argument.
    EXPECT_EQ(json.size(), 2u);
    EXPECT_TRUE(json.contains("HeroID"));
    EXPECT_TRUE(json.contains("Equiped"));
    EXPECT_EQ(HeroInfo(Row(9001), 1).ToJson().dump(), R"({"HeroID":9001,"InTeam":false,"Equiped":false})");

    // A monster read from a record gets records of its row's skills and weapon.
    const auto monster = HeroInfo::FromJson(test::ojson::parse(R"({"HeroID": 9001, "InTeam": true, "Equiped": false})"),
                                            5);
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(monster->InTeam());
    EXPECT_TRUE(monster->Unlocked);
    EXPECT_EQ(monster->Skills.size(), 2u);
    EXPECT_EQ(monster->Weapons.size(), 1u);
    const auto main = HeroInfo::FromJson(test::ojson::parse(R"({"HeroID": 8002, "Equiped": true})"), 5);
    EXPECT_EQ(main->Level, 5);
    // Unlike the monster above, a hero does not get skills from its row when read from a record.
    EXPECT_TRUE(main->Skills.empty());
    EXPECT_EQ(HeroInfo::FromJson(test::ojson::parse(R"({"HeroID": 1})"), 1), nullptr);
    // Row 8500 is not kept when the data is loaded, so its id gives null just as an unknown one
    // does.
    EXPECT_EQ(HeroInfo::FromId(8500, 1), nullptr);
}

TEST_F(Heroes, EliteRowOfASpawnedMonster) {
    HeroInfo monster(Row(9001), 1);
    EXPECT_EQ(monster.EliteData(), nullptr);  // heroes have kind 0
    monster.EliteType = EliteType::Strong;
    ASSERT_NE(monster.EliteData(), nullptr);
    EXPECT_EQ(monster.EliteData()->Prefix, "Strong");
    // The lookup follows the current EliteType: Strong had a row for this monster and Frozen has
    // none, so the result goes back to null.
    monster.EliteType = EliteType::Frozen;
    EXPECT_EQ(monster.EliteData(), nullptr);
}

}  // namespace
}  // namespace GameClient
