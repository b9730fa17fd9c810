#pragma once
// The registry of component types that templates and scenes can name, with
// their field tables, and of enumerations that fields can name by value name.
//
// A component describes its fields in a static function and is registered
// once by name (each module registers its components in a function the
// executable calls at start-up):
//
//   class Mover : public engine::Component {
//   public:
//       float speed = 1.0f;
//       engine::Handle<engine::Transform> target;
//       static void describe(engine::TypeBuilder<Mover>& t) {
//           t.field("speed", &Mover::speed).field("target", &Mover::target);
//       }
//   };
//   engine::TypeRegistry::global().add_component<Mover>("Mover");
//
// A derived component lists its base's fields with t.base<Base>(), which also
// lets references typed as the base accept it. Plain records (a struct with
// its own static describe) can be fields too, as can lists of anything
// supported. Enumerations are registered with add_enum.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/load_context.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

struct FieldInfo {
    std::string name;
    std::function<FieldSetter(const Json& value, LoadContext& context)> compile;
};

struct EnumTable {
    std::string type_name;
    std::vector<std::pair<std::string, long long>> values;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    // The component as the pointer its field setters expect.
    void* (*target)(Component*) = nullptr;
    std::vector<FieldInfo> fields;
    // Declared base classes (through TypeBuilder::base), nearest first.
    std::vector<std::type_index> bases;
    bool is_transform = false;

    const FieldInfo* field(std::string_view field_name) const;
    // True when this type is `t`, declares it as a base, or `t` is Component.
    bool is_a(const std::type_info& t) const { return is_a(std::type_index(t)); }
    bool is_a(std::type_index t) const;
};

template <class T>
concept Describable = requires(TypeBuilder<T>& b) {
    T::describe(b);
};

class TypeRegistry {
public:
    // The process-wide registry (Transform is registered from the start).
    static TypeRegistry& global();

    // Registers T under `name`; registering the same type and name again is a
    // no-op, a name taken by another type throws std::logic_error.
    template <class T>
    const ComponentType& add_component(std::string name);
    template <class E>
    requires std::is_enum_v<E>
    void add_enum(std::string type_name, std::initializer_list<std::pair<std::string_view, E>> values) {
        EnumTable table{std::move(type_name), {}};
        for (const auto& [n, v] : values) table.values.emplace_back(std::string(n), static_cast<long long>(v));
        enums_[std::type_index(typeid(E))] = std::move(table);
    }
    // The same from a table of names and values kept elsewhere.
    template <class E, std::size_t N>
    requires std::is_enum_v<E>
    void add_enum(std::string type_name, const std::pair<std::string_view, E> (&values)[N]) {
        EnumTable table{std::move(type_name), {}};
        for (const auto& [n, v] : values) table.values.emplace_back(std::string(n), static_cast<long long>(v));
        enums_[std::type_index(typeid(E))] = std::move(table);
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(const std::type_info& type) const;
    const EnumTable* find_enum(const std::type_info& type) const;
    std::vector<std::string> component_names() const;

private:
    TypeRegistry();
    const ComponentType& insert(ComponentType type);

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, const ComponentType*> by_name_;
    std::unordered_map<std::type_index, const ComponentType*> by_type_;
    std::unordered_map<std::type_index, EnumTable> enums_;
};

// --- value compilers: JSON value -> assignment into a field of type F ---

template <class F>
using Assign = std::function<void(F&, Instantiation&)>;

// A module teaches the loader a value type of its own by specialising this
// where the fields using it are described:
//   template <> struct FieldReader<MeshPtr> {
//       static Assign<MeshPtr> compile(const Json& value, LoadContext& context);
//   };
// The reader checks the value when the file loads (context.fail on a bad one).
template <class F>
struct FieldReader {};

template <class F>
concept HasFieldReader = requires(const Json& v, LoadContext& c) {
    { FieldReader<F>::compile(v, c) } -> std::convertible_to<Assign<F>>;
};

namespace fields {

float read_float(const Json& v, const LoadContext& c);
long long read_integer(const Json& v, const LoadContext& c, long long lo, long long hi);
unsigned long long read_unsigned(const Json& v, const LoadContext& c, unsigned long long hi);
bool read_bool(const Json& v, const LoadContext& c);
std::string read_string(const Json& v, const LoadContext& c);
Vector2 read_vector2(const Json& v, const LoadContext& c);
Vector3 read_vector3(const Json& v, const LoadContext& c);
Vector4 read_vector4(const Json& v, const LoadContext& c);
// [x, y, z] Euler degrees or [x, y, z, w].
Quaternion read_quaternion(const Json& v, const LoadContext& c);
// [r, g, b], [r, g, b, a] or "#RRGGBB[AA]".
Color read_color(const Json& v, const LoadContext& c);
Rect read_rect(const Json& v, const LoadContext& c);
Bounds read_bounds(const Json& v, const LoadContext& c);
// {"keys": [[time, value, in, out], ...]} or the name of a curve resource.
Curve read_curve(const Json& v, LoadContext& c);
Gradient read_gradient(const Json& v, const LoadContext& c);
long long read_enum(const Json& v, const LoadContext& c, const EnumTable* table);
// A path inside the file for a reference field; `component` null for an object.
ReferenceTarget read_reference(const Json& v, const LoadContext& c, const std::type_info* component);
std::shared_ptr<Resource> read_resource(const Json& v, LoadContext& c, bool (*matches)(const Resource&));
[[noreturn]] void fail_type(const Json& v, const LoadContext& c, std::string_view expected);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class U>
struct IsHandle<Handle<U>> : std::true_type {};
template <class T>
struct IsSharedResource : std::false_type {};
template <class R>
requires std::is_base_of_v<Resource, R>
struct IsSharedResource<std::shared_ptr<R>> : std::true_type {
};

template <class R>
bool resource_matches(const Resource& r) {
    if constexpr (std::is_same_v<R, Resource>) return true;
    else return dynamic_cast<const R*>(&r) != nullptr;
}

// The setters of a record's fields, compiled from a JSON object.
template <class S>
std::vector<FieldSetter> compile_record(const Json& v, LoadContext& c);

template <class F>
Assign<F> compile(const Json& v, LoadContext& c) {
    if constexpr (HasFieldReader<F>) {
        return FieldReader<F>::compile(v, c);
    } else if constexpr (std::is_same_v<F, bool>) {
        const bool b = read_bool(v, c);
        return [b](F& out, Instantiation&) { out = b; };
    } else if constexpr (std::is_enum_v<F>) {
        const auto n = static_cast<F>(read_enum(v, c, c.types.find_enum(typeid(F))));
        return [n](F& out, Instantiation&) { out = n; };
    } else if constexpr (std::is_integral_v<F> && std::is_signed_v<F>) {
        const auto n = static_cast<F>(read_integer(v, c, std::numeric_limits<F>::min(), std::numeric_limits<F>::max()));
        return [n](F& out, Instantiation&) { out = n; };
    } else if constexpr (std::is_integral_v<F>) {
        const auto n = static_cast<F>(read_unsigned(v, c, std::numeric_limits<F>::max()));
        return [n](F& out, Instantiation&) { out = n; };
    } else if constexpr (std::is_floating_point_v<F>) {
        const auto n = static_cast<F>(read_float(v, c));
        return [n](F& out, Instantiation&) { out = n; };
    } else if constexpr (std::is_same_v<F, std::string>) {
        return [s = read_string(v, c)](F& out, Instantiation&) { out = s; };
    } else if constexpr (std::is_same_v<F, Vector2>) {
        return [x = read_vector2(v, c)](F& out, Instantiation&) { out = x; };
    } else if constexpr (std::is_same_v<F, Vector3>) {
        return [x = read_vector3(v, c)](F& out, Instantiation&) { out = x; };
    } else if constexpr (std::is_same_v<F, Vector4>) {
        return [x = read_vector4(v, c)](F& out, Instantiation&) { out = x; };
    } else if constexpr (std::is_same_v<F, Quaternion>) {
        return [x = read_quaternion(v, c)](F& out, Instantiation&) { out = x; };
    } else if constexpr (std::is_same_v<F, Color>) {
        return [x = read_color(v, c)](F& out, Instantiation&) { out = x; };
    } else if constexpr (std::is_same_v<F, Rect>) {
        return [x = read_rect(v, c)](F& out, Instantiation&) { out = x; };
    } else if constexpr (std::is_same_v<F, Bounds>) {
        return [x = read_bounds(v, c)](F& out, Instantiation&) { out = x; };
    } else if constexpr (std::is_same_v<F, Curve>) {
        return [x = read_curve(v, c)](F& out, Instantiation&) { out = x; };
    } else if constexpr (std::is_same_v<F, Gradient>) {
        return [x = read_gradient(v, c)](F& out, Instantiation&) { out = x; };
    } else if constexpr (IsOptional<F>::value) {
        if (v.is_null()) return [](F& out, Instantiation&) { out.reset(); };
        return [value = compile<typename F::value_type>(v, c)](F& out, Instantiation& inst) {
            value(out.emplace(), inst);
        };
    } else if constexpr (IsVector<F>::value) {
        using E = typename F::value_type;
        if (!v.is_array()) fail_type(v, c, "a list");
        std::vector<Assign<E>> items;
        items.reserve(v.size());
        const std::string field = c.field;
        for (std::size_t i = 0; i < v.size(); ++i) {
            c.field = field + "[" + std::to_string(i) + "]";
            items.push_back(compile<E>(v[i], c));
        }
        c.field = field;
        return [items = std::move(items)](F& out, Instantiation& inst) {
            // Sized first so that deferred references into elements stay valid.
            out.clear();
            out.resize(items.size());
            for (std::size_t i = 0; i < items.size(); ++i) items[i](out[i], inst);
        };
    } else if constexpr (IsHandle<F>::value) {
        using U = std::remove_cvref_t<decltype(*std::declval<F>().get())>;
        if (v.is_null()) return [](F& out, Instantiation&) { out.reset(); };
        constexpr bool is_object = std::is_same_v<U, Object>;
        ReferenceTarget target = read_reference(v, c, is_object ? nullptr : &typeid(U));
        return [target = std::move(target)](F& out, Instantiation& inst) {
            out.reset();
            inst.defer(target, [&out](Trackable* t) {
                if constexpr (is_object) out = F(static_cast<Object*>(t));
                else out = F(component_cast<U>(static_cast<Component*>(t)));
            });
        };
    } else if constexpr (IsSharedResource<F>::value) {
        using R = typename F::element_type;
        if (v.is_null()) return [](F& out, Instantiation&) { out.reset(); };
        using M = std::remove_const_t<R>;
        std::shared_ptr<R> r = std::static_pointer_cast<R>(read_resource(v, c, &resource_matches<M>));
        // Held weakly, so that templates naming each other do not keep each
        // other alive; the cache keeps it, and a dropped one is loaded again.
        return [weak = std::weak_ptr<R>(r), name = r->resource_name()](F& out, Instantiation& inst) {
            out = weak.lock();
            if (!out) out = inst.resources().template load<M>(name);
        };
    } else if constexpr (Describable<F>) {
        auto setters = compile_record<F>(v, c);
        return [setters = std::move(setters)](F& out, Instantiation& inst) {
            for (const auto& s : setters) s(&out, inst);
        };
    } else {
        static_assert(sizeof(F) == 0, "this field type cannot be read from templates");
    }
}

}  // namespace fields

// Collects a type's fields; handed to T::describe.
template <class T>
class TypeBuilder {
public:
    template <class F>
    TypeBuilder& field(std::string name, F T::*member) {
        fields_.push_back({std::move(name), [member](const Json& v, LoadContext& c) -> FieldSetter {
                               Assign<F> assign = fields::compile<F>(v, c);
                               return [member, assign = std::move(assign)](void* p, Instantiation& inst) {
                                   assign(static_cast<T*>(p)->*member, inst);
                               };
                           }});
        return *this;
    }

    // A field written through a setter (values only, no references).
    template <class V>
    TypeBuilder& property(std::string name, void (T::*setter)(V)) {
        using D = std::remove_cvref_t<V>;
        static_assert(!fields::IsHandle<D>::value, "references need a plain field");
        fields_.push_back({std::move(name), [setter](const Json& v, LoadContext& c) -> FieldSetter {
                               Assign<D> assign = fields::compile<D>(v, c);
                               return [setter, assign = std::move(assign)](void* p, Instantiation& inst) {
                                   D value{};
                                   assign(value, inst);
                                   (static_cast<T*>(p)->*setter)(value);
                               };
                           }});
        return *this;
    }

    // Takes over the fields of a base class that has its own describe.
    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        TypeBuilder<B> b;
        if constexpr (Describable<B>) B::describe(b);
        for (auto& f : b.fields_) {
            fields_.push_back({f.name, [compile = f.compile](const Json& v, LoadContext& c) -> FieldSetter {
                                   FieldSetter inner = compile(v, c);
                                   return [inner = std::move(inner)](void* p, Instantiation& inst) {
                                       inner(static_cast<B*>(static_cast<T*>(p)), inst);
                                   };
                               }});
        }
        bases_.emplace_back(typeid(B));
        bases_.insert(bases_.end(), b.bases_.begin(), b.bases_.end());
        return *this;
    }

    std::vector<FieldInfo>& fields() { return fields_; }
    std::vector<std::type_index>& bases() { return bases_; }

private:
    template <class>
    friend class TypeBuilder;
    std::vector<FieldInfo> fields_;
    std::vector<std::type_index> bases_;
};

namespace fields {

template <class S>
const std::vector<FieldInfo>& record_fields() {
    static const std::vector<FieldInfo> table = [] {
        TypeBuilder<S> b;
        S::describe(b);
        return std::move(b.fields());
    }();
    return table;
}

template <class S>
std::vector<FieldSetter> compile_record(const Json& v, LoadContext& c) {
    if (!v.is_object()) fail_type(v, c, "an object");
    std::vector<FieldSetter> setters;
    const std::string field = c.field;
    for (const auto& [key, value] : v.items()) {
        const FieldInfo* info = nullptr;
        for (const auto& f : record_fields<S>())
            if (f.name == key) info = &f;
        c.field = field + "." + key;
        if (!info) c.fail("unknown field");
        setters.push_back(info->compile(value, c));
    }
    c.field = field;
    return setters;
}

}  // namespace fields

template <class T>
const ComponentType& TypeRegistry::add_component(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    ComponentType type;
    type.name = std::move(name);
    type.type = typeid(T);
    type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    type.target = [](Component* c) -> void* { return static_cast<T*>(c); };
    TypeBuilder<T> b;
    if constexpr (Describable<T>) T::describe(b);
    type.fields = std::move(b.fields());
    type.bases = std::move(b.bases());
    type.is_transform = std::is_base_of_v<Transform, T>;
    return insert(std::move(type));
}

}  // namespace engine
