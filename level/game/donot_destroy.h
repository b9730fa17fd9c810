#pragma once
// Marks its object to survive scene loads.
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

class DonotDestroy : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DonotDestroy>&) {}

protected:
    void on_create() override;
};

}  // namespace Games
