/*
 * Checks the tables that JsonLiteDB builds from a parsed JSON document: a member of the root
 * becomes a table, its Columes array names the columns and its Values array holds the rows. The
 * tests load a document, fetch a table by name, then read cells either directly by row and ordinal
 * or through a reader that Read() moves forward. An absent table, a cell outside the data and a
 * reader that is not on a row give nullptr, while a malformed document throws and leaves no table
 * behind.
 */
#include "foundation/tables/json_lite_db.h"

#include <gtest/gtest.h>

namespace {

using KorviPlugin::Data::Json::JInvalidTypeException;
using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JsonException;
using KorviPlugin::Data::Json::JType;
using KorviPlugin::Data::JsonLiteDB::JsonLiteDB;

// HeroData has three columns but rows of 3, 2 and 4 cells, one of them a JSON null, so short rows,
// null cells and surplus cells can be told apart.
constexpr const char* kDocument = R"({
    "HeroData": {"Columes": ["Id", "Name", "Hp"],
                 "Values": [[1, "Korr", 100], [2, "Mira"], [3, null, 80, "extra"]],
                 "Comment": "extra members are ignored"},
    "Misc": {"Columes": ["Key", "Value"], "Values": []}
})";

// The parsed document is a temporary that is released once Load returns, so tests using this
// helper also rely on the tables keeping the nodes they need.
JsonLiteDB Loaded(const char* text = kDocument) {
    JsonLiteDB db;
    db.Load(*JObject::Parse(text));
    return db;
}

TEST(JsonLiteDB, NoTablesBeforeLoadAndAfterReset) {
    JsonLiteDB db;
    EXPECT_FALSE(db.Inited());
    EXPECT_EQ(db["HeroData"], nullptr);
    db = Loaded();
    EXPECT_TRUE(db.Inited());
    EXPECT_NE(db["HeroData"], nullptr);
    EXPECT_EQ(db["Nope"], nullptr);
    db.Reset();
    EXPECT_FALSE(db.Inited());
    EXPECT_EQ(db["HeroData"], nullptr);
    EXPECT_EQ(db["Misc"], nullptr);
}

TEST(JsonLiteDB, FailedLoadLeavesEveryTableAbsent) {
    struct Case {
        const char* name;
        const char* document;
        bool type_error;  // JInvalidTypeException, else the duplicate-column error
    };
    // In the first two cases table A is well formed and only B fails, so finding A absent
    // afterwards shows that a load is all or nothing.
    const Case cases[] = {
        {"second table lacks Columes", R"({"A": {"Columes": ["x"], "Values": [[1]]}, "B": {"Values": []}})", true},
        {"table is not an object", R"({"A": {"Columes": ["x"], "Values": []}, "B": [1, 2]})", true},
        {"Values is not an array", R"({"A": {"Columes": ["x"], "Values": {}}})", true},
        {"Values missing", R"({"A": {"Columes": ["x"]}})", true},
        {"row is not an array", R"({"A": {"Columes": ["x"], "Values": [[1], 2]}})", true},
        {"column name is not a string", R"({"A": {"Columes": ["x", 7], "Values": []}})", true},
        {"column given twice", R"({"A": {"Columes": ["x", "y", "x"], "Values": []}})", false},
    };
    for (const Case& c : cases) {
        JsonLiteDB db = Loaded();  // a complete earlier load is dropped too
        auto document = JObject::Parse(c.document);
        if (c.type_error) {
            EXPECT_THROW(db.Load(*document), JInvalidTypeException) << c.name;
        } else {
            EXPECT_THROW(db.Load(*document), std::invalid_argument) << c.name;
        }
        EXPECT_FALSE(db.Inited()) << c.name;
        EXPECT_EQ(db["A"], nullptr) << c.name;
        EXPECT_EQ(db["HeroData"], nullptr) << c.name;
    }
}

TEST(JsonLiteDB, TypeErrorNamesTheMissingMember) {
    JsonLiteDB db;
    try {
        db.Load(*JObject::Parse(R"({"B": {"Values": []}})"));
        FAIL() << "no error";
    } catch (const JInvalidTypeException& e) {
        // The message has to name both the conversion that failed and the member it was asked of,
        // so a broken table can be found from the text alone.
        const std::string what = e.what();
        EXPECT_NE(what.find("AsArray"), std::string::npos) << what;
        EXPECT_NE(what.find("Columes"), std::string::npos) << what;
    }
}

TEST(JsonLiteDB, TextRootMustBeAnObject) {
    JsonLiteDB db;
    db.Load(std::string_view(kDocument));
    EXPECT_NE(db["Misc"], nullptr);
    // This text is valid JSON with the wrong root, while the one below is cut off in the middle;
    // both surface as JsonException, and the first also drops the tables loaded above.
    EXPECT_THROW(db.Load(std::string_view("[1, 2]")), JsonException);
    EXPECT_FALSE(db.Inited());
    EXPECT_THROW(db.Load(std::string_view("{\"A\": ")), JsonException);
}

TEST(JsonLiteDB, ReadWalksEveryRowOnce) {
    JsonLiteDB db = Loaded();
    auto heroes = db["HeroData"];
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->RowsCount(), 3);
    auto reader = heroes->GetReader();
    EXPECT_EQ(reader["Id"], nullptr);  // before the first Read
    std::vector<int> ids;
    while (reader.Read()) ids.push_back(reader["Id"]->AsInt());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(reader["Id"], nullptr);  // past the last row
    // Once past the end the reader stays there: further calls return false and do not start over
    // at row 0.
    EXPECT_FALSE(reader.Read());
    EXPECT_FALSE(reader.Read());

    // A table without rows still exists, so the lookup gives a table and only the first Read
    // fails.
    auto misc = db["Misc"]->GetReader();
    EXPECT_EQ(db["Misc"]->RowsCount(), 0);
    EXPECT_FALSE(misc.Read());
}

TEST(JsonLiteDB, CellsByNameAndOrdinal) {
    JsonLiteDB db = Loaded();
    auto heroes = db["HeroData"];
    EXPECT_EQ(heroes->GetColumeOrdinal("Hp"), 2);
    EXPECT_EQ(heroes->GetColumeOrdinal("hp"), -1);  // case-sensitive
    EXPECT_EQ(heroes->GetColumeOrdinal("Columes"), -1);

    auto reader = heroes->GetReader();
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader["Name"]->AsString(), "Korr");
    EXPECT_EQ(reader["name"], nullptr);
    EXPECT_EQ(reader["Missing"], nullptr);

    // Row 1 is [2, "Mira"]: shorter than the column list.
    ASSERT_TRUE(reader.Read());
    // Hp is ordinal 2 and this row ends at ordinal 1, so the gap gives nullptr by name as well as
    // by number.
    EXPECT_EQ(reader["Hp"], nullptr);
    EXPECT_EQ(heroes->GetValue(1, 2), nullptr);
    EXPECT_EQ(heroes->GetValue(1, 1)->AsString(), "Mira");

    // Row 2 is [3, null, 80, "extra"]: a JSON null is a node, the extra cell is reachable by ordinal.
    ASSERT_TRUE(reader.Read());
    ASSERT_NE(reader["Name"], nullptr);
    // A null pointer means no cell, a node of type Null means a cell holding null; callers have to
    // test for both.
    EXPECT_EQ(reader["Name"]->Type(), JType::Null);
    EXPECT_EQ(heroes->GetValue(2, 3)->AsString(), "extra");

    // {0, 3} fails although ordinal 3 exists in row 2: the limit is the length of the row itself,
    // not the number of columns.
    const std::pair<int, int> outside[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 3}};
    for (auto [row, colume] : outside) EXPECT_EQ(heroes->GetValue(row, colume), nullptr) << row << "," << colume;
    EXPECT_EQ(heroes->GetRow(3), nullptr);
    EXPECT_EQ(heroes->GetRow(0)->Count(), 3);
}

TEST(JsonLiteDB, CellsAreTheDocumentsOwnNodes) {
    auto document = JObject::Parse(kDocument);
    JsonLiteDB db;
    db.Load(*document);
    auto row = document->Get("HeroData.Values.0");
    // Compared by address, because equal contents would not rule out a copy.
    EXPECT_EQ(db["HeroData"]->GetRow(0).get(), row.get());
}

TEST(JsonLiteDB, ReaderPrintsItsRow) {
    JsonLiteDB db = Loaded();
    auto reader = db["HeroData"]->GetReader();
    EXPECT_EQ(reader.ToString(), "");
    reader.Read();
    EXPECT_EQ(reader.ToString(), "[1,\"Korr\",100]");
}

TEST(JsonLiteDB, ReaderKeepsItsTableAcrossReset) {
    JsonLiteDB db = Loaded();
    auto reader = db["HeroData"]->GetReader();
    db.Reset();
    // Reset only makes the database let go of its tables; the reader holds on to its own, so even
    // a first Read after the Reset works.
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader["Id"]->AsInt(), 1);
}

}  // namespace
