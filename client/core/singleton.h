#pragma once
// Base of components that exist once per type T: each records itself as the
// single instance when it is created (a later one replaces an earlier one) and
// clears the record when it is destroyed, but only if the record still names it.
//
//   class Utility : public Singleton<Utility> { ... };
//   Utility* timers = Utility::Ins();   // null before the first and after the recorded one is destroyed
#include "engine/scene/component.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Ins() { return _instance; }

protected:
    // Derived classes that override these call them first.
    void on_create() override { _instance = static_cast<T*>(this); }
    void on_destroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};
