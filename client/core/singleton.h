#pragma once
// Base of components that exist once per type T: each records itself as the
// single instance when it is created (a later one replaces an earlier one) and
// clears the record when it is destroyed, but only if the record still names it.
//
//   class Utility : public Singleton<Utility> { ... };
//   Utility* timers = Utility::Ins();   // null before the first and after the recorded one is destroyed
#include "engine/scene/single_instance.h"

template <class T>
class Singleton : public engine::SingleInstance<T> {
public:
    static T* Ins() { return engine::SingleInstance<T>::instance(); }
};
