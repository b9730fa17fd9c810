/*
 * Builds the small world that client tests run in: a JSON data document, a JSON save, and a
 * fixture that creates a client over a folder. BaseDocument and BaseSave return fresh values,
 * which a test can edit before it hands them to the fixture. LoadData sends the document as text
 * through a JsonLiteDB to the modules, and LoadSave then gives them the save, so table rows are
 * there before records that refer to them. The fixture sets the shared persistent path and clears
 * it together with the static Client::Ins when it ends, so one fixture must be gone before the
 * next is made.
 */
#pragma once
// A client with all its modules in a World of its own, a scratch persistent
// data folder (save file and settings), and a small data document whose rows
// the record tests use. Header-only: shared by the client test binaries.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/core/client.h"
#include "client/core/client_module_types.h"
#include "client/save/save_file.h"
#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "engine/settings/settings.h"
#include "tests/support/test_paths.h"

namespace test {

using ojson = nlohmann::ordered_json;

// A table of the data document: {"Columes": [...], "Values": [[...], ...]}.
inline ojson Table(const std::vector<std::string>& columns, const std::vector<ojson>& rows) {
    ojson table = ojson::object();
    // A cell belongs to a column by position alone, so a row has to list its values in the order
    // of `columns`; nothing here compares the two lengths.
    table["Columes"] = columns;
    // Set before the loop so that a table without rows, such as IAP below, still carries an empty
    // "Values" array instead of lacking the member.
    table["Values"] = ojson::array();
    for (const ojson& row : rows) table["Values"].push_back(row);
    return table;
}

// One area with two waves. The first wave names monster 9001 twice, as 4 of level 3 with a "Type"
// and as 1 of level 1 without one; the second wave has an empty monster list. Level 7001 and
// survival stage 9001 share this text, so a change here reaches tests of both.
inline const char* kLayout7001 =
    R"({"RoadLine": "r", "Gatetype": 1, "Args": 2, "SpawnData": [{"CameraDistance": 12, "Angle": "1,2,3",
        "Waves": [{"Monsters": [{"ID": 9001, "Level": 3, "Count": 4, "Type": 101}, {"ID": 9001, "Level": 1, "Count": 1}]},
                  {"Monsters": []}]}]})";
// One drop of item 1, the Coin row, with amounts from 5 to 10. DropMonster is 0, which is no hero
// id in the document.
inline const char* kDrops7001 = R"([{"ID": 1, "Probability": 30, "Min": 5, "DropMonster": 0, "Max": 10}])";

// The document every record test starts from; tests change tables before loading.
inline ojson BaseDocument() {
    ojson doc = ojson::object();
    const std::vector<std::string> itemColumns{"ID", "Name", "Price", "Type", "Prefab", "PriceType"};
    // Ids 3005 to 3008 also appear in WeaponData, and 4002, 4003, 4010, 4011 and 4201 in
    // SkillData. Weapons 3100 and 3999 and skills 4101, 4102 and 4998 have no row here, so looking
    // up their item finds nothing.
    doc["ItemData"] = Table(itemColumns, {
                                             {1, "Coin", 0, 1, "", 1},
                                             {2, "Diamond", 0, 2, "", 2},
                                             {3005, "Pistol", 0, 4, "", 1},
                                             {3006, "Rifle", 500, 4, "", 1},
                                             {3007, "Laser", 50, 4, "", 2},
                                             {3008, "Cannon", 800, 4, "", 1},
                                             {4002, "Turret", 200, 3, "", 1},
                                             {4003, "Mine", 100, 3, "", 1},
                                             {4010, "Shield", 30, 5, "", 2},
                                             {4011, "Storm", 40, 5, "", 2},
                                             {4201, "Heal", 10, 3, "", 1},
                                         });
    const std::vector<std::string> weaponColumns{"ID",          "Name",         "Introduce",       "Prefab",
                                                 "UnlockLevel", "UnLockEffect", "Stars",           "IsHeroWeapon",
                                                 "BulletSpeed", "UpgradePrice", "UpgradeFragment", "Damage",
                                                 "FireRate",    "CritRate",     "ShootRange"};
    // Values follow weaponColumns one for one, 15 in all. Only the id, the hero flag and the
    // upgrade price differ between weapons; the prefab "w" and the single star are shared by all
    // of them.
    auto weapon = [](int id, bool hero, const char* upgrade) {
        return ojson{
            id,    "W" + std::to_string(id), "", "w", 0, "", 1, hero, 30, upgrade, "5|1", "100|15", "2|0.5", "0.1|0.01",
            "10|0"};
    };
    // Weapon 3100 is the one row that is not a hero weapon; hero row 9001 below names it as its
    // weapon.
    doc["WeaponData"] = Table(weaponColumns,
                              {weapon(3005, true, "100|50"), weapon(3006, true, "300|10"), weapon(3007, true, "200|10"),
                               weapon(3008, true, "50|10"), weapon(3100, false, "0|0"), weapon(3999, true, "10|0")});
    const std::vector<std::string> skillColumns{
        "ID",        "Name",     "Prefab",         "UnlockLevel",  "WeaponProfile",
        "Introduce", "CDTime",   "AnimationIndex", "Type",         "UpgradePrice",
        "MaxCount",  "MoveAble", "Display",        "UnLockEffect", "IsPassive",
        "Arg1",      "Arg2",     "Arg3",           "Arg4",         "Arg5"};
    // Values follow skillColumns, 20 in all, so a new column needs a value at the same place here.
    // The bare numbers 8, 1 and 9 are CDTime, AnimationIndex and MaxCount, and "1.5" is Arg3.
    auto skill = [](int id, int type, const char* upgrade, const char* arg1) {
        return ojson{id,
                     "S" + std::to_string(id),
                     "s" + std::to_string(id),
                     0,
                     "",
                     "",
                     8,
                     1,
                     type,
                     upgrade,
                     9,
                     false,
                     "",
                     "",
                     false,
                     arg1,
                     "",
                     "1.5",
                     "",
                     ""};
    };
    // The second argument is the Type column: 0 for 4002, 4003 and 4998, 1 for 4010 and 4011, 2
    // for 4201 and 3 for the two enemy rows.
    doc["SkillData"] = Table(skillColumns, {skill(4002, 0, "100|20", "10|2"), skill(4003, 0, "50|0", "5"),
                                            skill(4010, 1, "0|0", "1"), skill(4011, 1, "0|0", "1"),
                                            // enemy rows need no upgrade price: garbage there is never read
                                            skill(4101, 3, "x", "3|1"), skill(4102, 3, "", "4"),
                                            skill(4201, 2, "0|0", "2"), skill(4998, 0, "10|0", "1")});
    const std::vector<std::string> heroColumns{
        "ID",       "Name",        "DisplayScale", "Prefab",     "Type",     "BodyType",  "DeadWord",
        "Abstract", "UnlockType",  "UnlockValue",  "UnlockDesc", "Exp",      "Skills",    "Weapon",
        "Life",     "AttackPower", "AttackSpeed",  "CritRate",   "RunSpeed", "WalkSpeed", "AttackRange"};
    // Values follow heroColumns, 21 in all. Name and prefab are built from the id, so 8002 becomes
    // "H8002" with prefab "p8002", and no two rows share a template.
    auto hero = [](int id, int type, int unlockType, int unlockValue, const char* exp, const char* skills,
                   const char* weapon) {
        return ojson{id,         "H" + std::to_string(id),
                     1.0,        "p" + std::to_string(id),
                     type,       1,
                     "",         "",
                     unlockType, unlockValue,
                     "",         exp,
                     skills,     weapon,
                     "100|20",   "10|1.5",
                     "1|0",      "0.05|0.01",
                     6.0,        3.0,
                     2.5};
    };
    // The main heroes (type 1) cover the unlock types -1 to 3 between them; 8005 has type 0 with
    // level 7002 as its value. 8500 is the row of type 2, and monster 9001 is the one with
    // experience, skills and a weapon.
    doc["HeroData"] = Table(heroColumns, {
                                             hero(8002, 1, -1, 0, "", "", ""),
                                             hero(8003, 1, 2, 1000, "", "", ""),
                                             hero(8004, 1, 3, 50, "", "", ""),
                                             hero(8005, 1, 0, 7002, "", "", ""),
                                             hero(8006, 1, 1, 10, "", "", ""),
                                             hero(8007, 1, -1, 0, "", "", ""),
                                             hero(8500, 2, -1, 0, "", "", ""),
                                             hero(9001, 3, -1, 0, "5|2", "4101|4102", "3100"),
                                         });
    doc["MapData"] = Table(
        {"ID", "Name", "SurviveName", "Description", "SurviveDes", "Chapter", "BGMusic", "UnLockLevel"},
        {{1001, "M1", "", "", "", "", "bgm1", 0}, {1002, "M2", "", "", "", "", "bgm2", 0}});
    const std::vector<std::string> levelColumns{"ID",    "Diffuse",   "NextLevel",  "Name",
                                                "Data",  "DropItems", "Coordinate", "MapID",
                                                "Scene", "SavePoint", "ShopPoint"};
    // The story chain is 7001, 7002, 7003, then 0 for the end. Level 7101 of map 1002 stands
    // between 7001 and 7002 in the table, so a row index cannot be worked out from the id: 7002 is
    // row 2, not row 1.
    doc["LevelData"] = Table(levelColumns,
                             {
                                 {7001, 1.0, 7002, "a|b", kLayout7001, kDrops7001, "3-7", 1001, "Level1", true, false},
                                 {7101, 1.5, 0, "c", "{}", "[]", "0-0", 1002, "Level4", true, false},
                                 {7002, 1.1, 7003, "d", "{}", "[]", "1-1", 1001, "Level2", false, true},
                                 {7003, 1.2, 0, "e", "{}", "[]", "2-2", 1001, "Level3", false, false},
                             });
    // Stage 9002 holds an empty layout object and an empty drop array, the counterpart to the
    // filled texts of 9001.
    doc["SurvivalData"] = Table(
        {"ID", "Description", "Scene", "Data", "DifficultRate", "Resetlevel", "WaveCount", "DropItems"},
        {{9001, "s1", "Survival1", kLayout7001, 1, 2, 20, kDrops7001},
         {9002, "s2", "Survival1", "{}", 1, 2, 20, "[]"}});
    doc["EliteData"] = Table(
        {"ID", "Name", "Description", "Prefix", "Skill", "HPTime", "AttackPowerTimes"},
        {{103, "Strong", "", "Strong", "4101|4102", 2.0, 1.5}, {104, "Punch", "", "", "", 1.2, 1.1}});
    doc["Diffuse"] = Table({"ID", "Degree"}, {{1, 1.0}, {2, 1.5}});
    doc["Hint"] = Table({"ID", "Content"}, {{1, "first"}, {2, "second"}});
    // The bonus is half the combo count of its tier, so the tier at 30 gives 15.
    doc["Dribble"] = Table({"BatterCount", "Type", "BonusCount", "ComboPrompt"}, {{0, 1, 0.0, ""},
                                                                                  {10, 1, 5.0, ""},
                                                                                  {20, 1, 10.0, ""},
                                                                                  {30, 1, 15.0, ""},
                                                                                  {40, 1, 20.0, ""},
                                                                                  {50, 1, 25.0, ""}});
    // Values are texts even where they hold numbers; "3.7" is one that does not read as an
    // integer. A braced pair of strings becomes a JSON array, since nlohmann makes an object only
    // when the elements are themselves pairs that start with a string.
    doc["Misc"] = Table(
        {"Key", "Value"},
        {{"General.MultiKillInterval", "2.5"}, {"Level.EnemySpawnMinCount", "3"}, {"Odd.Value", "3.7"}});
    doc["PlayerLevel"] = Table({"Level", "Exp"}, {{1, 100}, {2, 200}, {3, 300}});
    // The shop tables of the service modules, empty.
    doc["IAP"] = Table({"ID", "Name", "Price", "Amount", "IsHot", "Icon"}, {});
    doc["Cash"] = Table({"ID", "Name", "Price", "Amount", "IsHot", "Icon"}, {});
    doc["Spree"] = Table({"ID", "Name", "BtnName", "IsHot", "IsBuyMore", "CostType", "PayCode", "PayValue", "Award1",
                          "Award2", "Award3", "Sort"},
                         {});
    doc["SpreeShow"] = Table({"ShowPoint", "Free", "RMB"}, {});
    return doc;
}

// A save: hero 8002 equipped, weapon 3005, skill 4002 with 5 charges, two fragment stacks.
inline ojson BaseSave() {
    // The ids 8002, 3005 and 4002 have rows in BaseDocument; keep both in step. The weapon is at
    // level 2 and the skill at level 1, so the two levels can be told apart.
    return ojson::parse(R"({"Player": {
      "SavePoint": {
        "MainHero": {"8002": {"HeroID": 8002, "Equiped": true}},
        "MainWeapon": {"3005": {"WeaponID": 3005, "Level": 2, "Equiped": true}},
        "Fragment": {"Fragment1": {"Type": 7, "Number": 10}, "Fragment2": {"Type": 8, "Number": 3}},
        "Skills": {"4002": {"SkillID": 4002, "Level": 1, "Number": 5, "Equiped": true, "ShowIndex": 0}},
        "Level": 1, "HP": -1, "Passed": false, "CurrentLevelID": 7001},
      "Coin": 1000, "Diamond": 100, "Exp": 0, "Level": 1, "Nickname": null, "AvatarID": null, "PlayerID": null,
      "PlayFirstTime": false, "MaxSurvivalWave": 0, "PlayTime": 0, "CoinGot": 0, "DeadTimes": 0,
      "MainWeaponStep": 0, "MainWeaponBuyStep": 0, "SubWeaponStep": 0, "SubWeaponEquipStep": 0,
      "SkillWeaponStep": 0, "GameStep": 0, "Diffuse": 0}})");
}

// Owns the folder, the world and the database of one client. Loading is a separate step: after
// construction the modules exist but have seen neither document nor save.
class ClientFixture {
public:
    ClientFixture() : ClientFixture(std::filesystem::path()) {}
    // A client on the files of `folder` (kept by the caller, so that a second
    // client can start on them); an empty path: a scratch folder of its own.
    explicit ClientFixture(const std::filesystem::path& folder) : folder_(folder.empty() ? dir_.path() : folder) {
        // The path comes before the first module is created, so that file access during creation
        // already goes to this folder.
        engine::files::set_persistent_data_path(folder_);
        engine::Object& root = world_.create_object("Client");
// GAME_CLIENT_MODULES expands to one add_component call per module. They all join the object that
// gets the Client last, so they are present when the Client is added.
#define TEST_ADD_CLIENT_MODULE(Type, Accessor) root.add_component<GameClient::Type>();
        GAME_CLIENT_MODULES(TEST_ADD_CLIENT_MODULE)
#undef TEST_ADD_CLIENT_MODULE
        client_ = &root.add_component<GameClient::Client>();
    }
    ~ClientFixture() {
        // Destructor bodies run before members are destroyed, so the static pointer and the path
        // are already cleared while world_ takes the modules down.
        GameClient::Client::Ins = nullptr;
        engine::files::set_persistent_data_path({});
    }
    // Copying would leave client_ pointing into the other fixture's world.
    ClientFixture(const ClientFixture&) = delete;
    ClientFixture& operator=(const ClientFixture&) = delete;

    GameClient::Client& client() { return *client_; }
    engine::World& world() { return world_; }
    // Reads the static Client::Player() rather than client_, and dereferences it unchecked, so
    // there must be a live player.
    GameClient::PlayerInfo& player() { return *GameClient::Client::Player(); }
    const std::filesystem::path& folder() const { return folder_; }

    // Every module's InitData with the document, in module order.
    void LoadData(const ojson& document) {
        // Dumping to text sends the document through the database's own parser; 1.0 is dumped as
        // "1.0", so it stays distinct from the integer 1.
        db_.Load(document.dump());
        for (const auto& module : client_->modulesList)
            if (GameClient::ClientModule* m = module.get()) m->InitData(db_);
    }
    // Every module's InitInfo with the save, in module order.
    void LoadSave(const ojson& save) {
        for (const auto& module : client_->modulesList)
            if (GameClient::ClientModule* m = module.get()) m->InitInfo(save);
    }
    // The defaults are built anew on each call, so edits made by one test do not reach another.
    void Load(const ojson& document = BaseDocument(), const ojson& save = BaseSave()) {
        LoadData(document);
        LoadSave(save);
    }
    // Whether `action` writes the save file.
    template <class F>
    bool Saves(F&& action) {
        // Deleting the file first is what makes its later existence a proof of writing. The old
        // save is lost, so SavedFile has something to decode after this only if the action wrote.
        std::filesystem::remove(folder_ / "GameCache");
        action();
        return std::filesystem::exists(folder_ / "GameCache");
    }
    // The save file as written.
    ojson SavedFile() const { return GameClient::SaveFile::Decode(folder_ / "GameCache"); }

private:
    // Must stay above folder_, whose initializer can read dir_.path(); members are initialized in
    // the order of declaration. It is also destroyed last, after the world.
    TempDir dir_;
    std::filesystem::path folder_;
    engine::World world_;
    // Borrowed: the component belongs to world_.
    GameClient::Client* client_ = nullptr;
    // A member and not a local of LoadData, so that the database outlives the InitData calls it is
    // passed to.
    GameClient::JsonLiteDB db_;
};

}  // namespace test
