#pragma once
// The table store: a parsed data document of named tables, each with its column
// names ("Columes") and rows ("Values"), read row by row through a cursor that
// takes cells by column name.
//
//     {"HeroData": {"Columes": ["Id", "Name"], "Values": [[1, "a"], [2, "b"]]}, ...}
//
// The store keeps the document's own row nodes and converts nothing: callers
// turn cells into values with the node reads (AsInt, AsString, ...). A missing
// table, a missing column and a missing cell read as null, never as a JNone.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/json/json.h"

namespace KorviPlugin::Data::JsonLiteDB {

using Json::JArray;
using Json::JObject;
using Json::JRef;
using Json::JToken;

namespace detail {
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;
}  // namespace detail

class JsonLiteDB {
public:
    class TableReader;

    class Table : public std::enable_shared_from_this<Table> {
    public:
        // Builds the table from one table object of the document. Throws
        // JInvalidTypeException when "Columes" or "Values" is not an array, a
        // column name is not a string or a row is not an array, and
        // std::invalid_argument for a column name given twice.
        explicit Table(const JObject& table);

        TableReader GetReader() const;
        std::int32_t RowsCount() const { return static_cast<std::int32_t>(values.size()); }
        // The column's ordinal, or -1 (names are case-sensitive).
        std::int32_t GetColumeOrdinal(std::string_view columeName) const;
        // The cell, or null when the row or the column is outside its range
        // (a short row has no cells beyond its length).
        JRef<JToken> GetValue(std::int32_t row, std::int32_t colume) const;
        const JToken* FindValue(std::int32_t row, std::int32_t colume) const;
        // The row, or null when outside 0 .. RowsCount - 1.
        JRef<JArray> GetRow(std::int32_t row) const;

    private:
        detail::StringMap<std::int32_t> columes;
        std::vector<JRef<JArray>> values;
    };

    // A cursor over one table's rows, before the first row until the first Read.
    // It shares the table, which stays alive while the reader does.
    class TableReader {
    public:
        explicit TableReader(std::shared_ptr<const Table> table) : table(std::move(table)) {}

        // Advances to the next row: true while that row exists. Every call advances,
        // also past the end.
        bool Read() {
            ++index;
            return index < table->RowsCount();
        }
        // The current row's cell in that column, or null.
        JRef<JToken> operator[](std::string_view columeName) const;
        // The current row as compact JSON text; empty before the first row and
        // past the last.
        std::string ToString() const;

    private:
        std::shared_ptr<const Table> table;
        std::int32_t index = -1;
    };

    JsonLiteDB() = default;

    // Replaces the store's content with the tables of a parsed document. On any
    // error (see Table) the store is left empty and not loaded, and the error
    // reaches the caller.
    void Load(const JObject& json);
    // Parses the text first; a root that is not an object is a JsonException.
    void Load(std::string_view json);
    void Reset();

    // The table of that name; null while not loaded or when there is none.
    std::shared_ptr<const Table> operator[](std::string_view tableName) const;
    bool Inited() const { return inited; }

private:
    detail::StringMap<std::shared_ptr<const Table>> tables;
    bool inited = false;
};

}  // namespace KorviPlugin::Data::JsonLiteDB
