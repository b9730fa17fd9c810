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

// Small values held in the reference itself. The trees the parser and Copy build keep
// the elements of arrays that are 32-bit ints, floats, bools or nulls this way, with no
// node behind them: an array of numbers then costs one word per element. The node is
// made the first time anything reads through the reference (get, ->, *, a copy); from
// then on the reference holds it like any other, so a node read twice is the same node.
// Layout: bit 0 set marks an inline value, bits 1-2 its kind, bits 32-63 its payload.
// Node addresses are at least 8-aligned, so bit 0 of a node reference is always clear.
enum class InlineKind : std::uint8_t { Int = 0, Float = 1, Bool = 2, Null = 3 };
constexpr std::uintptr_t kInlineBit = 1;
constexpr bool is_inline(std::uintptr_t bits) noexcept { return (bits & kInlineBit) != 0; }
constexpr InlineKind inline_kind(std::uintptr_t bits) noexcept { return static_cast<InlineKind>((bits >> 1) & 3); }
constexpr std::uint32_t inline_payload(std::uintptr_t bits) noexcept { return static_cast<std::uint32_t>(bits >> 32); }
constexpr std::uintptr_t make_inline(InlineKind kind, std::uint32_t payload) noexcept {
    return (static_cast<std::uintptr_t>(payload) << 32) | (static_cast<std::uintptr_t>(kind) << 1) | kInlineBit;
}
static_assert(sizeof(std::uintptr_t) == 8, "inline values need 64-bit references");
// The node of an inline value (count 0, no name).
JToken* make_inline_node(std::uintptr_t bits);
struct RefAccess;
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
    // Only references to JToken (the children of containers) ever hold inline values.
    static constexpr bool kMayBeInline = std::is_same_v<T, JToken>;

public:
    using element_type = T;

    JRef() noexcept = default;
    JRef(std::nullptr_t) noexcept {}
    // Adopts a node: the reference takes one count.
    explicit JRef(T* node) noexcept : bits_(reinterpret_cast<std::uintptr_t>(node)) {
        if (node) detail::add_ref(node);
    }
    // A copy of an inline value makes its node first, so both references hold the same node.
    JRef(const JRef& other) : JRef(other.get()) {}
    JRef(JRef&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    JRef(const JRef<U>& other) : JRef(static_cast<T*>(other.get())) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    JRef(JRef<U>&& other) : JRef(static_cast<T*>(other.detach()), kAdopted) {}
    ~JRef() {
        if (holds_node()) detail::release(node());
    }

    JRef& operator=(JRef other) noexcept {
        std::swap(bits_, other.bits_);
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

    // The node (made now when the reference holds an inline value).
    T* get() const {
        if constexpr (kMayBeInline) {
            if (detail::is_inline(bits_)) materialize();
        }
        return node();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const noexcept { return bits_ != 0; }

    // Gives up the reference without releasing it.
    T* detach() {
        T* held = get();
        bits_ = 0;
        return held;
    }

    // Reads through to the node (see JToken's indexers).
    template <class U = T>
    auto operator[](std::int32_t index) const -> decltype((*std::declval<U*>())[index]) {
        return (*get())[index];
    }
    template <class U = T>
    auto operator[](std::string_view name) const -> decltype((*std::declval<U*>())[name]) {
        return (*get())[name];
    }
    template <class U = T>
    auto operator[](const char* name) const -> decltype((*std::declval<U*>())[name]) {
        return (*get())[name];
    }

    // Children of a collection, in order.
    template <class U = T>
    auto begin() const -> decltype(std::declval<U*>()->begin()) {
        return get()->begin();
    }
    template <class U = T>
    auto end() const -> decltype(std::declval<U*>()->end()) {
        return get()->end();
    }

    // Explicit conversions to plain values: the strict reads (As...). For optionals call
    // the Get... reads (a conversion would clash with optional's own constructors).
    explicit operator std::int32_t() const { return get()->AsInt(); }
    explicit operator long() const { return get()->AsLong(); }
    explicit operator long long() const { return get()->AsLong(); }
    explicit operator float() const { return get()->AsFloat(); }
    explicit operator double() const { return get()->AsDouble(); }
    explicit operator std::string() const { return get()->AsString(); }
    // (There is no conversion to a plain bool: `if (ref)` tests for null; use AsBool.)

private:
    friend struct detail::RefAccess;
    struct Adopted {};
    static constexpr Adopted kAdopted{};
    // Takes a reference that already holds its count.
    JRef(T* node, Adopted) noexcept : bits_(reinterpret_cast<std::uintptr_t>(node)) {}

    // Takes a new node (count 0) from the node factories.
    static JRef adopt(JToken* node) noexcept {
        JRef ref;
        detail::add_ref(node);
        ref.bits_ = reinterpret_cast<std::uintptr_t>(static_cast<T*>(node));
        return ref;
    }
    T* node() const noexcept { return reinterpret_cast<T*>(bits_); }
    bool holds_node() const noexcept {
        if constexpr (kMayBeInline) return bits_ != 0 && !detail::is_inline(bits_);
        return bits_ != 0;
    }
    // Replaces the inline value by its node, held by this reference.
    void materialize() const {
        JToken* made = detail::make_inline_node(bits_);
        detail::add_ref(made);
        bits_ = reinterpret_cast<std::uintptr_t>(made);
    }

    // A node address, or an inline value (JRef<JToken> only); 0 is null. Reading through
    // a const reference may turn an inline value into its node, hence mutable.
    mutable std::uintptr_t bits_ = 0;
};

namespace detail {
// The library's own access to inline values, for walks that need no node.
struct RefAccess {
    static std::uintptr_t bits(const JRef<JToken>& ref) noexcept { return ref.bits_; }
    static JRef<JToken> from_bits(std::uintptr_t bits) noexcept {
        JRef<JToken> ref;
        ref.bits_ = bits;
        return ref;
    }
    // Gives up an inline value or a node reference without releasing it.
    static std::uintptr_t take(JRef<JToken>& ref) noexcept { return std::exchange(ref.bits_, 0); }
};
}  // namespace detail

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
