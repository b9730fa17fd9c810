// Weapon rows and records: stats by level, buying, upgrading, equipping, the shop's order.
#include <gtest/gtest.h>

#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

// Each test starts from freshly loaded data, and the tests reach the same weapon records through
// Client as the game code does.
class Weapons : public ::testing::Test {
protected:
    void SetUp() override { fixture.Load(); }
    // Item gives null for an unknown id and the result is dereferenced unchecked, so the id must
    // have a weapon row. The reference is to the shared record, so a change made through it is
    // seen by later lookups.
    WeaponInfo& Shared(int id) { return *Client::Weapon()->Item(id)->MyWeaponInfo; }
    test::ClientFixture fixture;
    PlayerInfo& player() { return fixture.player(); }
};

TEST_F(Weapons, StatsFollowTheLevelRule) {
    // This record is built apart from the shared one, at level 3. Nobody owns 3006 yet, so its
    // stats follow the level while Unlocked stays false.
    const WeaponInfo weapon(*Client::Weapon()->Item(3006), 3);
    EXPECT_EQ(weapon.Damge, 130);
    EXPECT_FLOAT_EQ(weapon.FireRate, 3.0f);
    EXPECT_EQ(weapon.UpgradePrice, 320);
    EXPECT_EQ(weapon.UpgraderFragment, 7);
    EXPECT_FLOAT_EQ(weapon.CritRate, 0.12f);
    EXPECT_FLOAT_EQ(weapon.ShootRange, 10.0f);
    EXPECT_FALSE(weapon.Unlocked);
    // The saved level reached the shared record.
    EXPECT_EQ(Shared(3005).Level, 2);
    EXPECT_TRUE(Shared(3005).Unlocked);
}

TEST_F(Weapons, BuyPaysInTheItemRowsCurrency) {
    bool result = false;
    auto done = [&](bool ok) { result = ok; };
    // One coin below the price of 500: the refusal must leave both the coins and the list of owned
    // weapons untouched.
    player().Coin = 499;
    Shared(3006).BuyWeapon(done);
    EXPECT_FALSE(result);
    EXPECT_EQ(player().Coin, 499);
    EXPECT_FALSE(player().MyWeapons.Contains(3006));
    player().Coin = 500;
    // With exactly 500 coins the purchase goes through, ends at 0 and must also write a save.
    EXPECT_TRUE(fixture.Saves([&] { Shared(3006).BuyWeapon(done); }));
    EXPECT_TRUE(result);
    EXPECT_EQ(player().Coin, 0);
    EXPECT_TRUE(player().MyWeapons.Contains(3006));

    // PriceType 2: diamonds, not coins.
    player().Coin = 1000;
    // Both balances could cover a price of 50. Diamonds falling to 0 while the coins stay at 1000
    // shows that the row's PriceType picked the currency.
    player().Diamond = 50;
    Shared(3007).BuyWeapon(done);
    EXPECT_TRUE(result);
    EXPECT_EQ(player().Diamond, 0);
    EXPECT_EQ(player().Coin, 1000);
}

TEST_F(Weapons, WithoutAnItemRowItCannotBeBought) {
    // Starts as true, so the false checked below can only come from the callback having run.
    bool result = true;
    // Both balances are ample, so the refusal comes from the missing item row and not from a lack
    // of money.
    player().Coin = 1000;
    player().Diamond = 1000;
    EXPECT_FALSE(fixture.Saves([&] { Shared(3999).BuyWeapon([&](bool ok) { result = ok; }); }));
    EXPECT_FALSE(result);
    EXPECT_EQ(player().Coin, 1000);
    EXPECT_EQ(player().Diamond, 1000);
    EXPECT_FALSE(player().MyWeapons.Contains(3999));
}

TEST_F(Weapons, UpgradeWithCoinsOrFree) {
    WeaponInfo& pistol = Shared(3005);
    ASSERT_EQ(pistol.UpgradePrice, 150);
    bool result = true;
    player().Coin = 149;
    // The last argument chooses between paying with coins and upgrading free of charge. At 149 of
    // 150 coins the paid form changes neither level nor balance.
    pistol.Upgrade([&](bool ok) { result = ok; }, true);
    EXPECT_FALSE(result);
    EXPECT_EQ(pistol.Level, 2);
    EXPECT_EQ(player().Coin, 149);

    player().Coin = 150;
    EXPECT_TRUE(fixture.Saves([&] { pistol.Upgrade([&](bool ok) { result = ok; }, true); }));
    EXPECT_TRUE(result);
    EXPECT_EQ(pistol.Level, 3);
    // The shared record recalculates its stats when the level rises, so Damge is already the level
    // 3 value.
    EXPECT_EQ(pistol.Damge, 130);
    EXPECT_EQ(player().Coin, 0);
    EXPECT_EQ(fixture.SavedFile()["Player"]["SavePoint"]["MainWeapon"]["3005"]["Level"], 3);

    // The free form succeeds with an empty purse: the level goes from 3 to 4 and the coins stay at
    // 0.
    pistol.Upgrade([&](bool ok) { result = ok; }, false);
    EXPECT_TRUE(result);
    EXPECT_EQ(pistol.Level, 4);
    EXPECT_EQ(player().Coin, 0);
}

TEST_F(Weapons, UpgradeWithFragments) {
    WeaponInfo& pistol = Shared(3005);  // level 2: 150 coins, 6 fragments
    std::pair<bool, bool> result;
    // This form of Upgrade reports two answers, whether the coins suffice and whether the
    // fragments do, so a caller can tell which one is short.
    auto done = [&](bool coins, bool fragments) { result = {coins, fragments}; };
    player().Coin = 149;
    pistol.Upgrade(1, done);
    // 149 coins miss the 150 needed, while the 10 fragments cover the 6. Nothing is spent unless
    // both suffice.
    EXPECT_EQ(result, std::make_pair(false, true));
    EXPECT_EQ(pistol.Level, 2);
    EXPECT_EQ(player().Fragments->at(0).second.Number, 10);

    player().Coin = 1000;
    // The opposite shortage: 1000 coins are enough but 3 fragments are not 6, and the coins stay
    // whole.
    pistol.Upgrade(2, done);  // Fragment2 holds 3
    EXPECT_EQ(result, std::make_pair(true, false));
    EXPECT_EQ(player().Coin, 1000);

    // Both suffice now, so 1000 - 150 leaves 850 coins and 10 - 6 leaves 4 fragments.
    EXPECT_TRUE(fixture.Saves([&] { pistol.Upgrade(1, done); }));
    EXPECT_EQ(result, std::make_pair(true, true));
    EXPECT_EQ(pistol.Level, 3);
    EXPECT_EQ(player().Coin, 850);
    EXPECT_EQ(player().Fragments->at(0).second.Number, 4);
    EXPECT_EQ(player().CoinGot, 0);
}

TEST_F(Weapons, EquipLeavesExactlyTheNewWeapon) {
    auto& list = player().MainHeroInfo->Weapons;
    Shared(3006).UnLock();
    Shared(3008).UnLock();
    // The flag and the hero's list are set by hand to create two equipped weapons at once, 3005
    // from the loaded save and 3006.
    Shared(3006).SetEquiped(true);
    list.push_back(Client::Weapon()->Item(3006)->MyWeaponInfo);
    ASSERT_EQ(list.size(), 2u);
    // Equipping must clear both earlier weapons, not just the last one, and it accepts an empty
    // callback.
    EXPECT_TRUE(fixture.Saves([&] { Shared(3008).Euquip({}); }));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Data->ID, 3008);
    EXPECT_TRUE(Shared(3008).Equiped());
    EXPECT_FALSE(Shared(3005).Equiped());
    EXPECT_FALSE(Shared(3006).Equiped());
}

TEST_F(Weapons, AWeaponOfOtherCharactersCountsAsEquipped) {
    WeaponInfo& claws = Shared(3100);
    // For this weapon Equiped() stays true after it is taken off, although the equiped field is
    // false. The method, not the field, gives the answer to rely on.
    claws.UnEuquip({});
    EXPECT_TRUE(claws.Equiped());
    EXPECT_FALSE(claws.equiped);
    WeaponInfo copy(*claws.Data, 1);
    // The copy's field becomes true even though the source's field is false, so the copy carries
    // the answer of Equiped().
    copy.SetData(claws);
    EXPECT_TRUE(copy.equiped);
}

TEST_F(Weapons, ShopOrder) {
    Shared(3006).UnLock();  // upgrade price 300
    Shared(3008).UnLock();  // upgrade price 50
    // 3005 equipped; unowned: 3007 (item price 50), 3999 (no item row)
    std::vector<int> ids;
    for (const WeaponData* row : Client::Weapon()->GetHeroWeapons()) ids.push_back(row->ID);
    // The equipped weapon comes first, then owned ones by rising upgrade price (50 before 300),
    // then unowned ones, where a missing item row sorts before a price of 50.
    EXPECT_EQ(ids, (std::vector<int>{3005, 3008, 3006, 3999, 3007}));
    // Six rows against five in the hero's list: 3100 belongs to other characters and is left out
    // of the shop.
    EXPECT_EQ(Client::Weapon()->GetAllWeapons().size(), 6u);
    EXPECT_EQ(Client::Weapon()->Item(1), nullptr);
}

TEST_F(Weapons, SaveRecordForm) {
    EXPECT_EQ(Shared(3005).ToJson().dump(), R"({"WeaponID":3005,"Level":2,"Equiped":true})");
    // A saved record whose weapon has no row reads as null, so callers must expect that.
    EXPECT_EQ(WeaponInfo::FromJson(test::ojson::parse(R"({"WeaponID": 1, "Level": 2})")), nullptr);
}

}  // namespace
}  // namespace GameClient
