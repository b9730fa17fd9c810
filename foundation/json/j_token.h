#pragma once
// The root of the JSON node tree. Every read comes in three flavours:
//   As...  strict: the value, converted where allowed, else JInvalidTypeException;
//   Opt... lenient: the value, converted or parsed from text where allowed, else `def`;
//   Get... optional: the value where allowed, else an empty optional (null for nodes).
// A missing object member reads as a JNone node carrying the asked name, never null.
// Nodes live in JRef references (make them with JNew<T>(...)); a node's destructor is
// protected so that none is made on the stack.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "foundation/json/j_name.h"
#include "foundation/json/j_ref.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/node_pool.h"

namespace KorviPlugin::Data::Json {

class JObject;
class JArray;
class JsonWriter;
class JsonReader;
class TreeBuilder;

// The kind of a node.
enum class JType : std::int32_t { None = 0, Null = 1, Bool = 2, Number = 3, String = 4, Object = 5, Array = 6 };

// The member name of a kind ("None", "Null", ... "Array").
std::string_view ToString(JType type) noexcept;

// A node's plain value, or a reader's token value. monostate stands for null; uint64
// appears only as a reader value (number texts from 2^63 to 2^64 - 1).
using JPlainValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double, std::string>;

class JToken {
public:
    JToken(const JToken&) = delete;
    JToken& operator=(const JToken&) = delete;
    static void* operator new(std::size_t size) { return detail::allocate_node(size); }
    static void operator delete(void* block, std::size_t size) noexcept { detail::free_node(block, size); }

    // The key under which the node was last stored in an object (or the asked name of a
    // JNone); empty when it has none.
    const std::string& Name() const noexcept { return name_.str(); }
    void SetName(std::string name) { name_ = detail::NameRef::Make(name); }
    JType Type() const noexcept { return type_; }

    // Containers: the node itself. Everything else: fail / def / null.
    virtual JRef<JObject> AsObject() const;
    virtual JRef<JArray> AsArray() const;
    virtual JRef<JCollection> AsCollection() const;
    virtual JRef<JObject> OptObject(JRef<JObject> def) const;
    virtual JRef<JArray> OptArray(JRef<JArray> def) const;
    virtual JRef<JCollection> OptCollection(JRef<JCollection> def) const;
    virtual JRef<JObject> GetObject() const;
    virtual JRef<JArray> GetArray() const;
    virtual JRef<JCollection> GetCollection() const;

    // The value reads (see the value nodes for the conversions each kind allows).
    virtual bool AsBool() const;
    virtual std::int32_t AsInt() const;
    virtual std::int64_t AsLong() const;
    virtual float AsFloat() const;
    virtual double AsDouble() const;
    virtual const std::string& AsString() const;
    virtual JPlainValue AsValue() const;
    virtual bool OptBool(bool def = false) const;
    virtual std::int32_t OptInt(std::int32_t def = 0) const;
    virtual std::int64_t OptLong(std::int64_t def = 0) const;
    virtual float OptFloat(float def = 0) const;
    virtual double OptDouble(double def = 0) const;
    virtual std::string OptString(std::string def) const;
    virtual JPlainValue OptValue(JPlainValue def) const;
    virtual std::optional<bool> GetBool() const;
    virtual std::optional<std::int32_t> GetInt() const;
    virtual std::optional<std::int64_t> GetLong() const;
    virtual std::optional<float> GetFloat() const;
    virtual std::optional<double> GetDouble() const;
    virtual std::optional<std::string> GetString() const;
    // monostate when the node has no plain value.
    virtual JPlainValue GetValue() const;

    // Indexers: a member by name, an element by position. Reads return a node (a JNone
    // for a missing object member); the base fails with "Get[int]" / "Get[string]".
    virtual JRef<JToken> operator[](std::int32_t index) const;
    virtual JRef<JToken> operator[](std::string_view name) const;
    // A null name fails with std::invalid_argument.
    JRef<JToken> operator[](const char* name) const {
        if (!name) throw std::invalid_argument("name");
        return (*this)[std::string_view(name)];
    }
    // Indexer writes; the base fails with "Set[int]" / "Set[string]".
    virtual void Set(std::int32_t index, JRef<JToken> value);
    virtual void Set(std::string_view name, JRef<JToken> value);
    // Number of children; the base fails with "Count".
    virtual std::int32_t Count() const;

    // Dotted-path lookup ("a.b.0"); the base gives a JNone named after the whole path.
    virtual JRef<JToken> Get(std::string_view path) const;

    // A new node of the same class holding a copy of the content, without a name.
    virtual JRef<JToken> Copy() const = 0;
    // Writes the node through the writer's value operations.
    virtual void Write(JsonWriter& writer) const = 0;

    // Value equality for value nodes, JNull == JNull, JNone == JNone, identity for
    // containers. Names never take part.
    virtual bool Equals(const JToken& other) const;
    virtual std::size_t GetHashCode() const;
    // Value nodes: the plain text (invariant culture); JNull, JNone: "null";
    // containers: compact JSON.
    virtual std::string ToString() const;
    // Indented JSON text; fails with "Can't add a value here" on anything but a container.
    std::string ToFormatString() const;

    // Reads without a default.
    std::string OptString() const { return OptString(std::string()); }
    JRef<JObject> OptObject() const;
    JRef<JArray> OptArray() const;
    // A new empty JArray (not an object) when the node is no collection.
    JRef<JCollection> OptCollection() const;

    // Enumeration reads (any enumeration with an int-sized representation). No
    // membership test: any number gives the enumeration value of that number.
    template <class E>
    E AsEnum() const {
        static_assert(std::is_enum_v<E>);
        return static_cast<E>(AsInt());
    }
    template <class E>
    E OptEnum(E def = E{}) const {
        static_assert(std::is_enum_v<E>);
        return static_cast<E>(OptInt(static_cast<std::int32_t>(def)));
    }
    template <class E>
    std::optional<E> GetEnum() const {
        static_assert(std::is_enum_v<E>);
        const auto value = GetInt();
        if (!value) return std::nullopt;
        return static_cast<E>(*value);
    }

    // Kind tests.
    bool IsNone() const noexcept { return type_ == JType::None; }
    bool IsNull() const noexcept { return type_ == JType::Null; }
    bool IsBool() const noexcept { return type_ == JType::Bool; }
    bool IsNumber() const noexcept { return type_ == JType::Number; }
    bool IsString() const noexcept { return type_ == JType::String; }
    bool IsObject() const noexcept { return type_ == JType::Object; }
    bool IsArray() const noexcept { return type_ == JType::Array; }
    // Neither None nor Null.
    bool IsValid() const noexcept { return type_ != JType::None && type_ != JType::Null; }
    // A JValue (JNull and JNone are not).
    bool IsValue() const noexcept { return type_ == JType::Bool || type_ == JType::Number || type_ == JType::String; }
    bool Is(JType type) const noexcept { return type_ == type; }
    bool IsCollection() const noexcept { return type_ == JType::Object || type_ == JType::Array; }

    // Wraps a value as a node: null (nullptr, an empty optional, a null text) gives a new
    // JNull; a node reference the same node; a string, bool, 32/64-bit int, float or
    // double the matching value node; any other sequence a JArray of its items (each
    // wrapped again). Anything else (8/16-bit and unsigned ints, chars, enumerations,
    // maps' pairs) fails with JInvalidTypeException "Can not cast from {0} to {1}!".
    // Defined in j_array.h.
    template <class V>
    static JRef<JToken> Create(V&& value);

    // Text entry points: one root object or array; null when the text holds no token at
    // all. Errors propagate (JsonException).
    static JRef<JToken> Parse(std::string_view json);
    // Parse, but any error gives `def`.
    static JRef<JToken> OptParse(std::string_view json, JRef<JToken> def = nullptr);

protected:
    explicit JToken(JType type) noexcept : type_(type) {}
    virtual ~JToken() = default;
    void set_type(JType type) noexcept { type_ = type; }

private:
    friend void detail::add_ref(const JToken*) noexcept;
    friend void detail::release(const JToken*) noexcept;
    friend class JCollection;
    friend class JObject;
    friend class TreeBuilder;
    // Frees a node whose count dropped to zero; trees are torn down without recursion.
    static void destroy(const JToken* node) noexcept;
    // Writes a value node inside a compact tree walk, through the writer's unchecked
    // output (see JCollection::write_tree); the base writes null.
    virtual void write_raw(JsonWriter& writer) const;
    // ToString and ToFormatString.
    std::string write_text(bool pretty) const;

    mutable std::uint32_t refs_ = 0;
    JType type_;
    detail::NameRef name_;
};

namespace detail {
inline void add_ref(const JToken* node) noexcept { ++node->refs_; }
inline void release(const JToken* node) noexcept {
    if (--node->refs_ == 0) JToken::destroy(node);
}
// The name the cast error shows for a value type.
std::string type_display_name(const std::type_info& type);
}  // namespace detail

}  // namespace KorviPlugin::Data::Json
