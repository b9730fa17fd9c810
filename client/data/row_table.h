#pragma once
// The rows of one data table held by a module: owned for the whole run, in
// table order, found by their key.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/data/ordered_map.h"
#include "client/data/table_rows.h"

namespace GameClient {

template <class Row>
class RowTable {
public:
    // Replaces the rows by those of `table`: make(rows) builds the current row
    // (a null result drops it), key(row) gives its key. TableDataError (naming
    // `keyColumn`) when a key comes twice; data errors of make pass on.
    template <class Make, class Key>
    void Load(const JsonLiteDB& db, std::string_view table, std::string_view keyColumn, Make make, Key key) {
        rows_.Clear();
        TableRows rows(db, table);
        while (rows.Read()) {
            std::unique_ptr<Row> row = make(rows);
            if (!row) continue;
            const std::int32_t k = key(*row);
            if (rows_.Contains(k)) rows.Fail(keyColumn, std::to_string(k) + " is given twice");
            rows_.Add(k, std::move(row));
        }
    }

    // The row of a key; null when the table lacks it.
    Row* Item(std::int32_t key) const {
        const auto* found = rows_.Find(key);
        return found ? found->get() : nullptr;
    }
    // Every row in table order.
    std::vector<Row*> All() const {
        std::vector<Row*> list;
        list.reserve(rows_.size());
        for (const auto& entry : rows_) list.push_back(entry.second.get());
        return list;
    }
    // Adds a row under `key`; false (the row dropped) when the key is taken.
    bool Add(std::int32_t key, std::unique_ptr<Row> row) { return rows_.Add(key, std::move(row)); }
    std::size_t size() const { return rows_.size(); }
    void Clear() { rows_.Clear(); }

private:
    OrderedMap<std::int32_t, std::unique_ptr<Row>> rows_;
};

}  // namespace GameClient
