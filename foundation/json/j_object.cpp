#include "foundation/json/j_object.h"

#include <cstring>
#include <functional>

#include "engine/base/number_text.h"
#include "foundation/json/j_array.h"
#include "foundation/json/json_writer.h"

namespace KorviPlugin::Data::Json {

namespace {

// Objects up to this many members are searched linearly; larger ones get a hash index.
constexpr std::size_t kIndexFrom = 12;

std::size_t hash_name(std::string_view name) noexcept { return std::hash<std::string_view>()(name); }

bool same_name(const std::string& key, std::string_view name) noexcept {
    return key.size() == name.size() && std::memcmp(key.data(), name.data(), name.size()) == 0;
}

std::string index_name(std::int32_t index) { return engine::format_decimal(index); }

}  // namespace

std::ptrdiff_t JObject::index_of(std::string_view name) const noexcept {
    if (keys_.size() > kIndexFrom && !slots_) build_index();
    if (!slots_) {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (same_name(keys_[i], name)) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    for (std::size_t slot = hash_name(name) & slot_mask_;; slot = (slot + 1) & slot_mask_) {
        const std::uint32_t entry = slots_[slot];
        if (entry == 0) return -1;
        if (same_name(keys_[entry - 1], name)) return static_cast<std::ptrdiff_t>(entry - 1);
    }
}

void JObject::index_insert(std::size_t position) const noexcept {
    for (std::size_t slot = hash_name(keys_[position]) & slot_mask_;; slot = (slot + 1) & slot_mask_) {
        if (slots_[slot] == 0) {
            slots_[slot] = static_cast<std::uint32_t>(position + 1);
            return;
        }
    }
}

void JObject::build_index() const {
    std::size_t capacity = 32;
    while (capacity < keys_.size() * 2) capacity *= 2;
    slots_ = std::make_unique<std::uint32_t[]>(capacity);
    slot_mask_ = capacity - 1;
    for (std::size_t i = 0; i < keys_.size(); ++i) index_insert(i);
}

void JObject::put(std::string_view name, JRef<JToken>&& value) {
    const std::ptrdiff_t found = index_of(name);
    JToken* node = value.get();
    if (found >= 0) {
        const auto at = static_cast<std::size_t>(found);
        children_[at] = std::move(value);
        // The node takes the object's own name text.
        if (node->Name() != name) node->name_ = keys_.names_[at];
    } else {
        // The node's name text is the key when it already reads so, else both take a new one.
        if (node->Name() != name) node->name_ = detail::NameRef::Make(name);
        keys_.names_.push_back(node->name_);
        children_.push_back(std::move(value));
        if (slots_) {
            if (keys_.size() * 2 <= slot_mask_ + 1) {
                index_insert(keys_.size() - 1);
            } else {
                build_index();
            }
        }
    }
}

bool JObject::repeats_a_name(const std::vector<JRef<JToken>>& values, std::size_t first,
                             std::vector<std::uint32_t>& scratch) {
    const std::size_t count = values.size() - first;
    const auto name_at = [&](std::size_t i) -> const std::string& { return values[first + i]->Name(); };
    if (count <= kIndexFrom) {
        for (std::size_t i = 1; i < count; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (same_name(name_at(j), name_at(i))) return true;
            }
        }
        return false;
    }
    std::size_t capacity = 32;
    while (capacity < count * 2) capacity *= 2;
    scratch.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t slot = hash_name(name_at(i)) & mask;; slot = (slot + 1) & mask) {
            if (scratch[slot] == 0) {
                scratch[slot] = static_cast<std::uint32_t>(i + 1);
                break;
            }
            if (same_name(name_at(scratch[slot] - 1), name_at(i))) return true;
        }
    }
    return false;
}

void JObject::adopt_members(std::vector<JRef<JToken>>& values, std::size_t first, bool repeated) {
    if (repeated) {
        // The name stays alive with the node while it is stored.
        for (std::size_t i = first; i < values.size(); ++i) put(values[i]->Name(), std::move(values[i]));
    } else {
        const std::size_t count = values.size() - first;
        keys_.names_.reserve(count);
        children_.reserve(count);
        for (std::size_t i = first; i < values.size(); ++i) {
            keys_.names_.push_back(values[i]->name_);
            children_.push_back(std::move(values[i]));
        }
    }
    values.resize(first);
}

JToken* JObject::Find(std::string_view name) const noexcept {
    const std::ptrdiff_t found = index_of(name);
    return found < 0 ? nullptr : children_[static_cast<std::size_t>(found)].get();
}

JRef<JToken> JObject::operator[](std::string_view name) const {
    if (JToken* node = Find(name)) return JRef<JToken>(node);
    return JNew<JNone>(std::string(name));
}

JRef<JToken> JObject::operator[](std::int32_t index) const { return (*this)[index_name(index)]; }

void JObject::Set(std::string_view name, JRef<JToken> value) {
    if (!value) value = JNew<JNull>();
    put(name, std::move(value));
}

void JObject::Set(std::int32_t index, JRef<JToken> value) { Set(index_name(index), std::move(value)); }

bool JObject::Remove(std::string_view name) {
    const std::ptrdiff_t found = index_of(name);
    if (found < 0) return false;
    keys_.names_.erase(keys_.names_.begin() + found);
    children_.erase(children_.begin() + found);
    slots_.reset();
    return true;
}

void JObject::Clear() noexcept {
    keys_.names_.clear();
    children_.clear();
    slots_.reset();
    slot_mask_ = 0;
}

JRef<JObject> JObject::AsObject() const { return JRef<JObject>(const_cast<JObject*>(this)); }
JRef<JObject> JObject::GetObject() const { return AsObject(); }
JRef<JObject> JObject::OptObject(JRef<JObject>) const { return AsObject(); }
JRef<JObject> JObject::ToJson() const { return AsObject(); }

JRef<JToken> JObject::Copy() const { return copy_tree(); }

JRef<JObject> JObject::Merge(const JObject& other) {
    merge_tree(*this, other);
    return AsObject();
}

void JObject::Write(JsonWriter& writer) const { write_tree(writer); }

JRef<JObject> JObject::Parse(std::string_view json) {
    auto root = JToken::Parse(json);
    return root ? root->GetObject() : nullptr;
}

JRef<JObject> JObject::OptParse(std::string_view json, JRef<JObject> def) {
    auto root = JToken::OptParse(json);
    auto object = root ? root->GetObject() : nullptr;
    return object ? object : def;
}

JRef<JObject> JObject::OptParse(std::string_view json) { return OptParse(json, JNew<JObject>()); }

}  // namespace KorviPlugin::Data::Json
