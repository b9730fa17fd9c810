// The level rule "a|b" and how each table reads its level-dependent cells.
#include <gtest/gtest.h>

#include "client/data/string_ext.h"
#include "client/data/table_rows.h"
#include "tests/client/support/client_fixture.h"

namespace GameClient {
namespace {

// Checks the pair text a|b first through the StringExt parsers alone, then through whole loads of
// the base document with something changed. Each load case starts from a new fixture and a new
// document, so a failed load leaves nothing behind for the next one. The load either succeeds or
// throws TableDataError, whose text must lead to the exact cell.
TEST(StringExt, TwoNumbersJoinedByABar) {
    struct Case {
        const char* text;
        bool ok;
        int a, b;
    };
    // Parts after the second are ignored, so 7|2|9 gives 7 and 2. After a failure both numbers are
    // 0, even for 3| where the first part could be read.
    for (const Case& c :
         {Case{"100|15", true, 100, 15}, Case{"7|2|9", true, 7, 2}, Case{"-3|4", true, -3, 4}, Case{"7", false, 0, 0},
          Case{"", false, 0, 0}, Case{"a|2", false, 0, 0}, Case{"3|", false, 0, 0}, Case{"1.5|2", false, 0, 0}}) {
        std::int32_t a = 0, b = 0;
        EXPECT_EQ(StringExt::TryGet2IntValue(c.text, a, b), c.ok) << c.text;
        EXPECT_EQ(a, c.a) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
    }
    float x = 0, y = 0;
    ASSERT_TRUE(StringExt::TryGet2FloatValue("2|0.5", x, y));
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_FALSE(StringExt::TryGet2FloatValue("2", x, y));
}

// One cell changed in the base document: does the load accept it, and what does it give?
struct CellCase {
    const char* table;
    // Position in "Values" counted from 0, not the ID of the row.
    std::int32_t row;
    const char* column;
    const char* value;
    bool loads;
};

// Looks the column up by name and writes the value as text at the same position in the row. A name
// that matches no column leaves the document unchanged, so a case has to spell its column as the
// table does.
void SetCell(test::ojson& doc, const CellCase& c) {
    test::ojson& table = doc[c.table];
    const auto& columns = table["Columes"];
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == c.column) table["Values"][static_cast<std::size_t>(c.row)][i] = c.value;
}

TEST(LevelRule, BothNumbersRequiredExceptSkillArgumentsAndHeroExperience) {
    // In a|b the second number is the gain per level: 10|2 gives 10 at level 1 and 14 at level 3.
    // A skill argument of just 10 is therefore the same at every level, while the other cells here
    // must state both parts.
    const CellCase cases[] = {
        {"HeroData", 0, "Life", "100", false},
        {"HeroData", 0, "AttackPower", "10", false},
        {"HeroData", 0, "Exp", "", true},    // empty: no experience
        {"HeroData", 0, "Exp", "5", false},  // not empty: both numbers
        {"HeroData", 0, "Skills", "41x", false},
        {"WeaponData", 0, "Damage", "100", false},
        {"WeaponData", 0, "FireRate", "2", false},
        {"WeaponData", 0, "UpgradePrice", "", false},
        {"SkillData", 0, "Arg1", "10", true},  // one number: b is 0
        {"SkillData", 0, "Arg1", "", true},    // empty: no such argument
        {"SkillData", 0, "Arg1", "ten", false},
        {"SkillData", 0, "UpgradePrice", "100", false},
        {"SkillData", 4, "UpgradePrice", "100", true},  // an enemy skill's price is not read
        {"LevelData", 0, "Coordinate", "3", false},
    };
    for (const CellCase& c : cases) {
        test::ClientFixture fixture;
        test::ojson doc = test::BaseDocument();
        SetCell(doc, c);
        if (c.loads) {
            EXPECT_NO_THROW(fixture.LoadData(doc)) << c.table << "." << c.column << " = '" << c.value << "'";
        } else {
            EXPECT_THROW(fixture.LoadData(doc), TableDataError)
                << c.table << "." << c.column << " = '" << c.value << "'";
        }
    }
}

TEST(LevelRule, DataErrorsNameTableRowAndColumn) {
    test::ClientFixture fixture;
    test::ojson doc = test::BaseDocument();
    // The last value only fills the struct; SetCell does not look at it.
    SetCell(doc, {"WeaponData", 1, "Damage", "100", false});
    // EXPECT_THROW would check only the type, and here the message matters too.
    try {
        fixture.LoadData(doc);
        FAIL() << "loaded";
    } catch (const TableDataError& e) {
        // The row in the message is the position counted from 0, the same 1 that was passed to
        // SetCell.
        EXPECT_STREQ(e.what(), "[Client] WeaponData row 1 column \"Damage\": \"100\" is not two integers a|b");
    }
}

// Each block has its own scope, so one fixture is destroyed before the next is built.
TEST(LevelRule, MissingTableOrColumnOrRepeatedIdIsADataError) {
    {
        test::ClientFixture fixture;
        test::ojson doc = test::BaseDocument();
        doc.erase("HeroData");
        EXPECT_THROW(fixture.LoadData(doc), TableDataError);
    }
    {
        test::ClientFixture fixture;
        test::ojson doc = test::BaseDocument();
        // "Columes" still names the column; only this row is one cell short.
        doc["ItemData"]["Values"][0].erase(doc["ItemData"]["Values"][0].size() - 1);  // no "PriceType" cell
        EXPECT_THROW(fixture.LoadData(doc), TableDataError);
    }
    {
        test::ClientFixture fixture;
        test::ojson doc = test::BaseDocument();
        // The appended copy of row 0 repeats its ID.
        doc["MapData"]["Values"].push_back(doc["MapData"]["Values"][0]);
        EXPECT_THROW(fixture.LoadData(doc), TableDataError);
    }
}

}  // namespace
}  // namespace GameClient
