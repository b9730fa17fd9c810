/*
 * Implements the positional operations of a JSON array on the children_ list that the JCollection
 * tree walks also read. Null references become JNull nodes before they are stored, so those walks
 * can dereference elements unchecked. Copying, merging and writing are handed to these shared
 * walks.
 */
#include "foundation/json/j_array.h"

#include <stdexcept>

#include "engine/base/number_text.h"
#include "foundation/json/json_writer.h"

namespace KorviPlugin::Data::Json {

void JArray::check_index(std::int32_t index) const {
    if (index < 0 || index >= Count()) throw JIndexOutOfRangeException(*this, index);
}

JRef<JToken> JArray::operator[](std::int32_t index) const {
    check_index(index);
    return children_[static_cast<std::size_t>(index)];
}

// JCollection::Get passes each path segment here, so "items.2" reaches element 2 of the array
// under "items". A name that is no integer goes to the base class.
JRef<JToken> JArray::operator[](std::string_view name) const {
    const auto index = engine::parse_int32(name);
    if (!index) return JToken::operator[](name);
    return (*this)[*index];
}

void JArray::Set(std::int32_t index, JRef<JToken> value) {
    check_index(index);
    if (!value) value = JNew<JNull>();
    children_[static_cast<std::size_t>(index)] = std::move(value);
}

void JArray::Set(std::string_view name, JRef<JToken> value) {
    const auto index = engine::parse_int32(name);
    if (!index) return JToken::Set(name, std::move(value));
    Set(*index, std::move(value));
}

void JArray::Add(JRef<JToken> item) {
    if (!item) item = JNew<JNull>();
    children_.push_back(std::move(item));
}

void JArray::Insert(std::int32_t index, JRef<JToken> item) {
    // index == Count() is allowed and appends; RemoveAt() refuses it.
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    if (!item) item = JNew<JNull>();
    children_.insert(children_.begin() + index, std::move(item));
}

bool JArray::Remove(const JRef<JToken>& item) {
    const std::int32_t index = IndexOf(item);
    if (index < 0) return false;
    children_.erase(children_.begin() + index);
    return true;
}

void JArray::RemoveAt(std::int32_t index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    children_.erase(children_.begin() + index);
}

std::int32_t JArray::IndexOf(const JRef<JToken>& item) const {
    // A null reference matches nothing, not even a stored JNull.
    if (!item) return -1;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i] == item) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void JArray::CopyTo(std::span<JRef<JToken>> array, std::int32_t arrayIndex) const {
    // The order of the tests matters: with a span of 2 and arrayIndex 3, the unsigned subtraction
    // would wrap to a huge number, so the second test must stop it first.
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
        array.size() - static_cast<std::size_t>(arrayIndex) < children_.size()) {
        throw std::out_of_range("arrayIndex");
    }
    for (std::size_t i = 0; i < children_.size(); ++i) array[static_cast<std::size_t>(arrayIndex) + i] = children_[i];
}

JRef<JArray> JArray::AsArray() const { return JRef<JArray>(const_cast<JArray*>(this)); }
JRef<JArray> JArray::GetArray() const { return AsArray(); }
// The default is ignored because this node already is an array.
JRef<JArray> JArray::OptArray(JRef<JArray>) const { return AsArray(); }

JRef<JToken> JArray::Copy() const { return copy_tree(); }

// Merging [5] into [1,2] gives [5,2]; merging [5,6,7] into it gives [5,6,7].
JRef<JArray> JArray::Merge(const JArray& other) {
    merge_tree(*this, other);
    return AsArray();
}

void JArray::Write(JsonWriter& writer) const { write_tree(writer); }

JRef<JArray> JArray::Parse(std::string_view json) {
    auto root = JToken::Parse(json);
    return root ? root->GetArray() : nullptr;
}

JRef<JArray> JArray::OptParse(std::string_view json, JRef<JArray> def) {
    auto root = JToken::OptParse(json);
    auto array = root ? root->GetArray() : nullptr;
    // Covers both a failed parse and a root that is not an array; a null def is returned as it is.
    return array ? array : def;
}

JRef<JArray> JArray::OptParse(std::string_view json) { return OptParse(json, JNew<JArray>()); }

}  // namespace KorviPlugin::Data::Json
