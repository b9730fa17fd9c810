// The profile: reading and writing the save, the encrypted balances, the save point.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "foundation/security/player_prefs_aes.h"
#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

using KorviPlugin::Security::PlayerPrefsAES;
using test::ojson;

// Loads a prepared save into a fresh game and checks both directions: what the live profile holds
// after reading, and what the file holds after writing. The tests turn on two sets of records: the
// live ones, shared with the data rows, and the save point's own copies, which go into the file
// and refill the live ones on a restart. Balances follow another path, since readable encrypted
// settings replace the file's values. Edits to the save or the settings therefore come before
// Load, which reads them and normally writes the save back at once.
std::vector<std::string> Keys(const ojson& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(Profile, ReadThenWrittenBackUnchangedInMemberOrder) {
    test::ClientFixture fixture;
    fixture.Load();
    // Reading the save writes it back at once.
    const ojson file = fixture.SavedFile();
    EXPECT_EQ(file, test::BaseSave());
    EXPECT_EQ(Keys(file["Player"]), (std::vector<std::string>{"SavePoint",
                                                              "Coin",
                                                              "Diamond",
                                                              "Exp",
                                                              "Level",
                                                              "Nickname",
                                                              "AvatarID",
                                                              "PlayerID",
                                                              "PlayFirstTime",
                                                              "MaxSurvivalWave",
                                                              "PlayTime",
                                                              "CoinGot",
                                                              "DeadTimes",
                                                              "MainWeaponStep",
                                                              "MainWeaponBuyStep",
                                                              "SubWeaponStep",
                                                              "SubWeaponEquipStep",
                                                              "SkillWeaponStep",
                                                              "GameStep",
                                                              "Diffuse"}));
    EXPECT_EQ(Keys(file["Player"]["SavePoint"]),
              (std::vector<std::string>{"MainHero", "MainWeapon", "Fragment", "Skills", "Level", "HP", "Passed",
                                        "CurrentLevelID"}));
    // With the save point written, the live records give the same file.
    Client::Save(true);
    EXPECT_EQ(fixture.SavedFile(), test::BaseSave());
}

// These compare addresses, not values: the profile, the main hero and the data rows must reach one
// and the same record, so that a change made through one is seen through the others. Equal copies
// would fail here.
TEST(Profile, LiveStateFromTheSavePointIsTheRowsSharedRecords) {
    test::ClientFixture fixture;
    fixture.Load();
    PlayerInfo& player = fixture.player();
    ASSERT_NE(player.MainHeroInfo, nullptr);
    EXPECT_EQ(player.MainHeroInfo->Data->ID, 8002);
    EXPECT_EQ(player.MyHeros.Find(8002)->get(), Client::Hero()->Item(8002)->MyHeroInfo.get());
    EXPECT_EQ(player.MyWeapons.Find(3005)->get(), Client::Weapon()->Item(3005)->MyWeaponInfo.get());
    EXPECT_EQ(player.MySkills.Find(4002)->get(), Client::Skill()->Item(4002)->MySkillInfo.get());
    ASSERT_EQ(player.MainHeroInfo->Weapons.size(), 1u);
    EXPECT_EQ(player.MainHeroInfo->Weapons[0].get(), Client::Weapon()->Item(3005)->MyWeaponInfo.get());
    EXPECT_EQ(player.CurrentLevel, Client::Level()->Item(7001));
    EXPECT_EQ(player.Fragments, player.SavePoint->Fragments);
    // The save point holds private copies.
    player.WriteSavePoint();
    EXPECT_NE(player.SavePoint->MyWeapons.Find(3005)->get(), Client::Weapon()->Item(3005)->MyWeaponInfo.get());
    EXPECT_NE(player.SavePoint->MainHeroInfo, player.MainHeroInfo);
}

// Just the profile's own Exp and Level are edited, yet the save point and the main hero must show
// level 3 too: on loading, both take the profile's level.
TEST(Profile, ExperienceAndLevelAreKeptAcrossLaunches) {
    test::ClientFixture fixture;
    ojson save = test::BaseSave();
    save["Player"]["Exp"] = 50;
    save["Player"]["Level"] = 3;
    fixture.Load(test::BaseDocument(), save);
    PlayerInfo& player = fixture.player();
    EXPECT_EQ(player.Exp, 50);
    EXPECT_EQ(player.Level, 3);
    EXPECT_EQ(player.SavePoint->Level, 3);
    EXPECT_EQ(player.MainHeroInfo->Level, 3);
    EXPECT_EQ(fixture.SavedFile()["Player"]["Level"], 3);
}

// Each balance falls back to the file on its own when its setting cannot be used. The bad values
// fail at different steps: "%%%" is stored raw under the setting's real name and cannot be
// decoded, while "lots" is encrypted properly and fails as a number.
TEST(Profile, EncryptedBalancesTakeThePlaceOfTheFilesWhenReadable) {
    struct Case {
        const char* what;
        std::function<void()> settings;
        int coin;
        int diamond;
    };
    const Case cases[] = {
        {"no settings", [] {}, 1000, 100},
        {"both set",
         [] {
             PlayerPrefsAES::SetInt("Coin", 7);
             PlayerPrefsAES::SetInt("Diamond", 8);
         },
         7, 8},
        {"not base64", [] { engine::settings::set_string(PlayerPrefsAES::StoredName("Coin"), "%%%"); }, 1000, 100},
        {"not a number", [] { PlayerPrefsAES::SetString("Coin", "lots"); }, 1000, 100},
        {"empty", [] { engine::settings::set_string(PlayerPrefsAES::StoredName("Diamond"), ""); }, 1000, 100},
    };
    for (const Case& c : cases) {
        // Settings must not carry over between cases: the second stores 8 diamonds, and the third
        // expects the file's 100 again.
        test::ClientFixture fixture;
        c.settings();
        fixture.Load();
        EXPECT_EQ(fixture.player().Coin, c.coin) << c.what;
        EXPECT_EQ(fixture.player().Diamond, c.diamond) << c.what;
    }
}

// A restart rolls back skills and weapons but not what was earned: the weapon returns from level 9
// to 2, while coins stay at 1000 + 100 and the first fragment stack at 10 + 5.
TEST(Profile, RestartAtTheSavePointKeepsBalancesAndFragments) {
    test::ClientFixture fixture;
    fixture.Load();
    PlayerInfo& player = fixture.player();
    // This reference is read again after the restart and must then show 5, so the restart has to
    // refill the shared record in place rather than swap in a new one.
    SkillInfo& turret = *player.MySkills.Find(4002)->get();
    turret.Use();  // story mode: not saved
    player.GetCoin(100, true);
    player.GetFragment(ItemType::Fragment1, 5);
    Client::Weapon()->Item(3005)->MyWeaponInfo->Level = 9;
    // A save without the save point leaves the file's records as they were.
    Client::Save(false);
    EXPECT_EQ(fixture.SavedFile()["Player"]["SavePoint"]["MainWeapon"]["3005"]["Level"], 2);
    EXPECT_EQ(fixture.SavedFile()["Player"]["Coin"], 1100);

    Client::Level()->GetSavePoint();
    EXPECT_EQ(turret.Number(), 5);
    EXPECT_EQ(Client::Weapon()->Item(3005)->MyWeaponInfo->Level, 2);
    EXPECT_EQ(player.Coin, 1100);
    EXPECT_EQ(player.Fragments->Find(ItemType::Fragment1)->Number, 15);
    // Still one skill: the restart must not add the equipped skill to the hero a second time.
    EXPECT_EQ(player.MainHeroInfo->Skills.size(), 1u);
}

// Hero 8007 follows 8002 in the save and is equipped, so it takes over as main hero. Hero 8003
// comes later still but is not equipped; it is owned, which makes three heroes, without becoming
// the main one.
TEST(Profile, LaterEquippedHeroIsTheMainHero) {
    test::ClientFixture fixture;
    ojson save = test::BaseSave();
    save["Player"]["SavePoint"]["MainHero"]["8007"] = {{"HeroID", 8007}, {"Equiped", true}};
    save["Player"]["SavePoint"]["MainHero"]["8003"] = {{"HeroID", 8003}, {"Equiped", false}};
    fixture.Load(test::BaseDocument(), save);
    EXPECT_EQ(fixture.player().MainHeroInfo->Data->ID, 8007);
    EXPECT_EQ(fixture.player().MyHeros.size(), 3u);
}

// A record whose id has no data row is logged and skipped, and the rest still load. Hero 1234 is
// equipped and comes last, so it would displace 8002 if it were not dropped first.
TEST(Profile, RecordsOfUnknownIdsAreLeftOut) {
    test::ClientFixture fixture;
    ojson save = test::BaseSave();
    ojson& sp = save["Player"]["SavePoint"];
    sp["MainHero"]["1234"] = {{"HeroID", 1234}, {"Equiped", true}};
    sp["MainWeapon"]["1"] = {{"WeaponID", 1}, {"Level", 1}, {"Equiped", true}};
    sp["Skills"]["2"] = {{"SkillID", 2}, {"Level", 1}, {"Number", 1}, {"Equiped", true}, {"ShowIndex", 1}};
    engine::LogCapture log;
    fixture.Load(test::BaseDocument(), save);
    EXPECT_TRUE(log.contains("hero 1234"));
    // The trailing space ends the id, so that a message about weapon 12, say, would not match.
    EXPECT_TRUE(log.contains("weapon 1 "));
    EXPECT_TRUE(log.contains("skill 2 "));
    PlayerInfo& player = fixture.player();
    EXPECT_EQ(player.MyHeros.size(), 1u);
    EXPECT_EQ(player.MainHeroInfo->Data->ID, 8002);
    EXPECT_EQ(player.MyWeapons.size(), 1u);
    EXPECT_EQ(player.MySkills.size(), 1u);
}

// No hero and a level id without a row leave both pointers null, and the calls below must cope
// with that.
TEST(Profile, ASaveWithoutHeroesOrLevelStillLoads) {
    test::ClientFixture fixture;
    ojson save = test::BaseSave();
    save["Player"]["SavePoint"]["MainHero"] = ojson::object();
    save["Player"]["SavePoint"]["CurrentLevelID"] = 99;
    fixture.Load(test::BaseDocument(), save);
    PlayerInfo& player = fixture.player();
    EXPECT_EQ(player.MainHeroInfo, nullptr);
    EXPECT_EQ(player.CurrentLevel, nullptr);
    EXPECT_EQ(player.MySkills.size(), 1u);
    EXPECT_FALSE(Client::Hero()->CheckHeroUnlock(*Client::Hero()->Item(8005)));  // story rule without a level
    // There is no main hero to equip these to; the calls have to return without touching one.
    Client::Weapon()->Item(3006)->MyWeaponInfo->Euquip({});
    Client::Skill()->Item(4003)->MySkillInfo->Euquip({});
    EXPECT_EQ(Client::Level()->GetSavePoint(), nullptr);
    // The unknown id 99 is not kept: with no current level, 0 is written.
    EXPECT_EQ(fixture.SavedFile()["Player"]["SavePoint"]["CurrentLevelID"], 0);
}

// Loading normally writes the save straight back, which here would replace the file's content with
// an empty profile. Data and save are loaded separately so that Saves watches the second step
// alone.
TEST(Profile, ASaveWithoutAPlayerObjectIsNotOverwritten) {
    test::ClientFixture fixture;
    fixture.LoadData(test::BaseDocument());
    engine::LogCapture log;
    EXPECT_FALSE(fixture.Saves([&] { fixture.LoadSave(ojson{{"Other", 1}}); }));
    EXPECT_TRUE(log.contains("no \"Player\" object"));
}

// The save is moved away from a new game's values first, so that each reset value shows: level 4,
// an extra hero and weapon, and level id 7003. Diffuse is the exception and keeps its 2.
TEST(Profile, ResetStartsANewGame) {
    test::ClientFixture fixture;
    ojson save = test::BaseSave();
    save["Player"]["Level"] = 4;
    save["Player"]["SavePoint"]["MainHero"]["8007"] = {{"HeroID", 8007}, {"Equiped", true}};
    save["Player"]["SavePoint"]["MainWeapon"]["3006"] = {{"WeaponID", 3006}, {"Level", 5}, {"Equiped", false}};
    save["Player"]["SavePoint"]["CurrentLevelID"] = 7003;
    save["Player"]["Diffuse"] = 2;
    fixture.Load(test::BaseDocument(), save);
    // Stored after Load, this balance would win over the file's at the next read. The 500 coins
    // expected below, in the file and in memory, show that the reset replaces it.
    PlayerPrefsAES::SetInt("Coin", 12345);
    fixture.client().Reset();

    // Held by value, so that sp refers into a copy that lasts to the end of the test.
    const ojson file = fixture.SavedFile()["Player"];
    const ojson& sp = file["SavePoint"];
    EXPECT_EQ(Keys(sp["MainHero"]), std::vector<std::string>{"8002"});
    EXPECT_EQ(sp["MainHero"]["8002"]["Equiped"], true);
    EXPECT_EQ(Keys(sp["MainWeapon"]), std::vector<std::string>{"3005"});
    EXPECT_EQ(sp["MainWeapon"]["3005"]["Level"], 1);
    EXPECT_EQ(Keys(sp["Skills"]), std::vector<std::string>{"4002"});
    EXPECT_EQ(sp["Skills"]["4002"]["Number"], 5);
    EXPECT_EQ(sp["Skills"]["4002"]["Equiped"], true);
    EXPECT_EQ(sp["CurrentLevelID"], 7001);
    EXPECT_EQ(sp["Level"], 1);
    EXPECT_EQ(sp["Passed"], false);
    EXPECT_EQ(file["Coin"], 500);
    EXPECT_EQ(file["Diamond"], 0);
    EXPECT_EQ(file["Level"], 1);
    EXPECT_EQ(file["Exp"], 0);
    EXPECT_EQ(file["PlayFirstTime"], true);
    EXPECT_EQ(file["Diffuse"], 2);

    // The live profile must be rebuilt along with the file, with one weapon and one skill on the
    // hero rather than the old ones plus the new.
    PlayerInfo& player = fixture.player();
    EXPECT_EQ(player.Coin, 500);
    EXPECT_EQ(player.MainHeroInfo->Data->ID, 8002);
    ASSERT_EQ(player.MainHeroInfo->Weapons.size(), 1u);
    EXPECT_EQ(player.MainHeroInfo->Weapons[0]->Data->ID, 3005);
    EXPECT_EQ(player.MainHeroInfo->Skills.size(), 1u);
    EXPECT_EQ(player.CurrentLevel->ID, 7001);
    EXPECT_EQ(player.MyHeros.size(), 1u);
}

}  // namespace
}  // namespace GameClient
