#pragma once
// A list of nodes in order. Elements are never null (a null reference is stored as a
// new JNull) and get no name from the array. Also defines JToken::Create.
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "foundation/json/j_collection.h"
#include "foundation/json/j_value.h"

namespace KorviPlugin::Data::Json {

class JArray final : public JCollection {
public:
    JArray() noexcept : JCollection(JType::Array) {}
    // An array of `Create` of each item of a sequence.
    template <class Sequence>
    explicit JArray(const Sequence& sequence) : JCollection(JType::Array) {
        AddRange(sequence);
    }
    JArray(std::initializer_list<JRef<JToken>> items) : JCollection(JType::Array) {
        for (const auto& item : items) Add(item);
    }

    using JToken::operator[];
    // The element at 0 <= index < Count, else JIndexOutOfRangeException.
    JRef<JToken> operator[](std::int32_t index) const override;
    // A name that reads as a decimal int (white space and sign allowed) is a position;
    // any other name fails with "Get[string]".
    JRef<JToken> operator[](std::string_view name) const override;
    void Set(std::int32_t index, JRef<JToken> value) override;
    void Set(std::string_view name, JRef<JToken> value) override;

    // Element 0 / the last element, or null (not a JNone) when the array is empty.
    JRef<JToken> First() const { return children_.empty() ? nullptr : children_.front(); }
    JRef<JToken> Last() const { return children_.empty() ? nullptr : children_.back(); }

    void Add(JRef<JToken> item);
    // Appends `Create` of each item; stops at the first item Create refuses (the items
    // before it stay appended).
    template <class Sequence>
    void AddRange(const Sequence& list) {
        for (const auto& item : list) Add(Create(item));
    }
    // 0 <= index <= Count, else std::out_of_range.
    void Insert(std::int32_t index, JRef<JToken> item);
    // Removes the first element equal to `item` (node equality); true when one was.
    bool Remove(const JRef<JToken>& item);
    // 0 <= index < Count, else std::out_of_range.
    void RemoveAt(std::int32_t index);
    std::int32_t IndexOf(const JRef<JToken>& item) const;
    bool Contains(const JRef<JToken>& item) const { return IndexOf(item) >= 0; }
    // Copies the elements into array[arrayIndex...]; std::out_of_range when too short.
    void CopyTo(std::span<JRef<JToken>> array, std::int32_t arrayIndex) const;
    void Clear() noexcept { children_.clear(); }
    void Reserve(std::size_t count) { children_.reserve(count); }

    JRef<JArray> AsArray() const override;
    JRef<JArray> GetArray() const override;
    using JToken::OptArray;
    JRef<JArray> OptArray(JRef<JArray> def) const override;

    // A deep copy; the source is unchanged.
    JRef<JToken> Copy() const override;
    // Folds `other` in by position: element pairs that are both objects (arrays) merge
    // recursively, other positions take a copy of `other`'s element, positions beyond
    // this array's end are appended. Returns this array.
    JRef<JArray> Merge(const JArray& other);
    void Write(JsonWriter& writer) const override;

    // `func` of each element in order (empty when func is empty).
    template <class T>
    std::vector<T> ToList(const std::function<T(const JRef<JToken>&)>& func) const {
        std::vector<T> list;
        if (!func) return list;
        list.reserve(children_.size());
        for (const auto& child : children_) list.push_back(func(child));
        return list;
    }
    // Count values: `func` of each element, or default values when func is empty.
    template <class T>
    std::vector<T> ToArray(const std::function<T(const JRef<JToken>&)>& func) const {
        std::vector<T> array(children_.size());
        if (!func) return array;
        for (std::size_t i = 0; i < children_.size(); ++i) array[i] = func(children_[i]);
        return array;
    }
    // A new array of `func` of each item (a null result appends a JNull).
    template <class T, class Sequence>
    static JRef<JArray> From(const Sequence& list, const std::function<JRef<JToken>(const T&)>& func) {
        auto array = JNew<JArray>();
        for (const auto& item : list) array->Add(func(item));
        return array;
    }

    // The root of `json` when it is an array, else null. Errors propagate.
    static JRef<JArray> Parse(std::string_view json);
    // The root array, or `def` on any error or another root.
    static JRef<JArray> OptParse(std::string_view json, JRef<JArray> def);
    // The root array, or a new empty array.
    static JRef<JArray> OptParse(std::string_view json);

private:
    friend class JToken;
    void check_index(std::int32_t index) const;
};

namespace detail {

template <class T>
struct IsJRef : std::false_type {};
template <class U>
struct IsJRef<JRef<U>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
concept Sequence = requires(const T& t) {
    std::begin(t);
    std::end(t);
};

[[noreturn]] void throw_cannot_cast(const std::type_info& type);

}  // namespace detail

template <class V>
JRef<JToken> JToken::Create(V&& value) {
    using T = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::monostate>) {
        return JNew<JNull>();
    } else if constexpr (detail::IsJRef<T>::value) {
        if (!value) return JNew<JNull>();
        return JRef<JToken>(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                         std::is_same_v<T, double> || std::is_same_v<T, long> || std::is_same_v<T, long long>) {
        return JRef<JToken>(value);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return JRef<JToken>(std::string(value));
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return JRef<JToken>(static_cast<const char*>(value));
    } else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>) {
        return JRef<JToken>(std::string_view(value));
    } else if constexpr (detail::IsOptional<T>::value) {
        if (!value) return JNew<JNull>();
        return Create(*value);
    } else if constexpr (std::is_same_v<T, JPlainValue>) {
        return std::visit([](const auto& plain) -> JRef<JToken> { return Create(plain); }, value);
    } else if constexpr (detail::Sequence<T>) {
        auto array = JNew<JArray>();
        array->AddRange(value);
        return array;
    } else {
        detail::throw_cannot_cast(typeid(T));
    }
}

}  // namespace KorviPlugin::Data::Json
