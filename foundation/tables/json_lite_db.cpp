#include "foundation/tables/json_lite_db.h"

namespace KorviPlugin::Data::JsonLiteDB {

JsonLiteDB::Table::Table(const JObject& table) {
    std::int32_t ordinal = 0;
    for (const JRef<JToken>& name : *table["Columes"]->AsArray()) {
        const std::string& text = name->AsString();
        if (!columes.emplace(text, ordinal).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + text);
        }
        ++ordinal;
    }
    const JRef<JArray> rows = table["Values"]->AsArray();
    values.reserve(static_cast<std::size_t>(rows->Count()));
    for (const JRef<JToken>& row : *rows) values.push_back(row->AsArray());
}

JsonLiteDB::TableReader JsonLiteDB::Table::GetReader() const {
    // Tables of a store are shared, and their readers share them; a table made
    // by its caller gets a reader that borrows it.
    std::shared_ptr<const Table> self = weak_from_this().lock();
    return TableReader(self ? std::move(self) : std::shared_ptr<const Table>(std::shared_ptr<const Table>(), this));
}

std::int32_t JsonLiteDB::Table::GetColumeOrdinal(std::string_view columeName) const {
    auto it = columes.find(columeName);
    return it == columes.end() ? -1 : it->second;
}

const JToken* JsonLiteDB::Table::FindValue(std::int32_t row, std::int32_t colume) const {
    if (row < 0 || row >= RowsCount()) return nullptr;
    const JArray& cells = *values[static_cast<std::size_t>(row)];
    if (colume < 0 || colume >= cells.Count()) return nullptr;
    return (cells.begin() + colume)->get();
}

JRef<JToken> JsonLiteDB::Table::GetValue(std::int32_t row, std::int32_t colume) const {
    return JRef<JToken>(const_cast<JToken*>(FindValue(row, colume)));
}

JRef<JArray> JsonLiteDB::Table::GetRow(std::int32_t row) const {
    if (row < 0 || row >= RowsCount()) return nullptr;
    return values[static_cast<std::size_t>(row)];
}

JRef<JToken> JsonLiteDB::TableReader::operator[](std::string_view columeName) const {
    return table->GetValue(index, table->GetColumeOrdinal(columeName));
}

std::string JsonLiteDB::TableReader::ToString() const {
    JRef<JArray> row = table->GetRow(index);
    return row ? row->ToString() : std::string();
}

void JsonLiteDB::Load(const JObject& json) {
    Reset();
    detail::StringMap<std::shared_ptr<const Table>> loaded;
    for (const JRef<JToken>& member : json) {
        loaded.emplace(member->Name(), std::make_shared<const Table>(*member->AsObject()));
    }
    tables = std::move(loaded);
    inited = true;
}

void JsonLiteDB::Load(std::string_view json) {
    JRef<JObject> document = JObject::Parse(json);
    if (!document) {
        Reset();
        throw Json::JsonException("the data document's root is not an object");
    }
    Load(*document);
}

void JsonLiteDB::Reset() {
    tables.clear();
    inited = false;
}

std::shared_ptr<const JsonLiteDB::Table> JsonLiteDB::operator[](std::string_view tableName) const {
    if (!inited) return nullptr;
    auto it = tables.find(tableName);
    return it == tables.end() ? nullptr : it->second;
}

}  // namespace KorviPlugin::Data::JsonLiteDB
