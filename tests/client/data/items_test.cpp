// Item rows and the reward records.
#include <gtest/gtest.h>

#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

// Loads the base document and checks that rows are shared by pointer: the weapon row and a reward
// both refer to the very ItemData that the item module returns. An id without a row gives null,
// not an error, so callers have to test for it. Award records need no loaded tables, because they
// are parsed from their text or array alone.
TEST(Items, RowsAndRewards) {
    test::ClientFixture fixture;
    fixture.LoadData(test::BaseDocument());
    const ItemData* laser = Client::Item()->Item(3007);
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->price, 50);
    EXPECT_EQ(laser->Type, ItemType::MainWeapon);
    EXPECT_FALSE(laser->PricedInCoins());
    EXPECT_EQ(laser->Go, nullptr);  // no such template among the resources
    EXPECT_EQ(Client::Item()->Item(77), nullptr);
    EXPECT_EQ(Client::Weapon()->Item(3007)->ItemData, laser);

    const GameReward reward(3007, 2);
    EXPECT_EQ(reward.Item, laser);
    EXPECT_EQ(reward.Count, 2);
    EXPECT_EQ(GameReward(77, 1).Item, nullptr);
}

TEST(Items, AwardItemForms) {
    const AwardItem text("101|80");
    EXPECT_EQ(text.ItemID, 101);
    EXPECT_EQ(text.Amount, 80);
    // The amount may be a number in quotes: "3" is read as 3, while "x" further down is refused.
    const AwardItem array(test::ojson::parse(R"([4002, "3"])"));
    EXPECT_EQ(array.ItemID, 4002);
    EXPECT_EQ(array.Amount, 3);
    const auto jarray = KorviPlugin::Data::Json::JArray::Parse("[7, 9]");
    EXPECT_EQ(AwardItem(*jarray).Amount, 9);
    for (const char* bad : {"101", "a|1", ""})
        EXPECT_THROW(AwardItem{std::string_view(bad)}, std::invalid_argument) << bad;
    EXPECT_THROW(AwardItem(test::ojson::parse("[1]")), std::invalid_argument);
    EXPECT_THROW(AwardItem(test::ojson::parse(R"([1, "x"])")), std::invalid_argument);
    EXPECT_EQ(ToString(ItemType::Fragment3), "Fragment3");
    // A value without an enumerator is printed as its number.
    EXPECT_EQ(ToString(static_cast<ItemType>(42)), "42");
}

}  // namespace
}  // namespace GameClient
