#pragma once
// Strict reading of one data table, row by row. Every cell a module reads must
// be there and convert (the node reads As...); otherwise a TableDataError names
// the table, the row and the column, and the load of the data document stops.
// The level rule's pairs ("a|b") and the id lists ("4101|4102") are read here too.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/tables/json_lite_db.h"

namespace GameClient {

using JsonLiteDB = KorviPlugin::Data::JsonLiteDB::JsonLiteDB;
using JToken = KorviPlugin::Data::Json::JToken;

// A data error of the static data document.
class TableDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct Pair {
    T a{};
    T b{};

    // Stores both numbers into a record's a and b fields.
    void into(T& a_out, T& b_out) const {
        a_out = a;
        b_out = b;
    }
};

class TableRows {
public:
    // The table of that name; TableDataError when the document lacks it.
    TableRows(const JsonLiteDB& db, std::string_view table);

    // Advances to the next row: true while there is one.
    bool Read();
    // The current row's position from 0.
    std::int32_t Row() const { return row_; }
    const std::string& TableName() const { return name_; }

    // Whether the current row has a cell (any value, null included) in that column.
    bool Has(std::string_view column) const;
    // The cell; TableDataError when the column or the cell is missing.
    const JToken& Cell(std::string_view column) const;

    std::int32_t Int(std::string_view column) const;
    float Float(std::string_view column) const;
    bool Bool(std::string_view column) const;
    std::string String(std::string_view column) const;
    template <class E>
    E Enum(std::string_view column) const {
        return static_cast<E>(Int(column));
    }
    // The text of a cell that holds a number written as text: a string cell as it
    // is, a number cell in its plain text form.
    std::string NumberText(std::string_view column) const;

    // "a|b": both numbers required.
    Pair<std::int32_t> IntPair(std::string_view column) const;
    Pair<float> FloatPair(std::string_view column) const;
    // As IntPair, but an empty cell gives 0 and 0.
    Pair<std::int32_t> IntPairOrZero(std::string_view column) const;
    // Decimal ids joined by "|" ("4101|4102"), one id, or empty.
    std::vector<std::int32_t> IdList(std::string_view column) const;

    // A TableDataError for the current row and that column.
    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

private:
    std::shared_ptr<const JsonLiteDB::Table> table_;
    std::string name_;
    JsonLiteDB::TableReader reader_;
    std::int32_t row_ = -1;
};

// Looks up the rows of a list of ids with `lookup` (id -> Row*, null when
// absent). An id its table lacks is logged as a content defect naming `owner`
// ("HeroData 9001") and left out, so that no consumer meets an empty entry.
void LogMissingRow(std::string_view owner, std::string_view what, std::int32_t id);
template <class Row, class Lookup>
std::vector<Row*> LookUpRows(const std::vector<std::int32_t>& ids, std::string_view owner, std::string_view what,
                             Lookup lookup) {
    std::vector<Row*> rows;
    for (const std::int32_t id : ids) {
        if (Row* row = lookup(id)) {
            rows.push_back(row);
        } else {
            LogMissingRow(owner, what, id);
        }
    }
    return rows;
}

}  // namespace GameClient
