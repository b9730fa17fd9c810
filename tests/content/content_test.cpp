/*
 * Checks the shipped JSON content by passing it to the content checkers and expecting no faults,
 * then proves that the checkers notice damage by breaking copies in memory and looking for a fault
 * at the expected place. A document goes from file to JObject to JsonLiteDB, and a checker answers
 * with a list of Fault records that Describe turns into the failure message. Damage is done to the
 * parsed JSON before it is loaded or checked, and it is not written back to the assets folder.
 * Tests parse their own documents, so an edit in one cannot reach another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "tests/content/content_check.h"
#include "tests/support/test_paths.h"

namespace {

using content::Fault;
using KorviPlugin::Data::Json::JArray;
using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JRef;
using KorviPlugin::Data::Json::JToken;
using KorviPlugin::Data::JsonLiteDB::JsonLiteDB;

// The order matters: StringTables() returns its entries in this order, and the broken string table
// test relies on index 0 being English, 1 zh and 2 zht.
constexpr const char* kLangs[] = {"en", "zh", "zht"};

// Texts that their callers format with arguments, and how many.
const std::map<std::string, int> kFormatArgs = {{"UI_Failed_WatchAdsToGetDiamonds", 1}};

// Resolves against the source tree rather than the build folder, so the tests read the content as
// it is checked in.
std::filesystem::path Asset(const std::string& path) { return test::source_dir() / "assets" / path; }

// Reads and parses again on each call, so a caller owns its result and may edit it freely.
JRef<JObject> ParseFile(const std::filesystem::path& path) { return JObject::Parse(test::read_file(path)); }

// Callers make their edits to the document first and load it afterwards, so that the checks see
// the damaged rows.
JsonLiteDB Load(const JObject& document) {
    JsonLiteDB db;
    db.Load(document);
    return db;
}

JRef<JObject> Document(const std::string& lang) { return ParseFile(Asset("resources/" + lang + "/Data.json")); }

// Puts one fault on each line; an empty list gives an empty string.
std::string Describe(const std::vector<Fault>& faults) {
    std::string text;
    for (const Fault& fault : faults) text += fault.ToString() + "\n";
    return text;
}

// Reads one key per line and skips empty lines. A file that cannot be opened gives an empty list
// rather than an error, so a caller that needs the keys has to check the count.
std::vector<std::string> TextKeys() {
    std::ifstream in(test::source_dir() / "tests/content/text_keys.txt");
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) keys.push_back(line);
    }
    return keys;
}

// Pairs the two text files of each language in the order of kLangs. The tables are parsed anew on
// each call, which lets a test remove or replace texts in the result.
std::vector<content::StringTables> StringTables() {
    std::vector<content::StringTables> tables;
    for (const char* lang : kLangs) {
        tables.push_back({lang, ParseFile(Asset(std::string("resources/") + lang + "/UIPrefabText.json")),
                          ParseFile(Asset(std::string("resources/") + lang + "/ClientScriptText.json"))});
    }
    return tables;
}

// True when at least one fault sits at exactly this table, row and column. The message is not
// compared and further faults do not matter, so a test that wants an exact result must also check
// the size of the list.
bool Names(const std::vector<Fault>& faults, const std::string& table, const std::string& row,
           const std::string& column) {
    for (const Fault& fault : faults) {
        if (fault.table == table && fault.row == row && fault.column == column) return true;
    }
    return false;
}

// ------------------------------------------------------ the shipped files ---

TEST(Content, EveryLanguageDocumentPassesEveryCheck) {
    // A failed expectation does not end the loop, so one run reports the faults of all three
    // languages.
    for (const char* lang : kLangs) {
        const auto document = Document(lang);
        const JsonLiteDB db = Load(*document);
        const auto faults = content::CheckDataDocument(db);
        EXPECT_TRUE(faults.empty()) << lang << ":\n" << Describe(faults);
    }
}

TEST(Content, LanguageCopiesDifferOnlyInTranslatedTexts) {
    const auto en = Document("en");
    // English is the reference, so a cell that differs is reported against the other language and
    // not against this document.
    const JsonLiteDB reference = Load(*en);
    for (const char* lang : {"zh", "zht"}) {
        const auto document = Document(lang);
        const auto faults = content::CompareLanguages(reference, Load(*document), lang, true);
        EXPECT_TRUE(faults.empty()) << Describe(faults);
    }
}

TEST(Content, EveryTextKeyHasATextInEveryLanguage) {
    const auto keys = TextKeys();
    // Pins the length of the key list. An unreadable list would be empty and leave no key to
    // check, so the test would prove nothing; adding or removing a key means changing this number
    // too.
    ASSERT_EQ(keys.size(), 292u);
    const auto faults = content::CheckStringTables(keys, kFormatArgs, StringTables());
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST(Content, DefaultSaveHoldsTheStartingState) {
    const auto en = Document("en");
    const auto save = ParseFile(Asset("save/GameCache.json"));
    const auto faults = content::CheckDefaultSave(*save, Load(*en));
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST(Content, ClientConfigHasTheBuildSwitches) {
    const auto config = ParseFile(Asset("config/ClientConfig.json"));
    EXPECT_TRUE((*config)["Version"]->IsString());
    EXPECT_TRUE((*config)["VersionCode"]->IsNumber());
    for (const char* flag : {"TVMode", "Log", "ShowFPS"}) EXPECT_TRUE((*config)[flag]->IsBool()) << flag;
}

TEST(Content, ReadmeListsEverySceneTheRowsName) {
    const auto en = Document("en");
    const auto faults = content::CheckScenesListed(Load(*en), test::read_file(Asset("README.md")));
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

// ------------------------------------------------------ broken copies ---

// The row of `table` whose first cell (the key) reads `key`.
JRef<JArray> RowOf(const JObject& document, const std::string& table, const std::string& key) {
    // Comparing as text lets one helper find number keys such as 7003 and text keys such as
    // "General.MultiKillInterval". The first match wins, and the returned array is the row inside
    // the document, so setting a cell in it changes the document.
    for (const JRef<JToken>& row : *(*document[table])["Values"]->AsArray()) {
        if ((*row)[0]->ToString() == key) return row->AsArray();
    }
    return nullptr;
}

// Rows hold bare values without names, so a column's position in the header list is also the index
// of its cell in a row. "Columes" is the spelling the documents use. An unknown column gives -1,
// which must not be used as an index.
int ColumnOf(const JObject& document, const std::string& table, const std::string& column) {
    const auto columns = (*document[table])["Columes"]->AsArray();
    for (int i = 0; i < columns->Count(); ++i) {
        if ((*columns)[i]->AsString() == column) return i;
    }
    return -1;
}

// Replaces the cell whatever its type was, so a case can put a text where a number belongs.
// Changing the key column renames the row, and later lookups by the old key no longer find it. The
// assertions return from this helper only, not from the test that called it.
void SetCell(JObject& document, const std::string& table, const std::string& key, const std::string& column,
             JRef<JToken> value) {
    const auto row = RowOf(document, table, key);
    ASSERT_NE(row, nullptr) << table << " " << key;
    const int ordinal = ColumnOf(document, table, column);
    ASSERT_GE(ordinal, 0) << column;
    row->Set(ordinal, std::move(value));
}

// Replaces the first occurrence of `from` inside a text cell.
void EditText(JObject& document, const std::string& table, const std::string& key, const std::string& column,
              const std::string& from, const std::string& to) {
    const auto row = RowOf(document, table, key);
    ASSERT_NE(row, nullptr) << table << " " << key;
    std::string text = (*row)[ColumnOf(document, table, column)]->AsString();
    // The searched text must still be in the shipped cell. Without this stop the copy would stay
    // intact, and the case would fail as if the checker had overlooked a fault.
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << text;
    SetCell(document, table, key, column, JRef<JToken>(text.replace(at, from.size(), to)));
}

// Removes the first row with this key and returns at once, because the removal shifts the rows
// behind it and changes the count. Reaching the end of the loop means that the key was not there,
// which fails the test.
void RemoveRow(JObject& document, const std::string& table, const std::string& key) {
    const auto rows = (*document[table])["Values"]->AsArray();
    for (int i = 0; i < rows->Count(); ++i) {
        if ((*(*rows)[i])[0]->ToString() == key) {
            rows->RemoveAt(i);
            return;
        }
    }
    FAIL() << "no row " << key << " in " << table;
}

// A hero perceives, auto-aims at and (under the AI) fights only enemies within
// its lock range: a monster standing between the lock range and the gun's reach
// would shoot the hero unanswered. Every main hero locks at least as far as the
// longest hero gun shoots at the shop's last upgrade level.
TEST(Content, EveryMainHeroLocksAsFarAsTheLongestGunShoots) {
    constexpr int kLastWeaponLevel = 30;  // the shop upgrades weapons up to this level
    constexpr double kDefaultLockRange = 5;  // a template without the field keeps the component's default
    const auto en = Document("en");
    // A lambda that returns a value cannot use ASSERT, which returns nothing, so a missing column
    // is only recorded here and comes back as -1. The loops below test the index for that reason
    // before they read a cell.
    auto column = [&](const char* table, const char* name) {
        const int at = ColumnOf(*en, table, name);
        EXPECT_GE(at, 0) << table << " " << name;
        return at;
    };
    double reach = 0;
    std::string longest;
    const int range = column("WeaponData", "ShootRange");
    const auto weapons = (*(*en)["WeaponData"])["Values"];
    for (int i = 0; range >= 0 && i < weapons->Count(); ++i) {
        const auto row = (*weapons)[i];
        const std::string pair = (*row)[range]->AsString();  // "base|per level"
        const auto bar = pair.find('|');
        ASSERT_NE(bar, std::string::npos) << pair;
        // The base counts for level 1, so level 30 adds 29 steps: "5|0.1" would give 5 + 0.1 * 29
        // = 7.9.
        const double at_last =
            std::stod(pair.substr(0, bar)) + std::stod(pair.substr(bar + 1)) * (kLastWeaponLevel - 1);
        // The strict comparison keeps the first weapon when two reach equally far; its id is used
        // only in the failure message.
        if (at_last > reach) {
            reach = at_last;
            longest = (*row)[0]->ToString();
        }
    }
    // With no usable weapon row the reach would stay 0, and the comparison below would pass for
    // nearly any hero.
    ASSERT_GT(reach, 0);

    int heroes = 0;
    const int type = column("HeroData", "Type"), prefab = column("HeroData", "Prefab");
    const auto rows = (*(*en)["HeroData"])["Values"];
    for (int i = 0; type >= 0 && prefab >= 0 && i < rows->Count(); ++i) {
        const auto row = (*rows)[i];
        if ((*row)[type]->AsInt() != 1) continue;  // main heroes only
        ++heroes;
        const std::string name = "Hero/" + (*row)[prefab]->AsString();
        const auto components = (*ParseFile(Asset("resources/" + name + ".template.json")))["components"];
        // Stays at -1 when the template has no CharacterAttack component. As the reach is above 0,
        // such a hero fails instead of passing with the default.
        double lock = -1;
        for (int c = 0; c < components->Count(); ++c) {
            const auto component = (*components)[c];
            if ((*component)["type"]->AsString() != "CharacterAttack") continue;
            const auto field = (*component)["EnemyLockRange"];
            // A missing field and one that is not a number both count as the default of 5.
            lock = field && field->IsNumber() ? field->AsDouble() : kDefaultLockRange;
        }
        EXPECT_GE(lock, reach) << name << " locks at " << lock << " m, weapon " << longest << " shoots " << reach
                               << " m";
    }
    // Guards against a pass in which no row had the main hero type and nothing was compared.
    EXPECT_GT(heroes, 0);
}

TEST(Content, BrokenCopyIsReportedByTableRowAndColumn) {
    // The text in `fault` only labels a failure. The table, row and column say where the checker
    // must report, which need not be where the edit was made: removing ItemData row 3001 is
    // reported at WeaponData row 3001, and removing SurvivalData row 9010 at row 9009.
    struct Case {
        const char* fault;
        std::function<void(JObject&)> breaks;
        const char* table;
        const char* row;
        const char* column;
    };
    // The edits name rows and text fragments of the shipped English document, so a content change
    // that drops one of them needs a new target here. In the repeated id case, map 1003 is renamed
    // to 1002, so the fault is expected under 1002, the key that now occurs twice.
    const Case cases[] = {
        {"next level that does not exist", [](JObject& d) { SetCell(d, "LevelData", "7003", "NextLevel", 7999); },
         "LevelData", "7003", "NextLevel"},
        {"chain that runs in a circle", [](JObject& d) { SetCell(d, "LevelData", "7020", "NextLevel", 7011); },
         "LevelData", "7020", "NextLevel"},
        {"level whose map is missing", [](JObject& d) { SetCell(d, "LevelData", "7012", "MapID", 1009); }, "LevelData",
         "7012", "MapID"},
        {"hero skill that does not exist", [](JObject& d) { SetCell(d, "HeroData", "2101", "Skills", "4121|4999"); },
         "HeroData", "2101", "Skills"},
        {"hero weapon that does not exist", [](JObject& d) { SetCell(d, "HeroData", "8002", "Weapon", "3999"); },
         "HeroData", "8002", "Weapon"},
        {"elite skill that does not exist", [](JObject& d) { SetCell(d, "EliteData", "104", "Skill", "9999"); },
         "EliteData", "104", "Skill"},
        {"main hero as a monster of a layout",
         [](JObject& d) { EditText(d, "LevelData", "7005", "Data", "\"ID\":2001", "\"ID\":8002"); }, "LevelData",
         "7005", "Data"},
        {"monster without an elite kind",
         [](JObject& d) { EditText(d, "LevelData", "7002", "Data", ",\"Type\":101", ""); }, "LevelData", "7002",
         "Data"},
        {"boss in a reinforcement wave",
         [](JObject& d) {
             // Inserts an entry for 2101 in front of the first 2002 entry. The replacement ends
             // with the very text it replaced, so the rest of that entry still follows and the
             // layout stays valid JSON.
             EditText(d, "LevelData", "7010", "Data", "{\"ID\":2002",
                      "{\"ID\":2101,\"Level\":9,\"Count\":1,\"Type\":102},{\"ID\":2002");
         },
         "LevelData", "7010", "Data"},
        {"drop of an item that does not exist",
         [](JObject& d) { EditText(d, "LevelData", "7010", "DropItems", "\"ID\":100,", "\"ID\":555,"); }, "LevelData",
         "7010", "DropItems"},
        {"survival stages with a gap", [](JObject& d) { RemoveRow(d, "SurvivalData", "9010"); }, "SurvivalData", "9009",
         "ID"},
        {"weapon without its item row", [](JObject& d) { RemoveRow(d, "ItemData", "3001"); }, "WeaponData", "3001",
         "ID"},
        {"sub-weapon whose item row is of another kind", [](JObject& d) { SetCell(d, "ItemData", "4006", "Type", 4); },
         "SkillData", "4006", "ID"},
        {"pair with one number", [](JObject& d) { SetCell(d, "WeaponData", "3004", "Damage", "160"); }, "WeaponData",
         "3004", "Damage"},
        {"integer cell holding a text", [](JObject& d) { SetCell(d, "HeroData", "2003", "Type", "3"); }, "HeroData",
         "2003", "Type"},
        {"repeated id", [](JObject& d) { SetCell(d, "MapData", "1003", "ID", 1002); }, "MapData", "1002", "ID"},
        {"bundle award of an unknown item", [](JObject& d) { SetCell(d, "Spree", "2", "Award2", "4999|10"); }, "Spree",
         "2", "Award2"},
        {"missing combo tier", [](JObject& d) { RemoveRow(d, "Dribble", "30"); }, "Dribble", "30", "BatterCount"},
        {"missing tuning row", [](JObject& d) { RemoveRow(d, "Misc", "General.MultiKillInterval"); }, "Misc",
         "General.MultiKillInterval", "Value"},
        {"music that does not exist", [](JObject& d) { SetCell(d, "MapData", "1002", "BGMusic", "Music_Game9"); },
         "MapData", "1002", "BGMusic"},
    };
    const auto real = Document("en");
    for (const Case& c : cases) {
        // Every case damages its own copy. Edits to a shared document would pile up, and a fault
        // left by an earlier case could satisfy a later one.
        const auto broken = real->Copy()->AsObject();
        c.breaks(*broken);
        const auto faults = content::CheckDataDocument(Load(*broken));
        // One edit may cause more than one fault, so only the expected one is required and the
        // size of the list is left open.
        EXPECT_TRUE(Names(faults, c.table, c.row, c.column))
            << c.fault << ": expected a fault at " << c.table << " row " << c.row << ", column " << c.column
            << "; found:\n"
            << Describe(faults);
    }
}

TEST(Content, BrokenLanguageCopyIsReported) {
    const auto en = Document("en");
    const auto zh = Document("zh");
    // A number is no translated text, so it has to equal the English value.
    SetCell(*zh, "LevelData", "7004", "Diffuse", 3.0);
    SetCell(*zh, "HeroData", "2005", "Name", "Wraith");
    const auto faults = content::CompareLanguages(Load(*en), Load(*zh), "zh", true);
    EXPECT_TRUE(Names(faults, "LevelData", "7004", "Diffuse")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "HeroData", "2005", "Name")) << Describe(faults);
    // Two edits must give exactly two faults, which also shows that the untouched cells raise no
    // false report.
    EXPECT_EQ(faults.size(), 2u) << Describe(faults);
}

TEST(Content, BrokenStringTablesAreReportedByKeyAndLanguage) {
    auto tables = StringTables();
    tables[1].ui->Remove("GameBoard_GameInfo_Top_Coin_Text");                        // zh: missing
    // This key is listed in kFormatArgs with one argument, so its text must contain {0}.
    tables[2].code->Set("UI_Failed_WatchAdsToGetDiamonds", JRef<JToken>("看影片"));  // zht: lost {0}
    // This key is not in kFormatArgs, so its callers pass no arguments and a placeholder in the
    // text is a fault.
    tables[0].code->Set("UI_MAINBOARD_STARTGAME", JRef<JToken>("Start {0}"));        // en: braces
    tables[0].code->Set("UI_HERODETAIL_ONBUY", JRef<JToken>(""));                    // en: empty
    tables[0].code->Set("GAMES_GAMESURVIVALMODE_START_1", JRef<JToken>(" "));        // en: blank
    const auto faults = content::CheckStringTables(TextKeys(), kFormatArgs, tables);
    // For string tables the fault's row holds the text key and its column holds the language.
    EXPECT_TRUE(Names(faults, "UIPrefabText", "GameBoard_GameInfo_Top_Coin_Text", "zh")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "ClientScriptText", "UI_Failed_WatchAdsToGetDiamonds", "zht")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "ClientScriptText", "UI_MAINBOARD_STARTGAME", "en")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "ClientScriptText", "UI_HERODETAIL_ONBUY", "en")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "ClientScriptText", "GAMES_GAMESURVIVALMODE_START_1", "en")) << Describe(faults);
}

TEST(Content, BrokenSaveIsReportedByMember) {
    const auto en = Document("en");
    const JsonLiteDB db = Load(*en);
    const auto save = ParseFile(Asset("save/GameCache.json"));
    // This is a handle to the object inside the save, so the two edits below change what
    // CheckDefaultSave receives.
    auto point = (*(*save)["Player"])["SavePoint"]->AsObject();
    (*point)["Fragment"]->AsObject()->Remove("Fragment3");
    (*(*point)["Skills"])["4002"]->AsObject()->Set("Number", JRef<JToken>(0));
    const auto faults = content::CheckDefaultSave(*save, db);
    // For the save, the row is the path of the object and the column is the member. Taking out
    // Fragment3 is reported under Fragment4, so the expectation names that member and not the
    // removed one.
    EXPECT_TRUE(Names(faults, "save", "Player.SavePoint.Fragment", "Fragment4")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "save", "Player.SavePoint.Skills", "Number")) << Describe(faults);
}

}  // namespace

// ------------------------------------------------- names the data uses ---

// Templates that rows name before the content that builds them has landed.
std::set<std::string> PendingTemplates() {
    // A file that cannot be opened gives an empty set, which means that no template is excused.
    std::ifstream in(test::source_dir() / "tests/content/pending_templates.txt");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        // Lines that start with '#' are notes. Other lines are taken whole, so stray spaces would
        // become part of the name and keep it from matching.
        if (!line.empty() && line[0] != '#') names.insert(line);
    }
    return names;
}

TEST(Content, EverySpriteTemplateSceneAndSoundTheDataNamesExists) {
    const content::AssetNames assets = content::ReadAssetNames(test::source_dir() / "assets");
    // Stops here when a set of names came back empty, instead of listing a fault for row after row
    // in each language.
    ASSERT_FALSE(assets.sprites.empty());
    ASSERT_FALSE(assets.scenes.empty());
    ASSERT_FALSE(assets.sounds.empty());
    for (const char* lang : kLangs) {
        const auto document = Document(lang);
        // The same pending list goes with each language, and a listed template that no row names
        // is itself a fault. Each language's document must therefore name all the pending
        // templates.
        const auto faults = content::CheckNamedAssets(Load(*document), assets, PendingTemplates());
        EXPECT_TRUE(faults.empty()) << lang << ":\n" << Describe(faults);
    }
}

// A small document whose rows name one missing thing each, over a small assets folder.
TEST(Content, NamedAssetChecksFindEachMissingName) {
    test::TempDir assets;
    // The sprites left out are the ones expected to be reported below. For example, Icon_Hero_{id}
    // lists only 8001, so hero 8009 has no icon, and the only skill icon is for 4001, so skill
    // 5003 has none.
    test::write_file(assets / "ui/atlas_sprites.json", R"({"atlases": [
        {"name": "Atlas_Game", "sprites": [{"name": "Icon_Hero_{id}", "ids": [8001]}, {"name": "Icon_Hero_Store_{id}", "ids": [8001]},
            {"name": "Icon_Skill_4001"}, {"name": "Icon_ShopBoard_MainWeapon_3001"}, {"name": "Icon_ShopBoard_MainWeaponSelect_3001"}]},
        {"name": "Atlas_Menu", "sprites": [{"name": "Icon_MainWeapon_Fragment{id}", "ids": [1]}, {"name": "Icon_IAP_1"},
            {"name": "Icon_Diamond_{id}", "ids": [1, 2, 3, 4]}, {"name": "Icon_ShopBoard_Coin"}, {"name": "Icon_ShopBoard_Diamod"},
            {"name": "Icon_PayDiamond_Coin_4"}, {"name": "Icon_PayDiamond_Demain_3"},
            {"name": "Icon_SurpriseBox_{id}", "ids": [1, 2, 3]}]}]})");
    // The files are empty or hold an empty object, as the names come from their paths.
    test::write_file(assets / "resources/Hero/Ranger.template.json", "{}");
    test::write_file(assets / "resources/en/skill/Grenade.template.json", "{}");
    test::write_file(assets / "resources/Weapon/AK47.template.json", "{}");
    test::write_file(assets / "resources/DropBox.template.json", "{}");
    test::write_file(assets / "resources/Music_Game1.ogg", "");
    test::write_file(assets / "scenes/Level1001.scene.json", "{}");
    const content::AssetNames names = content::ReadAssetNames(assets.path());
    // The template lies under resources/en, but its name leaves out the language folder, as rows
    // name it the same way in each language.
    EXPECT_EQ(names.templates.count("skill/Grenade"), 1u);
    // A sprite entry with {id} stands for one sprite per listed id, so the ids 1 to 4 must include
    // Icon_Diamond_4.
    EXPECT_EQ(names.sprites.at("Atlas_Menu").count("Icon_Diamond_4"), 1u);

    // The layout is spliced into a JSON string cell below, so its quotes carry backslashes. The
    // raw literal keeps them, and the parser turns each \" back into a plain quote.
    const std::string boss_layout =
        R"({\"RoadLine\":\"1\",\"SpawnData\":[{\"Waves\":[{\"Monsters\":[{\"ID\":2101,\"Level\":1,\"Count\":1,\"Type\":102}]}]}]})";
    // Valid and missing names stand side by side: level 7001 names the scene written above, while
    // level 7002 names Level1009, which does not exist. That shows that a check picks out the bad
    // row and leaves the good one alone.
    const auto document = JObject::Parse(std::string(R"({
        "HeroData": {"Columes": ["ID", "Type", "Prefab"], "Values": [[8001, 1, "Ranger"], [8009, 1, "Ranger"], [2101, 3, "Colossus"]]},
        "SkillData": {"Columes": ["ID", "Type", "Prefab", "Display", "UnLockEffect"],
                      "Values": [[4001, 0, "Grenade", "", ""], [5003, 1, "Grenade", "", ""]]},
        "WeaponData": {"Columes": ["ID", "Prefab", "UnLockEffect", "Stars"], "Values": [[3001, "AK47", "", 1], [3002, "AK47", "", 5]]},
        "ItemData": {"Columes": ["ID", "Type", "Prefab"], "Values": [[3001, 4, "DropBox"], [205, 11, "DropBox"]]},
        "IAP": {"Columes": ["ID", "Icon"], "Values": [[1, "Icon_IAP_1"], [2, "Icon_IAP_2"]]},
        "Cash": {"Columes": ["ID", "Icon"], "Values": [[1, "Icon_Cash_1"]]},
        "LevelData": {"Columes": ["ID", "Scene", "Data"], "Values": [[7001, "Level1001", ")") +
                                         boss_layout +
                                         R"("], [7002, "Level1009", "{}"]]},
        "MapData": {"Columes": ["ID", "BGMusic"], "Values": [[1001, "Music_Game1"], [1002, "Music_Gone"]]}})");
    const JsonLiteDB db = Load(*document);
    // Enemy/Colossus has no file, but hero 2101 names it, so the pending list excuses it. No row
    // names Weapon/Old, so listing that one is the fault.
    const auto faults = content::CheckNamedAssets(db, names, {"Enemy/Colossus", "Weapon/Old"});
    // The message is compared as well, because the place alone is not unique: hero 8009 lacks two
    // sprites, and both faults sit at its ID column.
    const struct {
        const char* table;
        const char* row;
        const char* column;
        const char* message;
    } expected[] = {
        {"HeroData", "8009", "ID", "no sprite Icon_Hero_8009 in Atlas_Game"},
        {"HeroData", "8009", "ID", "no sprite Icon_Hero_Store_8009 in Atlas_Game"},
        {"HeroData", "2101", "ID", "no sprite Icon_Boss_2101 in Atlas_Game"},
        {"HeroData", "2101", "ID", "no sprite Label_BossShowBoard_2101 in Atlas_Menu"},
        {"SkillData", "5003", "ID", "no sprite Icon_Skill_5003 in Atlas_Game"},
        {"WeaponData", "3002", "ID", "no sprite Icon_ShopBoard_MainWeapon_3002 in Atlas_Game"},
        {"WeaponData", "3002", "ID", "no sprite Icon_ShopBoard_MainWeaponSelect_3002 in Atlas_Game"},
        {"WeaponData", "3002", "Stars", "no sprite Icon_MainWeapon_Fragment5 in Atlas_Menu"},
        {"ItemData", "205", "Type", "no sprite Icon_MainWeapon_Fragment5 in Atlas_Menu"},
        {"IAP", "2", "Icon", "no sprite Icon_IAP_2 in Atlas_Menu"},
        {"Cash", "1", "Icon", "no sprite Icon_Cash_1 in Atlas_Menu"},
        {"LevelData", "7002", "Scene", "no scene Level1009"},
        {"MapData", "1002", "BGMusic", "no sound Music_Gone"},
        {"pending templates", "Weapon/Old", "-", "no row names template Weapon/Old"},
    };
    for (const auto& e : expected) {
        bool found = false;
        for (const Fault& f : faults)
            found = found || (f.table == e.table && f.row == e.row && f.column == e.column && f.message == e.message);
        EXPECT_TRUE(found) << e.table << " " << e.row << " " << e.message << "\n" << Describe(faults);
    }
    // The expected entries all differ, so once each has been found, equal sizes mean that nothing
    // else was reported.
    EXPECT_EQ(faults.size(), std::size(expected)) << Describe(faults);

    // A pending template that exists must leave the list.
    const auto stale = content::CheckNamedAssets(db, names, {"Enemy/Colossus", "Hero/Ranger"});
    // The missing sprites, scene and sound are still reported in this second run, so only the
    // presence of the new fault is checked.
    EXPECT_TRUE(Names(stale, "pending templates", "Hero/Ranger", "-")) << Describe(stale);
}
