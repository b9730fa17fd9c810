/*
 * Supplies the fallback behaviour of a JSON node, plus the text output, teardown and node-making
 * helpers that the node kinds share. Unless a node class overrides a read, the As reads, indexers,
 * Set and Count throw, the Opt reads hand back the given default, and the Get reads give an empty
 * result or, for a path, a JNone. Text output runs Write against a writer whose buffer is borrowed
 * from the calling thread and handed back afterwards. Teardown starts when a count reaches zero
 * and walks the tree with a work list, choosing the class to delete from the stored kind.
 */
#include "foundation/json/j_token.h"

#include <cxxabi.h>

#include <bit>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/json_writer.h"

namespace KorviPlugin::Data::Json {

std::string_view ToString(JType type) noexcept {
    switch (type) {
        case JType::None: return "None";
        case JType::Null: return "Null";
        case JType::Bool: return "Bool";
        case JType::Number: return "Number";
        case JType::String: return "String";
        case JType::Object: return "Object";
        case JType::Array: return "Array";
    }
    // Reached only by a number cast to JType that matches no enumerator. The views returned here
    // point at literals, so they stay valid for the whole program.
    return "None";
}

namespace {
// Being noreturn lets the non-void members below consist of this call alone, with no value to
// return. The operation text ends up in the exception, so it names the call the user made.
[[noreturn]] void fail(const JToken& token, std::string_view operation) {
    throw JInvalidTypeException(token, operation);
}
}  // namespace

JRef<JObject> JToken::AsObject() const { fail(*this, "AsObject"); }
JRef<JArray> JToken::AsArray() const { fail(*this, "AsArray"); }
JRef<JCollection> JToken::AsCollection() const { fail(*this, "AsCollection"); }
// The default comes back untouched, null included; the overloads without arguments further down
// rely on that to detect a node of another kind.
JRef<JObject> JToken::OptObject(JRef<JObject> def) const { return def; }
JRef<JArray> JToken::OptArray(JRef<JArray> def) const { return def; }
JRef<JCollection> JToken::OptCollection(JRef<JCollection> def) const { return def; }
JRef<JObject> JToken::GetObject() const { return nullptr; }
JRef<JArray> JToken::GetArray() const { return nullptr; }
JRef<JCollection> JToken::GetCollection() const { return nullptr; }

bool JToken::AsBool() const { fail(*this, "AsBool"); }
std::int32_t JToken::AsInt() const { fail(*this, "AsInt"); }
std::int64_t JToken::AsLong() const { fail(*this, "AsLong"); }
float JToken::AsFloat() const { fail(*this, "AsFloat"); }
double JToken::AsDouble() const { fail(*this, "AsDouble"); }
const std::string& JToken::AsString() const { fail(*this, "AsString"); }
JPlainValue JToken::AsValue() const { fail(*this, "AsValue"); }
bool JToken::OptBool(bool def) const { return def; }
std::int32_t JToken::OptInt(std::int32_t def) const { return def; }
std::int64_t JToken::OptLong(std::int64_t def) const { return def; }
float JToken::OptFloat(float def) const { return def; }
double JToken::OptDouble(double def) const { return def; }
std::string JToken::OptString(std::string def) const { return def; }
JPlainValue JToken::OptValue(JPlainValue def) const { return def; }
std::optional<bool> JToken::GetBool() const { return std::nullopt; }
std::optional<std::int32_t> JToken::GetInt() const { return std::nullopt; }
std::optional<std::int64_t> JToken::GetLong() const { return std::nullopt; }
std::optional<float> JToken::GetFloat() const { return std::nullopt; }
std::optional<double> JToken::GetDouble() const { return std::nullopt; }
std::optional<std::string> JToken::GetString() const { return std::nullopt; }
JPlainValue JToken::GetValue() const { return {}; }

JRef<JToken> JToken::operator[](std::int32_t) const { fail(*this, "Get[int]"); }
JRef<JToken> JToken::operator[](std::string_view) const { fail(*this, "Get[string]"); }
void JToken::Set(std::int32_t, JRef<JToken>) { fail(*this, "Set[int]"); }
void JToken::Set(std::string_view, JRef<JToken>) { fail(*this, "Set[string]"); }
std::int32_t JToken::Count() const { fail(*this, "Count"); }

JRef<JToken> JToken::Get(std::string_view path) const { return JNew<JNone>(std::string(path)); }

void JToken::write_raw(JsonWriter& writer) const { writer.raw_null(); }

// Identity is the fallback, and the hash below uses the same address, so equal nodes hash alike. A
// class that overrides one of the two has to override the other to keep that rule.
bool JToken::Equals(const JToken& other) const { return this == &other; }
std::size_t JToken::GetHashCode() const { return std::hash<const void*>()(this); }

namespace {

// The room texts are written into, kept per thread between calls: the finished text is
// copied out once at its size, and the room stops growing (growing copies and clears
// all of it each time) once a thread has written a document of that size. Room over
// kKeptRoom is let go after the call.
constexpr std::size_t kKeptRoom = 2 << 20;
thread_local std::string tls_room;

}  // namespace

std::string JToken::write_text(bool pretty) const {
    JsonWriter writer;
    writer.SetPrettyPrint(pretty);
    // An exception leaves the room with the writer; the next call starts a new one.
    writer.use_room(std::move(tls_room));
    Write(writer);
    std::string text = writer.copy_text(tls_room);
    // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
    // capacity. The limit is 2 << 20, or 2,097,152 bytes: a room of exactly that size is kept, one
    // byte more is let go.
    if (tls_room.size() > kKeptRoom) std::string().swap(tls_room);
    return text;
}

std::string JToken::ToString() const { return write_text(false); }

std::string JToken::ToFormatString() const { return write_text(true); }

JRef<JObject> JToken::OptObject() const {
    // Null serves as the marker for "not an object", so the empty object is built only when it is
    // needed. That object is not attached to this node: members added to it do not show up in the
    // tree.
    auto object = OptObject(nullptr);
    return object ? object : JNew<JObject>();
}

JRef<JArray> JToken::OptArray() const {
    auto array = OptArray(nullptr);
    return array ? array : JNew<JArray>();
}

JRef<JCollection> JToken::OptCollection() const {
    auto collection = OptCollection(nullptr);
    // The explicit conversion gives both branches of the conditional the same type,
    // JRef<JCollection>.
    return collection ? collection : JRef<JCollection>(JNew<JArray>());
}

namespace {

// Expects a node whose children have already been taken out. The cast must name the real class,
// because operator delete passes that class's size on to free_node.
void free_container(const JCollection* node) noexcept {
    if (node->IsObject()) {
        delete static_cast<const JObject*>(node);
    } else {
        delete static_cast<const JArray*>(node);
    }
}

// The number classes hold a plain value each and have one size.
static_assert(sizeof(JInt) == sizeof(JLong) && sizeof(JInt) == sizeof(JFloat) && sizeof(JInt) == sizeof(JDouble));
static_assert(std::is_trivially_destructible_v<float> && std::is_trivially_destructible_v<double>);

}  // namespace

// Nodes are freed without a virtual call: every node class is final, so the kind tells
// the class. The four number classes differ only in their plain value: a number's life
// ends with its name released and its block given back.
void JToken::destroy(const JToken* node) noexcept {
    const auto free_leaf = [](const JToken* leaf) noexcept {
        switch (leaf->type_) {
            case JType::Number:
                // The name is a counted reference to a text that may be shared, so it has to be
                // released by hand before the block goes; free_node deals only with raw memory.
                const_cast<JToken*>(leaf)->name_.~NameRef();
                detail::free_node(const_cast<JToken*>(leaf), sizeof(JInt));
                return;
            case JType::String: delete static_cast<const JString*>(leaf); return;
            case JType::Bool: delete static_cast<const JBool*>(leaf); return;
            case JType::Null: delete static_cast<const JNull*>(leaf); return;
            case JType::None: delete static_cast<const JNone*>(leaf); return;
            // Containers do not get here, since both callers test IsCollection first. Any other
            // kind goes through the virtual destructor.
            default: delete leaf; return;
        }
    };
    if (!node->IsCollection()) {
        free_leaf(node);
        return;
    }
    // A container's children are released here rather than by its destructor, and
    // containers among them wait in `pending`: a deep tree never recurses.
    std::vector<const JCollection*> pending;
    const auto* collection = static_cast<const JCollection*>(node);
    for (;;) {
        for (auto& child : const_cast<JCollection*>(collection)->children_) {
            // Takes the reference's bits out without dropping the count, which is done by hand
            // below. Letting the reference release itself would call destroy again for a nested
            // container and bring the recursion back.
            const std::uintptr_t bits = detail::RefAccess::take(child);
            if (detail::is_inline(bits)) continue;  // no node behind it
            auto* raw = reinterpret_cast<JToken*>(bits);
            // A child still held elsewhere outlives its parent, along with everything below it.
            if (--raw->refs_ != 0) continue;
            if (raw->IsCollection()) {
                pending.push_back(static_cast<const JCollection*>(raw));
            } else {
                free_leaf(raw);
            }
        }
        // Must come after the loop, which still walks children_ inside this node.
        free_container(collection);
        if (pending.empty()) return;
        collection = pending.back();
        pending.pop_back();
    }
}

namespace detail {

const std::string& empty_name() noexcept {
    static const std::string empty;
    return empty;
}

// The nodes made by these functions start with a count of zero, so nothing owns them until the
// caller puts them in a reference.
JToken* make_string_node(std::string&& value) { return new JString(std::move(value)); }
JToken* make_null_node() { return new JNull(); }
JToken* make_value_node(bool value) { return new JBool(value); }
JToken* make_value_node(std::int32_t value) { return new JInt(value); }
JToken* make_value_node(std::int64_t value) { return new JLong(value); }
JToken* make_value_node(float value) { return new JFloat(value); }
JToken* make_value_node(double value) { return new JDouble(value); }
bool equals(const JToken& a, const JToken& b) { return a.Equals(b); }

// Turns a value packed into a reference's bits into a real node. The 32-bit payload is
// reinterpreted, not converted: 0xFFFFFFFF as Int gives -1, and 0x3F800000 as Float gives 1.0.
JToken* make_inline_node(std::uintptr_t bits) {
    const std::uint32_t payload = inline_payload(bits);
    switch (inline_kind(bits)) {
        case InlineKind::Int: return new JInt(static_cast<std::int32_t>(payload));
        case InlineKind::Float: return new JFloat(std::bit_cast<float>(payload));
        case InlineKind::Bool: return new JBool(payload != 0);
        case InlineKind::Null: break;
    }
    return new JNull();
}

std::string type_display_name(const std::type_info& type) {
    // The names a caller of the cast error expects for the built-in types.
    struct Builtin {
        // A reference because type_info cannot be copied; the objects typeid refers to last until
        // the program ends.
        const std::type_info& type;
        const char* name;
    };
    // unsigned long and unsigned long long are distinct types even where their widths agree, so
    // both need an entry. The same holds for char beside signed char and unsigned char.
    static const Builtin kBuiltins[] = {
        {typeid(signed char), "SByte"},
        {typeid(unsigned char), "Byte"},
        {typeid(short), "Int16"},
        {typeid(unsigned short), "UInt16"},
        {typeid(unsigned), "UInt32"},
        {typeid(unsigned long), "UInt64"},
        {typeid(unsigned long long), "UInt64"},
        {typeid(char), "Char"},
        {typeid(char16_t), "Char"},
        {typeid(char32_t), "Char"},
        {typeid(wchar_t), "Char"},
        {typeid(long double), "Decimal"},
    };
    for (const auto& builtin : kBuiltins) {
        if (builtin.type == type) return builtin.name;
    }
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (name.rfind("std::pair<", 0) == 0) return "KeyValuePair`2";
    // Drop the namespaces of the outermost name.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        // Only a "::" outside angle brackets moves the start. In a::b::Foo<c::Bar> it goes to 3,
        // then 6, and the c:: at depth 1 is ignored, leaving Foo<c::Bar>.
        if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

void throw_cannot_cast(const std::type_info& type) {
    throw JInvalidTypeException::CannotCast(type_display_name(type), "KorviPlugin.Data.Json.JToken");
}

}  // namespace detail

}  // namespace KorviPlugin::Data::Json
