#pragma once
// Base for components that exist once: the newest instance records itself as
// the instance when it is created and clears the record when it is destroyed,
// but only if the record still names it.
//
//   class Utility : public engine::SingleInstance<Utility> { ... };
//   Utility* u = Utility::instance();   // null when there is none
#include "engine/scene/component.h"

namespace engine {

template <class T>
class SingleInstance : public Component {
public:
    static T* instance() { return static_cast<T*>(instance_); }

protected:
    SingleInstance() { instance_ = this; }
    ~SingleInstance() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline SingleInstance* instance_ = nullptr;
};

}  // namespace engine
