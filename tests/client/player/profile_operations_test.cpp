// Spending and earning, experience and levels, fragments and counters.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "foundation/security/player_prefs_aes.h"
#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

using KorviPlugin::Security::PlayerPrefsAES;

// Loads a fresh game for a test, calls the profile's operations and compares what changed in up to
// three places: the record in memory, the encrypted settings and the save file. Balances and
// experience are looked up in the settings, while fragment upgrades and the counters must write
// the save, which fixture.Saves detects around a call. Expected values build on the loaded
// profile: 1000 coins, 100 diamonds, fragment stacks of 10 and 3. The quit test plays in a forked
// child, so that its parent sees just what reached the disk.
class ProfileOperations : public ::testing::Test {
protected:
    void SetUp() override { fixture.Load(); }
    PlayerInfo& player() { return fixture.player(); }
    test::ClientFixture fixture;
};

// The balance drops by the full price or stays as it was: 100 against 100 leaves 0, 101 is
// refused. A price of 0 goes through, but -5 is refused, since subtracting it would raise the
// balance to 105.
TEST_F(ProfileOperations, SpendingNeedsTheWholePrice) {
    struct Case {
        int balance;
        int price;
        bool ok;
        int after;
    };
    for (const Case& c : {Case{100, 100, true, 0}, Case{100, 101, false, 100}, Case{100, 0, true, 100},
                          Case{100, -5, false, 100}, Case{0, 1, false, 0}}) {
        int calls = 0;
        // Starts as the opposite of the expected result, so a callback that never runs fails the
        // check below.
        bool reported = !c.ok;
        player().Coin = c.balance;
        EXPECT_EQ(player().UseCoin(c.price,
                                   [&](bool ok) {
                                       ++calls;
                                       reported = ok;
                                   }),
                  c.ok)
            << c.price;
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reported, c.ok);
        EXPECT_EQ(player().Coin, c.after) << c.balance << " - " << c.price;
        player().Diamond = c.balance;
        EXPECT_EQ(player().UseDiamond(c.price, [&](bool ok) { reported = ok; }), c.ok) << c.price;
        EXPECT_EQ(reported, c.ok);
        EXPECT_EQ(player().Diamond, c.after) << c.balance << " - " << c.price;
    }
}

// Coins go 1000 + 50 - 20 = 1030, and the negative diamond amount is applied as it stands: 100 -
// 10 = 90.
TEST_F(ProfileOperations, BalancesReachTheEncryptedSettingsAndNotTheFile) {
    EXPECT_FALSE(fixture.Saves([&] {
        player().GetCoin(50, true);
        player().GetDiamond(-10);
        player().UseCoin(20);
    }));
    EXPECT_EQ(player().Coin, 1030);
    EXPECT_EQ(player().CoinGot, 50);  // only earnings with `record` count
    EXPECT_EQ(PlayerPrefsAES::GetInt("Coin", -1), 1030);
    EXPECT_EQ(PlayerPrefsAES::GetInt("Diamond", -1), 90);
}

TEST(ProfileQuit, CoinsGrantedAfterTheLastSaveSurviveANormalQuit) {
    test::TempDir folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            test::ClientFixture game;
            game.Load();
            // Set after Load, so that the grant and the quit write into the folder the parent
            // reads.
            engine::files::set_persistent_data_path(folder.path());
            // A payout that writes no save (a survival failure that sets no best wave).
            game.player().GetCoin(50, true);
            engine::World::current()->send_application_quit();
        }
        // Keeps the child from running on into the parent's checks. std::exit destroys no locals,
        // so the game sits in an inner scope to be torn down first, and the child's copy of folder
        // is not destroyed under the parent.
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    engine::files::set_persistent_data_path(folder.path());
    EXPECT_EQ(PlayerPrefsAES::GetInt("Coin", -1), 1050);
    engine::files::set_persistent_data_path({});
}

struct LevelUps {
    int count = 0;
    void OnEvent(EventEnum, const EventArgs&) { ++count; }
};

// A row's need comes off once experience exceeds it. A gain of 601 at level 1 leaves 501, 301,
// then 1 after 100, 200 and 300, ending at level 4 with three events.
TEST_F(ProfileOperations, ExperienceRaisesTheLevelPastEachRow) {
    struct Case {
        int level, exp, gain;
        int endLevel, endExp, events;
    };
    // Rows: level 1 needs 100, 2 needs 200, 3 needs 300; nothing above.
    const Case cases[] = {
        {1, 0, 250, 2, 150, 1},   {1, 0, 100, 1, 100, 0},  // reaching the row's value exactly is not enough
        {1, 0, 601, 4, 1, 3},                              // several levels at once, up past the last row
        {4, 1, 1000, 4, 1001, 0},                          // above the table: experience only gathers
        {2, 150, -20, 2, 130, 0},
    };
    for (const Case& c : cases) {
        player().Level = c.level;
        player().Exp = c.exp;
        LevelUps listener;
        Client::EventMgr()->RegisterListener(EventEnum::Player_LevelUp, {&listener, &LevelUps::OnEvent});
        player().GetExp(c.gain);
        // The listener is local to this iteration; left registered, the next level-up would call
        // into a dead object.
        Client::EventMgr()->RemoveListener(EventEnum::Player_LevelUp, {&listener, &LevelUps::OnEvent});
        EXPECT_EQ(player().Level, c.endLevel) << c.level << "+" << c.gain;
        EXPECT_EQ(player().Exp, c.endExp) << c.level << "+" << c.gain;
        EXPECT_EQ(listener.count, c.events) << c.level << "+" << c.gain;
        EXPECT_EQ(PlayerPrefsAES::GetInt("Exp", -1), c.endExp);
    }
    // The last case assigns level 2 and gains none, so the stored 4 dates from an earlier rise:
    // neither the assignment nor GetExp without a rise stores the level.
    EXPECT_EQ(PlayerPrefsAES::GetInt("Level", -1), 4);
    // Owned skills follow the player's level.
    EXPECT_EQ(player().MySkills.Find(4002)->get()->Level, 4);
}

TEST_F(ProfileOperations, ExperienceFraction) {
    player().Level = 2;
    player().Exp = 50;
    EXPECT_FLOAT_EQ(player().GetExpFloatVal(), 0.25f);
    player().Level = 4;  // no row: the top
    EXPECT_FLOAT_EQ(player().GetExpFloatVal(), 1.0f);
}

// With a need of 0 the fraction would be 0 / 0, so 0 is expected instead. GetExp(5) then takes 0
// off and keeps all 5 at level 2.
TEST(ProfileExperience, ARowAskingForNoExperienceNeverDividesByZero) {
    test::ClientFixture fixture;
    test::ojson doc = test::BaseDocument();
    doc["PlayerLevel"]["Values"][0][1] = 0;
    fixture.Load(doc);
    EXPECT_FLOAT_EQ(fixture.player().GetExpFloatVal(), 0.0f);
    fixture.player().GetExp(5);  // 5 > 0: leaves level 1
    EXPECT_EQ(fixture.player().Level, 2);
    EXPECT_EQ(fixture.player().Exp, 5);
}

// The star counts stacks from 1, and the callback reports coins and fragments separately. Both
// must suffice before either is taken: asking 4 of the 3 in stack 2 gives {true, false} and leaves
// all 500 coins.
TEST_F(ProfileOperations, FragmentUpgrade) {
    struct Case {
        const char* what;
        int star, number, price, coins;
        bool coinsOk, fragmentsOk;
    };
    // Stacks in save order: Fragment1 holds 10, Fragment2 holds 3.
    const Case cases[] = {
        {"few coins", 1, 5, 100, 99, false, true},        {"few fragments", 2, 4, 100, 500, true, false},
        {"no such stack", 3, 1, 100, 500, true, false},   {"position 0", 0, 1, 100, 500, true, false},
        {"negative price", 1, 1, -100, 500, false, true},
    };
    for (const Case& c : cases) {
        player().Coin = c.coins;
        std::pair<bool, bool> result{!c.coinsOk, !c.fragmentsOk};
        EXPECT_FALSE(fixture.Saves([&] {
            player().UseFragment(c.star, c.number, c.price, [&](bool a, bool b) { result = {a, b}; });
        })) << c.what;
        EXPECT_EQ(result, std::make_pair(c.coinsOk, c.fragmentsOk)) << c.what;
        EXPECT_EQ(player().Coin, c.coins) << c.what;
        EXPECT_EQ(player().Fragments->Find(ItemType::Fragment1)->Number, 10) << c.what;
        EXPECT_EQ(player().Fragments->Find(ItemType::Fragment2)->Number, 3) << c.what;
    }
    // Exact amounts are enough; the emptied stack stays in the list with Number 0.
    player().Coin = 100;
    EXPECT_TRUE(fixture.Saves([&] { player().UseFragment(2, 3, 100); }));
    EXPECT_EQ(player().Coin, 0);
    EXPECT_EQ(player().Fragments->Find(ItemType::Fragment2)->Number, 0);
    EXPECT_EQ(player().CoinGot, 0);
    EXPECT_EQ(fixture.SavedFile()["Player"]["SavePoint"]["Fragment"]["Fragment2"]["Number"], 0);
}

TEST_F(ProfileOperations, FragmentsAreAddedOnlyToExistingStacks) {
    player().GetFragment(ItemType::Fragment1, 4);
    EXPECT_EQ(player().Fragments->Find(ItemType::Fragment1)->Number, 14);
    player().GetFragment(ItemType::Fragment5, 4);
    EXPECT_EQ(player().Fragments->Find(ItemType::Fragment5), nullptr);
    EXPECT_EQ(player().Fragments->size(), 2u);
    // The save point shares the stacks.
    EXPECT_EQ(player().SavePoint->Fragments->Find(ItemType::Fragment1)->Number, 14);
}

TEST_F(ProfileOperations, CountersWriteTheSave) {
    EXPECT_TRUE(fixture.Saves([&] { player().Die(); }));
    EXPECT_EQ(fixture.SavedFile()["Player"]["DeadTimes"], 1);
    EXPECT_TRUE(fixture.Saves([&] { player().ChangeWaveMaxCount(12); }));
    EXPECT_EQ(fixture.SavedFile()["Player"]["MaxSurvivalWave"], 12);
    EXPECT_TRUE(fixture.Saves([&] { player().AddGameDiffuse(); }));
    EXPECT_EQ(fixture.SavedFile()["Player"]["Diffuse"], 1);
    EXPECT_TRUE(fixture.Saves([&] { player().Revive(); }));
}

}  // namespace
}  // namespace GameClient
