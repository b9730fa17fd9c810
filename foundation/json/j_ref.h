#pragma once
// Shared references to JSON nodes. Nodes are reference objects: a node may be held by
// several containers and callers at once and is freed when the last reference goes.
// The count is intrusive and not atomic: a document belongs to one thread at a time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace KorviPlugin::Data::Json {

class JToken;
class JValue;
class JCollection;

namespace detail {
inline void add_ref(const JToken* node) noexcept;
inline void release(const JToken* node) noexcept;
JToken* make_string_node(std::string&& value);
JToken* make_null_node();
JToken* make_value_node(bool value);
JToken* make_value_node(std::int32_t value);
JToken* make_value_node(std::int64_t value);
JToken* make_value_node(float value);
JToken* make_value_node(double value);
bool equals(const JToken& a, const JToken& b);
}  // namespace detail

// A counted reference to a node of class T (or a class derived from it); may be null.
// JRef<JToken> and JRef<JValue> convert implicitly from plain values, which makes a new
// value node: JInt from int, JLong from a 64-bit int, JFloat, JDouble, JBool, JString
// (JRef<JToken> also takes optionals: an empty one gives a JNull).
// `==` compares the nodes (Equals) when both are set; see JToken::Equals.
template <class T>
class JRef {
    template <class U>
    static constexpr bool kTakesValues = std::is_same_v<U, JToken> || std::is_same_v<U, JValue>;

public:
    using element_type = T;

    JRef() noexcept = default;
    JRef(std::nullptr_t) noexcept {}
    // Adopts a node: the reference takes one count.
    explicit JRef(T* node) noexcept : node_(node) {
        if (node_) detail::add_ref(node_);
    }
    JRef(const JRef& other) noexcept : JRef(other.node_) {}
    JRef(JRef&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    JRef(const JRef<U>& other) noexcept : JRef(static_cast<T*>(other.get())) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    JRef(JRef<U>&& other) noexcept : node_(other.detach()) {}
    ~JRef() {
        if (node_) detail::release(node_);
    }

    JRef& operator=(JRef other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }

    // Plain values become new value nodes.
    template <class U = T, std::enable_if_t<kTakesValues<U>, int> = 0>
    JRef(bool value) : JRef(adopt(detail::make_value_node(value))) {}
    template <class U = T, std::enable_if_t<kTakesValues<U>, int> = 0>
    JRef(int value) : JRef(adopt(detail::make_value_node(static_cast<std::int32_t>(value)))) {}
    template <class U = T, std::enable_if_t<kTakesValues<U>, int> = 0>
    JRef(long value) : JRef(adopt(detail::make_value_node(static_cast<std::int64_t>(value)))) {}
    template <class U = T, std::enable_if_t<kTakesValues<U>, int> = 0>
    JRef(long long value) : JRef(adopt(detail::make_value_node(static_cast<std::int64_t>(value)))) {}
    template <class U = T, std::enable_if_t<kTakesValues<U>, int> = 0>
    JRef(float value) : JRef(adopt(detail::make_value_node(value))) {}
    template <class U = T, std::enable_if_t<kTakesValues<U>, int> = 0>
    JRef(double value) : JRef(adopt(detail::make_value_node(value))) {}
    template <class U = T, std::enable_if_t<kTakesValues<U>, int> = 0>
    JRef(std::string value) : JRef(adopt(detail::make_string_node(std::move(value)))) {}
    template <class U = T, std::enable_if_t<kTakesValues<U>, int> = 0>
    JRef(std::string_view value) : JRef(adopt(detail::make_string_node(std::string(value)))) {}
    // A null text gives a JNull (JRef<JToken> only: a JValue always holds a value).
    template <class U = T, std::enable_if_t<kTakesValues<U>, int> = 0>
    JRef(const char* value)
        : JRef(adopt(value ? detail::make_string_node(std::string(value))
                           : (std::is_same_v<U, JToken> ? detail::make_null_node()
                                                        : detail::make_string_node(std::string())))) {}
    template <
        class V, class U = T,
        std::enable_if_t<std::is_same_v<U, JToken> &&
                             (std::is_same_v<V, bool> || std::is_same_v<V, std::int32_t> ||
                              std::is_same_v<V, std::int64_t> || std::is_same_v<V, float> || std::is_same_v<V, double>),
                         int> = 0>
    JRef(const std::optional<V>& value) : JRef(value ? JRef(*value) : JRef(adopt(detail::make_null_node()))) {}

    T* get() const noexcept { return node_; }
    T* operator->() const noexcept { return node_; }
    T& operator*() const noexcept { return *node_; }
    explicit operator bool() const noexcept { return node_ != nullptr; }

    // Gives up the reference without releasing it.
    T* detach() noexcept { return std::exchange(node_, nullptr); }

    // Reads through to the node (see JToken's indexers).
    template <class U = T>
    auto operator[](std::int32_t index) const -> decltype((*std::declval<U*>())[index]) {
        return (*node_)[index];
    }
    template <class U = T>
    auto operator[](std::string_view name) const -> decltype((*std::declval<U*>())[name]) {
        return (*node_)[name];
    }
    template <class U = T>
    auto operator[](const char* name) const -> decltype((*std::declval<U*>())[name]) {
        return (*node_)[name];
    }

    // Children of a collection, in order.
    template <class U = T>
    auto begin() const -> decltype(std::declval<U*>()->begin()) {
        return node_->begin();
    }
    template <class U = T>
    auto end() const -> decltype(std::declval<U*>()->end()) {
        return node_->end();
    }

    // Explicit conversions to plain values: the strict reads (As...). For optionals call
    // the Get... reads (a conversion would clash with optional's own constructors).
    explicit operator std::int32_t() const { return node_->AsInt(); }
    explicit operator long() const { return node_->AsLong(); }
    explicit operator long long() const { return node_->AsLong(); }
    explicit operator float() const { return node_->AsFloat(); }
    explicit operator double() const { return node_->AsDouble(); }
    explicit operator std::string() const { return node_->AsString(); }
    // (There is no conversion to a plain bool: `if (ref)` tests for null; use AsBool.)

private:
    // Takes a new node (count 0) from the node factories.
    static JRef adopt(JToken* node) noexcept {
        JRef ref;
        detail::add_ref(node);
        ref.node_ = static_cast<T*>(node);
        return ref;
    }

    T* node_ = nullptr;
};

// Makes a node owned by a new reference: JNew<JObject>(), JNew<JInt>(5).
template <class T, class... Args>
JRef<T> JNew(Args&&... args) {
    return JRef<T>(new T(std::forward<Args>(args)...));
}

// Same node or both null: equal; exactly one null: unequal; otherwise Equals.
template <class A, class B>
bool operator==(const JRef<A>& a, const JRef<B>& b) {
    const JToken* x = a.get();
    const JToken* y = b.get();
    if (x == y) return true;
    if (!x || !y) return false;
    return detail::equals(*x, *y);
}
template <class A>
bool operator==(const JRef<A>& a, std::nullptr_t) noexcept {
    return !a;
}

}  // namespace KorviPlugin::Data::Json
