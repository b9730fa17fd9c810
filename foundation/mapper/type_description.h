#pragma once
// Runtime descriptions of C++ types for the JSON object mapper.
//
// Standard types describe themselves: bool, char, the fixed-width integers,
// float, double, std::string, enums (by number), std::optional<T> (nullable),
// std::shared_ptr<T> (a nullable reference), std::vector<T> (array),
// std::list<T> and std::deque<T> (lists), std::map / std::unordered_map with
// std::string keys (dictionaries), std::any (any value) and
// std::chrono::system_clock::time_point (date and time).
//
// A class describes itself by specialising JsonType:
//
//     template <> struct KorviPlugin::Data::Json::JsonType<Hero> {
//         static void Describe(TypeBuilder<Hero>& t) {
//             t.Property("Level", &Hero::Level, &Hero::SetLevel);  // read-write property
//             t.Property("Power", &Hero::Power);                   // read-only property
//             t.Field("name", &Hero::name);
//             t.Field("skills", &Hero::skills);
//         }
//     };
//
// Declaration order is kept. A class may also act as a list, array or
// dictionary (AsList, AsArray, AsDictionary) and declare implicit conversions
// from other types (ImplicitFrom).
#include <any>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace KorviPlugin::Data::Json {

struct TypeInfo;
// Types are referred to through their accessor so that a class can hold
// members of its own type (through std::shared_ptr) without a cycle at set-up.
using TypeRef = const TypeInfo& (*)();

enum class TypeKind : std::uint8_t {
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Bool,
    Char,
    String,
    DateTime,
    Enum,
    Nullable,   // std::optional<T>: a value type that may hold no value
    Reference,  // std::shared_ptr<T>: a class reference, possibly null
    Array,
    List,
    Dictionary,
    Any,    // std::any: the root of all types
    Class,  // a described class
};

using DateTime = std::chrono::system_clock::time_point;

// Calls the function with the address of a value (valid during the call).
using ValueVisitor = std::function<void(const void*)>;
using EntryVisitor = std::function<void(const std::string&, const void*)>;

struct MemberInfo {
    std::string name;
    bool is_field = false;
    TypeRef type = nullptr;
    // Calls the visitor with the member's current value; empty when not readable.
    std::function<void(const void* object, const ValueVisitor&)> get;
    // Stores a value of the member's type (no value stores its default); empty
    // when not writable.
    std::function<void(void* object, std::any&& value)> set;
};

struct TypeInfo {
    std::type_index id = typeid(void);
    std::string name;
    TypeKind kind = TypeKind::Class;
    // A class or nullable type: JSON null reads as no value.
    bool accepts_null = false;

    TypeRef underlying = nullptr;  // Nullable, Reference: the held type; Enum: the integer type
    TypeRef element = nullptr;     // Array, List: the element type; Dictionary: the value type

    // The parameterless constructor; empty when the type has none.
    std::function<std::any()> create;
    // The value inside an any holding this type.
    const void* (*address)(const std::any&) = nullptr;
    void* (*mutable_address)(std::any&) = nullptr;

    // Array and List: visit the elements in order.
    std::function<void(const void*, const ValueVisitor&)> for_each;
    // List: append an element to an instance.
    std::function<void(std::any& list, std::any&& element)> add;
    // Array: a new array holding exactly these elements.
    std::function<std::any(std::vector<std::any>&& elements)> make_array;
    // Dictionary: visit the entries in order; add one under a key.
    std::function<void(const void*, const EntryVisitor&)> for_each_entry;
    std::function<void(std::any& dictionary, const std::string& key, std::any&& value)> add_entry;

    // Nullable and Reference: the held value or null; a wrapper around a value.
    const void* (*unwrap)(const void*) = nullptr;
    std::function<std::any(std::any&&)> wrap;

    // Enum: the number (sign-extended to 64 bits) and the value of a number.
    std::uint64_t (*enum_bits)(const void*) = nullptr;
    std::any (*enum_from)(std::uint64_t bits) = nullptr;

    // Class: properties and fields in declaration order.
    std::vector<MemberInfo> members;
    // Implicit conversions into this type from a source type.
    std::vector<std::pair<TypeRef, std::function<std::any(const std::any&)>>> implicit_from;
};

// The description of a class: specialise with `static void Describe(TypeBuilder<T>&)`.
template <class T>
struct JsonType;

template <class T>
const TypeInfo& TypeOf();

// The description of the type of the value an any holds; null when that type
// has never been described (TypeOf<T>() describes it).
const TypeInfo* FindType(std::type_index id);

namespace detail {

const TypeInfo& Register(TypeInfo&& info);
std::string Demangle(const char* mangled);

// The value an any holds as T; its default when it holds nothing.
template <class T>
T FromAny(std::any&& value) {
    if constexpr (std::is_same_v<T, std::any>) {
        return std::move(value);
    } else {
        if (!value.has_value()) {
            if constexpr (std::is_default_constructible_v<T>) {
                return T{};
            } else {
                throw std::invalid_argument("no value for a type without a default");
            }
        }
        return std::any_cast<T>(std::move(value));
    }
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Inner = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Inner = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::list<T, A>> : std::true_type {};
template <class T, class A>
struct IsList<std::deque<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {
    using Value = V;
};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {
    using Value = V;
};

template <class T>
constexpr TypeKind IntegerKind() {
    if constexpr (std::is_same_v<T, std::int8_t>) return TypeKind::SByte;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return TypeKind::Byte;
    else if constexpr (std::is_same_v<T, std::int16_t>) return TypeKind::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return TypeKind::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>) return TypeKind::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return TypeKind::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return TypeKind::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>) return TypeKind::UInt64;
    else static_assert(sizeof(T) == 0, "use the fixed-width integer types (std::int64_t, not long long)");
}

template <class T>
std::string NameOf() {
    if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, std::any>) return "object";
    else if constexpr (std::is_same_v<T, DateTime>) return "DateTime";
    else return Demangle(typeid(T).name());
}

}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A public field.
    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        MemberInfo m;
        m.name = std::move(name);
        m.is_field = true;
        m.type = &TypeOf<M>;
        m.get = [member](const void* object, const ValueVisitor& use) {
            use(&(static_cast<const T*>(object)->*member));
        };
        m.set = [member](void* object, std::any&& value) {
            static_cast<T*>(object)->*member = detail::FromAny<M>(std::move(value));
        };
        info_.members.push_back(std::move(m));
        return *this;
    }

    // A read-only property: `getter` is a const member function or a callable
    // taking const T&.
    template <class Get>
    TypeBuilder& Property(std::string name, Get getter) {
        info_.members.push_back(MakeProperty(std::move(name), std::move(getter)));
        return *this;
    }

    // A read-write property: `setter` takes T& (or is a member function) and a value.
    template <class Get, class Set>
    TypeBuilder& Property(std::string name, Get getter, Set setter) {
        using V = PropertyType<Get>;
        MemberInfo m = MakeProperty(std::move(name), std::move(getter));
        m.set = [setter](void* object, std::any&& value) {
            std::invoke(setter, *static_cast<T*>(object), detail::FromAny<V>(std::move(value)));
        };
        info_.members.push_back(std::move(m));
        return *this;
    }

    // A write-only property of type V.
    template <class V, class Set>
    TypeBuilder& WriteOnlyProperty(std::string name, Set setter) {
        MemberInfo m;
        m.name = std::move(name);
        m.type = &TypeOf<V>;
        m.set = [setter](void* object, std::any&& value) {
            std::invoke(setter, *static_cast<T*>(object), detail::FromAny<V>(std::move(value)));
        };
        info_.members.push_back(std::move(m));
        return *this;
    }

    // The class acts as a list of E: `add(T&, E&&)` appends, `for_each(const T&, visit)`
    // calls visit(const E&) for each element in order.
    template <class E, class Add, class ForEach>
    TypeBuilder& AsList(Add add, ForEach for_each) {
        info_.kind = TypeKind::List;
        info_.element = &TypeOf<E>;
        info_.add = [add](std::any& list, std::any&& element) {
            std::invoke(add, *std::any_cast<T>(&list), detail::FromAny<E>(std::move(element)));
        };
        SetForEach<E>(std::move(for_each));
        return *this;
    }

    // The class acts as an array of E: `make(std::vector<E>&&)` builds one of exact length.
    template <class E, class Make, class ForEach>
    TypeBuilder& AsArray(Make make, ForEach for_each) {
        info_.kind = TypeKind::Array;
        info_.element = &TypeOf<E>;
        info_.make_array = [make](std::vector<std::any>&& elements) {
            std::vector<E> values;
            values.reserve(elements.size());
            for (std::any& e : elements) values.push_back(detail::FromAny<E>(std::move(e)));
            return std::any(std::invoke(make, std::move(values)));
        };
        SetForEach<E>(std::move(for_each));
        return *this;
    }

    // The class acts as a dictionary from string to V: `add(T&, const std::string&, V&&)`,
    // `for_each(const T&, visit)` calls visit(const std::string&, const V&) per entry.
    template <class V, class Add, class ForEach>
    TypeBuilder& AsDictionary(Add add, ForEach for_each) {
        info_.kind = TypeKind::Dictionary;
        info_.element = &TypeOf<V>;
        info_.add_entry = [add](std::any& dictionary, const std::string& key, std::any&& value) {
            std::invoke(add, *std::any_cast<T>(&dictionary), key, detail::FromAny<V>(std::move(value)));
        };
        info_.for_each_entry = [for_each](const void* object, const EntryVisitor& use) {
            std::invoke(for_each, *static_cast<const T*>(object),
                        [&use](const std::string& key, const V& value) { use(key, &value); });
        };
        return *this;
    }

    // An implicit conversion from S.
    template <class S, class Convert>
    TypeBuilder& ImplicitFrom(Convert convert) {
        info_.implicit_from.emplace_back(&TypeOf<S>, [convert](const std::any& source) {
            return std::any(T(std::invoke(convert, *std::any_cast<S>(&source))));
        });
        return *this;
    }

    // The name used in messages (default: the C++ type name).
    TypeBuilder& Name(std::string name) {
        info_.name = std::move(name);
        return *this;
    }

    // Reading objects of this class needs a parameterless constructor; this
    // declares that there is none even though T{} compiles.
    TypeBuilder& NoParameterlessConstructor() {
        info_.create = nullptr;
        return *this;
    }

private:
    template <class Get>
    using PropertyType = std::decay_t<std::invoke_result_t<Get, const T&>>;

    template <class Get>
    MemberInfo MakeProperty(std::string name, Get getter) {
        using V = PropertyType<Get>;
        MemberInfo m;
        m.name = std::move(name);
        m.type = &TypeOf<V>;
        m.get = [getter](const void* object, const ValueVisitor& use) {
            const V value = std::invoke(getter, *static_cast<const T*>(object));
            use(&value);
        };
        return m;
    }

    template <class E, class ForEach>
    void SetForEach(ForEach for_each) {
        info_.for_each = [for_each](const void* object, const ValueVisitor& use) {
            std::invoke(for_each, *static_cast<const T*>(object), [&use](const E& element) { use(&element); });
        };
    }

    TypeInfo& info_;
};

namespace detail {

template <class T>
TypeInfo Build() {
    TypeInfo info;
    info.id = typeid(T);
    info.name = NameOf<T>();
    if constexpr (std::is_default_constructible_v<T>) {
        info.create = [] { return std::any(T{}); };
    }
    info.address = [](const std::any& a) -> const void* { return std::any_cast<T>(&a); };
    info.mutable_address = [](std::any& a) -> void* { return std::any_cast<T>(&a); };

    if constexpr (std::is_same_v<T, bool>) {
        info.kind = TypeKind::Bool;
    } else if constexpr (std::is_same_v<T, char>) {
        info.kind = TypeKind::Char;
    } else if constexpr (std::is_integral_v<T>) {
        info.kind = IntegerKind<T>();
    } else if constexpr (std::is_same_v<T, float>) {
        info.kind = TypeKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        info.kind = TypeKind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.kind = TypeKind::String;
        info.accepts_null = true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        info.kind = TypeKind::DateTime;
    } else if constexpr (std::is_same_v<T, std::any>) {
        info.kind = TypeKind::Any;
        info.accepts_null = true;
        info.address = [](const std::any& a) -> const void* { return &a; };
        info.mutable_address = [](std::any& a) -> void* { return &a; };
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        info.kind = TypeKind::Enum;
        info.underlying = &TypeOf<std::conditional_t<std::is_same_v<U, char>, std::int8_t, U>>;
        if constexpr (std::is_unsigned_v<U>) {
            info.enum_bits = [](const void* v) {
                return static_cast<std::uint64_t>(static_cast<U>(*static_cast<const T*>(v)));
            };
        } else {
            info.enum_bits = [](const void* v) {
                return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<U>(*static_cast<const T*>(v))));
            };
        }
        info.enum_from = [](std::uint64_t bits) { return std::any(static_cast<T>(static_cast<U>(bits))); };
    } else if constexpr (IsOptional<T>::value) {
        using Inner = typename IsOptional<T>::Inner;
        info.kind = TypeKind::Nullable;
        info.accepts_null = true;
        info.underlying = &TypeOf<Inner>;
        info.unwrap = [](const void* v) -> const void* {
            const T& o = *static_cast<const T*>(v);
            return o ? &*o : nullptr;
        };
        info.wrap = [](std::any&& v) { return std::any(T(FromAny<Inner>(std::move(v)))); };
    } else if constexpr (IsSharedPtr<T>::value) {
        using Inner = typename IsSharedPtr<T>::Inner;
        info.kind = TypeKind::Reference;
        info.accepts_null = true;
        info.underlying = &TypeOf<Inner>;
        info.unwrap = [](const void* v) -> const void* { return static_cast<const T*>(v)->get(); };
        info.wrap = [](std::any&& v) { return std::any(std::make_shared<Inner>(FromAny<Inner>(std::move(v)))); };
    } else if constexpr (IsVector<T>::value || IsList<T>::value) {
        using E = typename T::value_type;
        info.kind = IsVector<T>::value ? TypeKind::Array : TypeKind::List;
        info.accepts_null = true;
        info.element = &TypeOf<E>;
        info.for_each = [](const void* v, const ValueVisitor& use) {
            for (const auto& e : *static_cast<const T*>(v)) {
                const E element = e;  // a copy: std::vector<bool> has no element addresses
                use(&element);
            }
        };
        if constexpr (IsVector<T>::value) {
            info.make_array = [](std::vector<std::any>&& elements) {
                T values;
                values.reserve(elements.size());
                for (std::any& e : elements) values.push_back(FromAny<E>(std::move(e)));
                return std::any(std::move(values));
            };
        } else {
            info.add = [](std::any& list, std::any&& element) {
                std::any_cast<T>(&list)->push_back(FromAny<E>(std::move(element)));
            };
        }
    } else if constexpr (IsStringMap<T>::value) {
        using V = typename IsStringMap<T>::Value;
        info.kind = TypeKind::Dictionary;
        info.accepts_null = true;
        info.element = &TypeOf<V>;
        info.for_each_entry = [](const void* v, const EntryVisitor& use) {
            for (const auto& [key, value] : *static_cast<const T*>(v)) use(key, &value);
        };
        info.add_entry = [](std::any& dictionary, const std::string& key, std::any&& value) {
            (*std::any_cast<T>(&dictionary))[key] = FromAny<V>(std::move(value));
        };
    } else {
        static_assert(std::is_class_v<T>, "no JSON description for this type");
        info.kind = TypeKind::Class;
        info.accepts_null = true;
        TypeBuilder<T> builder(info);
        JsonType<T>::Describe(builder);
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static_assert(!std::is_reference_v<T> && !std::is_const_v<T>, "describe the plain type");
    static const TypeInfo& info = detail::Register(detail::Build<T>());
    return info;
}

}  // namespace KorviPlugin::Data::Json
