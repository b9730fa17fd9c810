/*
 * Walks one table of the data document row by row and turns its cells into typed values, throwing
 * TableDataError at the first cell that is missing or does not convert. The typed readers fetch
 * through Cell and convert through Convert, so both kinds of failure end in Fail. The pair and id
 * list readers take the cell as text from NumberText and then split it. Read must have returned
 * true before cells are read.
 */
#include "client/data/table_rows.h"

#include "client/data/string_ext.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace GameClient {

namespace {

// Turns an absent table into an exception here, so that the constructor never hands a null table
// to the reader.
std::shared_ptr<const JsonLiteDB::Table> RequireTable(const JsonLiteDB& db, std::string_view table) {
    auto found = db[table];
    if (!found) throw TableDataError("[Client] The data document has no table \"" + std::string(table) + "\"");
    return found;
}

}  // namespace

// table_ is declared before reader_ and so is already set when the reader is built from it; the
// order of the two fields must stay.
TableRows::TableRows(const JsonLiteDB& db, std::string_view table)
    : table_(RequireTable(db, table)), name_(table), reader_(table_) {}

bool TableRows::Read() {
    // Starts at -1, so the first Read makes it 0. The Read that returns false counts too: after a
    // table of 3 rows, Row gives 3.
    ++row_;
    return reader_.Read();
}

bool TableRows::Has(std::string_view column) const { return static_cast<bool>(reader_[column]); }

const JToken& TableRows::Cell(std::string_view column) const {
    const auto cell = reader_[column];
    if (!cell) Fail(column, "missing");
    // The row node (owned by the table) keeps the cell alive.
    return *cell;
}

void TableRows::Fail(std::string_view column, std::string_view problem) const {
    throw TableDataError("[Client] " + name_ + " row " + std::to_string(row_) + " column \"" + std::string(column) +
                         "\": " + std::string(problem));
}

namespace {

// Rewords a JSON conversion error as a table error; other exceptions pass through. Fail is
// noreturn, so the catch branch needs no return value.
template <class F>
auto Convert(const TableRows& rows, std::string_view column, F read) {
    const JToken& cell = rows.Cell(column);
    try {
        return read(cell);
    } catch (const KorviPlugin::Data::Json::JsonException& e) {
        rows.Fail(column, e.what());
    }
}

}  // namespace

std::int32_t TableRows::Int(std::string_view column) const {
    return Convert(*this, column, [](const JToken& c) { return c.AsInt(); });
}

float TableRows::Float(std::string_view column) const {
    return Convert(*this, column, [](const JToken& c) { return c.AsFloat(); });
}

bool TableRows::Bool(std::string_view column) const {
    return Convert(*this, column, [](const JToken& c) { return c.AsBool(); });
}

std::string TableRows::String(std::string_view column) const {
    return Convert(*this, column, [](const JToken& c) { return c.AsString(); });
}

std::string TableRows::NumberText(std::string_view column) const {
    const JToken& cell = Cell(column);
    // Lets a lone id stored as the number 4101 reach IdList as the text "4101".
    if (cell.IsNumber()) return cell.ToString();
    return String(column);
}

Pair<std::int32_t> TableRows::IntPair(std::string_view column) const {
    Pair<std::int32_t> pair;
    const std::string text = NumberText(column);
    if (!StringExt::TryGet2IntValue(text, pair.a, pair.b)) Fail(column, "\"" + text + "\" is not two integers a|b");
    return pair;
}

Pair<float> TableRows::FloatPair(std::string_view column) const {
    Pair<float> pair;
    const std::string text = NumberText(column);
    if (!StringExt::TryGet2FloatValue(text, pair.a, pair.b)) Fail(column, "\"" + text + "\" is not two numbers a|b");
    return pair;
}

Pair<std::int32_t> TableRows::IntPairOrZero(std::string_view column) const {
    // Only empty text gives zeros; a missing cell still throws inside NumberText.
    if (NumberText(column).empty()) return {};
    return IntPair(column);
}

std::vector<std::int32_t> TableRows::IdList(std::string_view column) const {
    std::vector<std::int32_t> ids;
    const std::string text = NumberText(column);
    if (text.empty()) return ids;
    std::string_view rest = text;
    while (true) {
        const auto bar = rest.find('|');
        // For "4101|4102" the first bar is at 4 and the part is "4101". The rest, "4102", has no
        // bar, so substr takes all of it and the loop ends after that id is added.
        const std::string_view part = rest.substr(0, bar);
        const auto id = engine::parse_int32(part);
        if (!id) Fail(column, "\"" + text + "\" is not a list of ids joined by |");
        ids.push_back(*id);
        if (bar == std::string_view::npos) break;
        rest = rest.substr(bar + 1);
    }
    return ids;
}

void LogMissingRow(std::string_view owner, std::string_view what, std::int32_t id) {
    engine::log::warning("[Client] " + std::string(owner) + ": " + std::string(what) + " " + std::to_string(id) +
                         " is not in its table");
}

}  // namespace GameClient
