// Skill rows and records: arguments by level, equipping, charges, buying, the shop's order.
#include <gtest/gtest.h>

#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

using Game::SkillArgsType;

// Loads the tables and a save before each test, then works on the shared records, the MySkillInfo
// that a skill row points to. Equipping, buying and upgrading change that record together with the
// player's balance, MySkills and the main hero's skill list. The tests check which of these steps
// also write the save, through Saves and the saved file itself.
class Skills : public ::testing::Test {
protected:
    void SetUp() override { fixture.Load(); }
    // Neither pointer is checked, so the ID must belong to a loaded row with a shared record.
    SkillInfo& Shared(int id) { return *Client::Skill()->Item(id)->MySkillInfo; }
    PlayerInfo& player() { return fixture.player(); }
    // Keeps the order of the hero's list, so the comparisons below also check positions.
    std::vector<int> MainHeroSkills() {
        std::vector<int> ids;
        for (const auto& skill : player().MainHeroInfo->Skills) ids.push_back(skill->Data->ID);
        return ids;
    }
    test::ClientFixture fixture;
};

TEST_F(Skills, ArgumentColumnsByKindAndLevel) {
    SkillData& turret = *Client::Skill()->Item(4002);
    // A separate record made at level 3, so the shared one keeps its own level. Damage is 10 + 2 *
    // (3 - 1) = 14.
    SkillInfo atLevel3(turret, 3);
    // "Arg1" 10|2 is the damage; "Arg3" 1.5 the interval; an empty "Arg2" gives no duration.
    EXPECT_FLOAT_EQ(atLevel3.Args->GetArgs(SkillArgsType::Damage), 14.0f);
    EXPECT_FLOAT_EQ(atLevel3.Args->GetArgs(SkillArgsType::Interval), 1.5f);
    EXPECT_FALSE(atLevel3.Args->Contains(SkillArgsType::ContinueTime));
    // An argument with an empty cell is left out of the table, not stored as 0.
    EXPECT_EQ(atLevel3.Args->Count(), 2u);
    // Level 1 costs 100, and two levels more bring the price to 140, a gain of 20 per level.
    EXPECT_EQ(atLevel3.UpgradePrice, 140);
    EXPECT_FLOAT_EQ(turret.CDTime, 8.0f);
    // One table for the record's life: a level change rewrites it in place.
    const auto table = atLevel3.Args;
    // Whoever holds the table's pointer must see the new values after a level change, which
    // replacing the table would prevent.
    atLevel3.SetLevel(1);
    EXPECT_EQ(atLevel3.Args, table);
    EXPECT_FLOAT_EQ(table->GetArgs(SkillArgsType::Damage), 10.0f);
    // A single number means the same at every level.
    EXPECT_FLOAT_EQ(SkillInfo(*Client::Skill()->Item(4003), 9).Args->GetArgs(SkillArgsType::Damage), 5.0f);
}

TEST_F(Skills, ItemRowsOnlyForSubWeaponsAndAssistantSkills) {
    EXPECT_NE(Client::Skill()->Item(4002)->ItemData, nullptr);
    EXPECT_NE(Client::Skill()->Item(4201)->ItemData, nullptr);
    // The link is null for a magic prop such as 4010 as well as for an enemy skill, so code that
    // reads ItemData has to check it first.
    EXPECT_EQ(Client::Skill()->Item(4010)->ItemData, nullptr);
    EXPECT_EQ(Client::Skill()->Item(4101)->ItemData, nullptr);
    EXPECT_EQ(Client::Skill()->Item(4101)->UpgradePrice_a, 0);  // not read for enemy skills
}

TEST_F(Skills, EnemySkillsCountAsEquippedAndAreNeverEquippedByHand) {
    SkillInfo& enemy = Shared(4101);
    // The stored flag and the method differ: equiped stays false, while Equiped() answers true for
    // an enemy skill.
    EXPECT_FALSE(enemy.equiped);
    EXPECT_TRUE(enemy.Equiped());
    EXPECT_FALSE(fixture.Saves([&] { enemy.Euquip({}); }));
    EXPECT_EQ(MainHeroSkills(), std::vector<int>{4002});
    EXPECT_FALSE(player().MySkills.Contains(4101));
}

TEST_F(Skills, OneMagicPropAtATimeAndSubWeaponsSideBySide) {
    EXPECT_TRUE(fixture.Saves([&] { Shared(4010).Euquip({}); }));
    EXPECT_TRUE(Shared(4010).Unlocked);
    EXPECT_EQ(MainHeroSkills(), (std::vector<int>{4002, 4010}));
    // The second magic prop takes the place of the first, which is no longer equipped but stays
    // among the player's skills.
    Shared(4011).Euquip({});
    EXPECT_EQ(MainHeroSkills(), (std::vector<int>{4002, 4011}));
    EXPECT_FALSE(Shared(4010).Equiped());
    EXPECT_TRUE(player().MySkills.Contains(4010));
    // A sub-weapon is added at the end and pushes nothing out.
    Shared(4003).Euquip({});
    EXPECT_EQ(MainHeroSkills(), (std::vector<int>{4002, 4011, 4003}));
    EXPECT_TRUE(Shared(4002).Equiped());
    EXPECT_TRUE(fixture.Saves([&] { Shared(4003).UnEuquip({}); }));
    EXPECT_EQ(MainHeroSkills(), (std::vector<int>{4002, 4011}));
    // It is already unequipped, so nothing changes and no save is written.
    EXPECT_FALSE(fixture.Saves([&] { Shared(4003).UnEuquip({}); }));
}

TEST_F(Skills, BuyChargesWithExactlyEnoughAndOneShort) {
    SkillInfo& mine = Shared(4003);  // item price 100
    bool result = true;
    // Three charges cost 3 * 100 = 300, so 299 is one coin short. A refused purchase must leave
    // the coins, the charges and the unlock state as they were.
    player().Coin = 299;
    // The callback has run by the time Buy returns, so the result can be read on the next line.
    mine.Buy(3, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(player().Coin, 299);
    EXPECT_EQ(mine.Number(), 0);
    EXPECT_FALSE(mine.Unlocked);
    player().Coin = 300;
    EXPECT_TRUE(fixture.Saves([&] { mine.Buy(3, [&](bool ok) { result = ok; }); }));
    EXPECT_TRUE(result);
    EXPECT_EQ(player().Coin, 0);
    EXPECT_EQ(mine.Number(), 3);
    EXPECT_TRUE(player().MySkills.Contains(4003));
    // In the save the skills are keyed by their ID as text.
    EXPECT_EQ(fixture.SavedFile()["Player"]["SavePoint"]["Skills"]["4003"]["Number"], 3);

    // No charges, or a price beyond any balance, buy nothing.
    player().Coin = 1000;
    mine.Buy(0, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    // A negative count would make a negative price, here -200, and so pay coins out if it were
    // accepted.
    mine.Buy(-2, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    // 30000000 * 100 is 3000000000, beyond the 32-bit maximum of 2147483647. Wrapped to a negative
    // price it would look affordable, so it has to be refused.
    mine.Buy(30000000, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(player().Coin, 1000);
    EXPECT_EQ(mine.Number(), 3);
}

TEST_F(Skills, WithoutAnItemRowNothingIsBought) {
    bool result = true;
    // Both balances are ample, so the refusal can only come from the absent item row.
    player().Coin = 1000;
    player().Diamond = 1000;
    Shared(4998).Buy(1, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    Shared(4998).BuySkill([&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(player().Coin, 1000);
    EXPECT_EQ(player().Diamond, 1000);
    EXPECT_FALSE(player().MySkills.Contains(4998));
}

TEST_F(Skills, MagicPropsAreBoughtWithDiamonds) {
    bool result = false;
    player().Diamond = 30;
    Shared(4010).BuySkill([&](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    EXPECT_EQ(player().Diamond, 0);
    EXPECT_TRUE(Shared(4010).Unlocked);
    // The first purchase used up all 30 diamonds, so this one fails for lack of them.
    Shared(4011).BuySkill([&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
}

TEST_F(Skills, UsingCharges) {
    SkillInfo& turret = Shared(4002);
    // Using a skill without charges must not take the count below 0, and it writes no save.
    turret.SetNumber(0);
    EXPECT_FALSE(fixture.Saves([&] { turret.Use(); }));
    EXPECT_EQ(turret.Number(), 0);
    turret.SetNumber(2);
    EXPECT_FALSE(fixture.Saves([&] { turret.Use(); }));  // a story level: the count waits for the next checkpoint
    EXPECT_EQ(turret.Number(), 1);
    // In survival each use is written at once, so the file already holds the 0 checked below.
    Client::Game()->Mode = GameMode::Survival;
    EXPECT_TRUE(fixture.Saves([&] { turret.Use(); }));
    EXPECT_EQ(turret.Number(), 0);
    EXPECT_EQ(fixture.SavedFile()["Player"]["SavePoint"]["Skills"]["4002"]["Number"], 0);
}

TEST_F(Skills, GrantedCharges) {
    SkillInfo& mine = Shared(4003);
    // Granting only raises the count: the skill stays locked and out of MySkills. Ads_Buy raises
    // the count too, but also enters the skill there.
    mine.GetSkill(2);
    EXPECT_EQ(mine.Number(), 2);
    EXPECT_FALSE(mine.Unlocked);
    EXPECT_FALSE(player().MySkills.Contains(4003));
    mine.Ads_Buy(1);
    EXPECT_EQ(mine.Number(), 3);
    EXPECT_TRUE(player().MySkills.Contains(4003));
}

TEST_F(Skills, UpgradeBuysLevelsAndWritesTheSave) {
    SkillInfo& turret = Shared(4002);  // level 1: 100 coins a level
    bool result = false;
    // Both levels are charged at the current level's price, 2 * 100 = 200. The second is not
    // charged at the higher price that level 2 would have.
    player().Coin = 199;
    turret.Upgrade(2, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(turret.Level, 1);
    player().Coin = 200;
    EXPECT_TRUE(fixture.Saves([&] { turret.Upgrade(2, [&](bool ok) { result = ok; }); }));
    EXPECT_TRUE(result);
    EXPECT_EQ(turret.Level, 3);
    EXPECT_FLOAT_EQ(turret.Args->GetArgs(SkillArgsType::Damage), 14.0f);
    EXPECT_EQ(fixture.SavedFile()["Player"]["SavePoint"]["Skills"]["4002"]["Level"], 3);
}

TEST_F(Skills, SaveRecordShowIndex) {
    SkillInfo& turret = Shared(4002);
    turret.showIndex = 2;
    // Comparing the dumped text fixes the order of the members as well as their values.
    EXPECT_EQ(turret.ToJson().dump(), R"({"SkillID":4002,"Level":1,"Number":5,"Equiped":true,"ShowIndex":2})");
    // A sub-weapon that is not equipped is written with index -1, whatever showIndex holds.
    turret.equiped = false;
    EXPECT_EQ(turret.ToJson()["ShowIndex"], -1);
    SkillInfo& prop = Shared(4010);
    // A magic prop reports 4 whether it is equipped or not, and the 1 set here has no effect on
    // that.
    prop.SetShowIndex(1);
    EXPECT_EQ(prop.ToJson()["ShowIndex"], 4);
    prop.equiped = true;
    EXPECT_EQ(prop.ShowIndex(), 4);
}

// Uses its own fixture because the extra rows must be in the document before it is loaded.
TEST(SkillShop, MagicPropOrder) {
    test::ClientFixture fixture;
    test::ojson doc = test::BaseDocument();
    // Two more magic props, cheaper than the others.
    doc["ItemData"]["Values"].push_back({4012, "Cheap", 5, 5, "", 2});
    doc["ItemData"]["Values"].push_back({4013, "Cheaper", 1, 5, "", 2});
    // This is a copy of a magic prop's row, and push_back copies it again, so changing its ID for
    // the second prop leaves the first one alone.
    auto prop = doc["SkillData"]["Values"][2];
    prop[0] = 4012;
    doc["SkillData"]["Values"].push_back(prop);
    prop[0] = 4013;
    doc["SkillData"]["Values"].push_back(prop);
    fixture.Load(doc);
    const auto shared = [](int id) { return Client::Skill()->Item(id)->MySkillInfo; };
    // Unlocked in reverse on purpose, so that the result shows table order and not the order of
    // unlocking.
    shared(4012)->UnLock();
    shared(4010)->UnLock();
    std::vector<int> ids;
    for (const SkillData* row : Client::Skill()->GetMagicPropSkills()) ids.push_back(row->ID);
    // Owned ones in table order (not by price), then the others by price.
    EXPECT_EQ(ids, (std::vector<int>{4010, 4012, 4013, 4011}));
    // The equipped prop moves ahead of the other owned one; the two that are not owned stay sorted
    // by price.
    shared(4012)->Euquip({});
    ids.clear();
    for (const SkillData* row : Client::Skill()->GetMagicPropSkills()) ids.push_back(row->ID);
    EXPECT_EQ(ids, (std::vector<int>{4012, 4010, 4013, 4011}));
}

TEST_F(Skills, SubWeaponOrder) {
    // 4002 equipped; 4003 with a charge; 4998 without (no item row: price 0).
    Shared(4003).GetSkill(1);
    std::vector<int> ids;
    for (const SkillData* row : Client::Skill()->GetHeroSubWeaponSkills()) ids.push_back(row->ID);
    // Equipped comes first, then the skill with a charge although it is still locked, then the
    // rest. The price of 0 does not move 4998 forward.
    EXPECT_EQ(ids, (std::vector<int>{4002, 4003, 4998}));
}

}  // namespace
}  // namespace GameClient
