#pragma once
// A map that keeps its entries in the order they were first added, with a hash
// index for lookups. The data tables list rows in table order and the save file
// lists owned records in the order they were added, so both need it.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameClient {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    // Null when the key is absent.
    V* Find(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return index_.contains(key); }

    // Adds the entry; false (nothing changed) when the key is there already.
    bool Add(const K& key, V value) {
        if (index_.contains(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    // Replaces the value in its place, or adds the entry at the end.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }
    // Removes the entry; later entries keep their order.
    bool Remove(const K& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // The entry at a position in adding order.
    Entry& at(std::size_t position) { return entries_.at(position); }
    const Entry& at(std::size_t position) const { return entries_.at(position); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The values in order (a copy: callers may change the map while walking it).
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace GameClient
