#pragma once
// Keeps its object (with its root) alive across scene loads.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace UI {

class DontDestroyThis : public engine::Component {
protected:
    void on_create() override { object().keep_across_loads(); }
};

}  // namespace UI
