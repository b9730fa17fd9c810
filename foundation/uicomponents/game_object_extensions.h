#pragma once
// The object's component of a type, added when it has none.
#include "engine/scene/object.h"

template <class T>
T& GetOrAddComponent(engine::Object& object) {
    return object.get_or_add_component<T>();
}
