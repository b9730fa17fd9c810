#pragma once
// A scene's lighting settings: while enabled, the render system's ambient
// colour is this one; the previous colour comes back when it is disabled (its
// scene unloaded).
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class RenderSettings : public Component {
public:
    Color ambient = Color(0.35f, 0.35f, 0.4f, 1.0f);

    static void describe(TypeBuilder<RenderSettings>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    Color previous_;
    bool applied_ = false;
};

}  // namespace engine
