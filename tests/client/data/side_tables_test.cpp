// The side tables: tuning settings, elite kinds, combo tiers, hints and degrees.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

// Loads the base document before each test and queries the small tables through the Client
// accessors. A missing row or key gives a neutral answer instead of an error: null for a row,
// factor 1 for an elite kind, 0 or empty text for a setting. Tests that need a changed document
// stand outside this class with a fixture of their own, because SetUp has already loaded the
// unchanged one.
class SideTables : public ::testing::Test {
protected:
    void SetUp() override { fixture.LoadData(test::BaseDocument()); }
    test::ClientFixture fixture;
};

TEST_F(SideTables, ComboTierOfAKillStreak) {
    const ModDribble& dribble = *Client::Dribble();
    // The tier is the streak rounded down to a multiple of ten and capped at 50: 37 gives 30, 49
    // gives 40 and 300 gives 50. Below 10 the row of tier 0 is returned, not null.
    const std::pair<int, int> cases[] = {{0, 0},   {7, 0},   {10, 10}, {19, 10}, {37, 30},
                                         {49, 40}, {50, 50}, {51, 50}, {300, 50}};
    for (const auto& [streak, tier] : cases) {
        const DribbleData* row = dribble.GetDribbleDataByCount(streak);
        ASSERT_NE(row, nullptr) << streak;
        EXPECT_EQ(row->BatterCount, tier) << streak;
    }
    // A streak of 25 falls in tier 20, so this is that row's bonus.
    EXPECT_FLOAT_EQ(dribble.GetDribbleDataByCount(25)->BonusCount, 10.0f);
}

TEST(SideTablesChanged, ComboTierWithoutItsRowIsNull) {
    test::ClientFixture other;
    test::ojson doc = test::BaseDocument();
    doc["Dribble"]["Values"].erase(5);  // no tier 50
    other.LoadData(doc);
    // A streak of 55 is capped to tier 50, whose row was removed. There is no falling back to tier
    // 40, so callers can get null here.
    EXPECT_EQ(Client::Dribble()->GetDribbleDataByCount(55), nullptr);
}

TEST_F(SideTables, MiscValuesAsTextAndNumbers) {
    const ModSystem& misc = *Client::System();
    // The type argument selects the conversion; without one the call returns the text. One setting
    // can thus succeed as a float and fail as an integer, as "Odd.Value" does.
    EXPECT_FLOAT_EQ(misc.GetMiscValue<float>("General.MultiKillInterval"), 2.5f);
    EXPECT_EQ(misc.GetMiscValue<std::int32_t>("Level.EnemySpawnMinCount"), 3);
    EXPECT_EQ(misc.GetMiscValue<std::int32_t>("Odd.Value"), 0);  // 3.7 is no integer
    EXPECT_FLOAT_EQ(misc.GetMiscValue<float>("Odd.Value"), 3.7f);
    // A missing key reads the same as a stored 0, so the caller cannot tell them apart.
    EXPECT_EQ(misc.GetMiscValue<float>("No.Such.Key"), 0.0f);
    EXPECT_EQ(misc.GetMiscValue("No.Such.Key"), "");
    EXPECT_EQ(misc.GetMiscValue("General.MultiKillInterval"), "2.5");
}

TEST_F(SideTables, EliteKindsAndTheirSkills) {
    const ModElite& elites = *Client::Elite();
    // The number of the EliteType serves as the row's ID.
    const EliteData* strong = elites.Item(static_cast<int>(EliteType::Strong));
    ASSERT_NE(strong, nullptr);
    ASSERT_EQ(strong->skills.size(), 2u);
    EXPECT_EQ(strong->skills[0]->ID, 4101);
    EXPECT_EQ(strong->skills[1]->ID, 4102);
    // This kind has a row that simply lists no skills, unlike Frozen below, which has no row.
    EXPECT_TRUE(elites.Item(static_cast<int>(EliteType::Punch))->skills.empty());
    EXPECT_FLOAT_EQ(elites.HPTimeOf(EliteType::Strong), 2.0f);
    EXPECT_FLOAT_EQ(elites.AttackPowerTimeOf(EliteType::Strong), 1.5f);
    // A kind without its row: factors 1, no extra skills.
    EXPECT_EQ(elites.Item(static_cast<int>(EliteType::Frozen)), nullptr);
    // With a factor of 1, multiplying by it leaves the enemy's values as they are.
    EXPECT_FLOAT_EQ(elites.HPTimeOf(EliteType::Frozen), 1.0f);
    EXPECT_FLOAT_EQ(elites.AttackPowerTimeOf(EliteType::Frozen), 1.0f);
    EXPECT_TRUE(elites.SkillsOf(EliteType::Frozen).empty());
    EXPECT_EQ(elites.SkillsOf(EliteType::Strong).size(), 2u);
}

TEST(SideTablesChanged, EliteSkillMissingFromTheSkillTableIsLeftOut) {
    test::ClientFixture other;
    test::ojson doc = test::BaseDocument();
    // Row 0 is kind 103, and column 4 lists its skill IDs joined by bars. 4101 is found and kept;
    // 4999 is logged and skipped, and the load goes on.
    doc["EliteData"]["Values"][0][4] = "4101|4999";
    engine::LogCapture log;
    other.LoadData(doc);
    EXPECT_EQ(Client::Elite()->SkillsOf(EliteType::Strong).size(), 1u);
    EXPECT_TRUE(log.contains("EliteData 103: skill 4999"));
}

TEST_F(SideTables, HintsAndDegreesAnswerNullForMissingIds) {
    EXPECT_EQ(Client::Hint()->GetAlllHintDatas().size(), 2u);
    // The list is indexed from 0 by position, whereas Item takes an ID.
    EXPECT_EQ(Client::Hint()->GetAlllHintDatas()[1]->Content, "second");
    EXPECT_EQ(Client::Hint()->Item(3), nullptr);
    EXPECT_FLOAT_EQ(Client::Diffuse()->Item(2)->Degree, 1.5f);
    EXPECT_EQ(Client::Diffuse()->Item(9), nullptr);
    EXPECT_EQ(Client::Diffuse()->GetAllDiffuseDatas().size(), 2u);
    EXPECT_EQ(Client::PlayerLevel()->Item(2)->Exp, 200);
    EXPECT_EQ(Client::PlayerLevel()->Item(4), nullptr);
}

}  // namespace
}  // namespace GameClient
