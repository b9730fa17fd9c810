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

constexpr const char* kLangs[] = {"en", "zh", "zht"};

// Texts that their callers format with arguments, and how many.
const std::map<std::string, int> kFormatArgs = {{"UI_Failed_WatchAdsToGetDiamonds", 1}};

std::filesystem::path Asset(const std::string& path) { return test::source_dir() / "assets" / path; }

JRef<JObject> ParseFile(const std::filesystem::path& path) { return JObject::Parse(test::read_file(path)); }

JsonLiteDB Load(const JObject& document) {
    JsonLiteDB db;
    db.Load(document);
    return db;
}

JRef<JObject> Document(const std::string& lang) { return ParseFile(Asset("resources/" + lang + "/Data.json")); }

std::string Describe(const std::vector<Fault>& faults) {
    std::string text;
    for (const Fault& fault : faults) text += fault.ToString() + "\n";
    return text;
}

std::vector<std::string> TextKeys() {
    std::ifstream in(test::source_dir() / "tests/content/text_keys.txt");
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) keys.push_back(line);
    }
    return keys;
}

std::vector<content::StringTables> StringTables() {
    std::vector<content::StringTables> tables;
    for (const char* lang : kLangs) {
        tables.push_back({lang, ParseFile(Asset(std::string("resources/") + lang + "/UIPrefabText.json")),
                          ParseFile(Asset(std::string("resources/") + lang + "/ClientScriptText.json"))});
    }
    return tables;
}

bool Names(const std::vector<Fault>& faults, const std::string& table, const std::string& row,
           const std::string& column) {
    for (const Fault& fault : faults) {
        if (fault.table == table && fault.row == row && fault.column == column) return true;
    }
    return false;
}

// ------------------------------------------------------ the shipped files ---

TEST(Content, EveryLanguageDocumentPassesEveryCheck) {
    for (const char* lang : kLangs) {
        const auto document = Document(lang);
        const JsonLiteDB db = Load(*document);
        const auto faults = content::CheckDataDocument(db);
        EXPECT_TRUE(faults.empty()) << lang << ":\n" << Describe(faults);
    }
}

TEST(Content, LanguageCopiesDifferOnlyInTranslatedTexts) {
    const auto en = Document("en");
    const JsonLiteDB reference = Load(*en);
    for (const char* lang : {"zh", "zht"}) {
        const auto document = Document(lang);
        const auto faults = content::CompareLanguages(reference, Load(*document), lang, true);
        EXPECT_TRUE(faults.empty()) << Describe(faults);
    }
}

TEST(Content, EveryTextKeyHasATextInEveryLanguage) {
    const auto keys = TextKeys();
    ASSERT_EQ(keys.size(), 277u);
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
    for (const JRef<JToken>& row : *(*document[table])["Values"]->AsArray()) {
        if ((*row)[0]->ToString() == key) return row->AsArray();
    }
    return nullptr;
}

int ColumnOf(const JObject& document, const std::string& table, const std::string& column) {
    const auto columns = (*document[table])["Columes"]->AsArray();
    for (int i = 0; i < columns->Count(); ++i) {
        if ((*columns)[i]->AsString() == column) return i;
    }
    return -1;
}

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
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << text;
    SetCell(document, table, key, column, JRef<JToken>(text.replace(at, from.size(), to)));
}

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

TEST(Content, BrokenCopyIsReportedByTableRowAndColumn) {
    struct Case {
        const char* fault;
        std::function<void(JObject&)> breaks;
        const char* table;
        const char* row;
        const char* column;
    };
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
        const auto broken = real->Copy()->AsObject();
        c.breaks(*broken);
        const auto faults = content::CheckDataDocument(Load(*broken));
        EXPECT_TRUE(Names(faults, c.table, c.row, c.column))
            << c.fault << ": expected a fault at " << c.table << " row " << c.row << ", column " << c.column
            << "; found:\n"
            << Describe(faults);
    }
}

TEST(Content, BrokenLanguageCopyIsReported) {
    const auto en = Document("en");
    const auto zh = Document("zh");
    SetCell(*zh, "LevelData", "7004", "Diffuse", 3.0);
    SetCell(*zh, "HeroData", "2005", "Name", "Wraith");
    const auto faults = content::CompareLanguages(Load(*en), Load(*zh), "zh", true);
    EXPECT_TRUE(Names(faults, "LevelData", "7004", "Diffuse")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "HeroData", "2005", "Name")) << Describe(faults);
    EXPECT_EQ(faults.size(), 2u) << Describe(faults);
}

TEST(Content, BrokenStringTablesAreReportedByKeyAndLanguage) {
    auto tables = StringTables();
    tables[1].ui->Remove("GameBoard_GameInfo_Top_Coin_Text");                        // zh: missing
    tables[2].code->Set("UI_Failed_WatchAdsToGetDiamonds", JRef<JToken>("看影片"));  // zht: lost {0}
    tables[0].code->Set("UI_MAINBOARD_STARTGAME", JRef<JToken>("Start {0}"));        // en: braces
    tables[0].code->Set("UI_HERODETAIL_ONBUY", JRef<JToken>(""));                    // en: empty
    const auto faults = content::CheckStringTables(TextKeys(), kFormatArgs, tables);
    EXPECT_TRUE(Names(faults, "UIPrefabText", "GameBoard_GameInfo_Top_Coin_Text", "zh")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "ClientScriptText", "UI_Failed_WatchAdsToGetDiamonds", "zht")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "ClientScriptText", "UI_MAINBOARD_STARTGAME", "en")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "ClientScriptText", "UI_HERODETAIL_ONBUY", "en")) << Describe(faults);
}

TEST(Content, BrokenSaveIsReportedByMember) {
    const auto en = Document("en");
    const JsonLiteDB db = Load(*en);
    const auto save = ParseFile(Asset("save/GameCache.json"));
    auto point = (*(*save)["Player"])["SavePoint"]->AsObject();
    (*point)["Fragment"]->AsObject()->Remove("Fragment3");
    (*(*point)["Skills"])["4002"]->AsObject()->Set("Number", JRef<JToken>(0));
    const auto faults = content::CheckDefaultSave(*save, db);
    EXPECT_TRUE(Names(faults, "save", "Player.SavePoint.Fragment", "Fragment4")) << Describe(faults);
    EXPECT_TRUE(Names(faults, "save", "Player.SavePoint.Skills", "Number")) << Describe(faults);
}

}  // namespace
