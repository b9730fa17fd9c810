#pragma once
// Where sounds are heard from: the listener's position and right-hand side
// place every positioned source. With no enabled listener, sources sound as if
// they were at the listener.
#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
