#pragma once
// Fast "is this component a T" test: an exact type match is one pointer
// compare; other answers are cached per (dynamic type, T) so that a lookup by
// base class costs a dynamic_cast only the first time.
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

namespace detail {

// Component, but named through T so that uses wait for T's instantiation (where
// Component is complete).
template <class T>
struct ComponentOf {
    using type = Component;
};

using KindTest = bool (*)(const Component*);
bool is_kind_cached(const Component* c, const std::type_info& dynamic_type, const std::type_info& target,
                    KindTest test);

}  // namespace detail

template <class T>
T* component_cast(Component* c) {
    if (!c) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        const std::type_info& dynamic_type = typeid(*static_cast<typename detail::ComponentOf<T>::type*>(c));
        if (&dynamic_type == &typeid(T)) return static_cast<T*>(c);
        if constexpr (std::is_final_v<T>) {
            return dynamic_type == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else {
            const bool is_t = detail::is_kind_cached(
                c, dynamic_type, typeid(T), [](const Component* x) { return dynamic_cast<const T*>(x) != nullptr; });
            return is_t ? static_cast<T*>(c) : nullptr;
        }
    } else {
        // Interfaces that do not derive from Component.
        return dynamic_cast<T*>(c);
    }
}

}  // namespace engine
