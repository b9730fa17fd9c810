#pragma once
// Ends the intro cut-scene when it is switched on (its object is activated at
// the cut-scene's end). A first play goes straight into level 7001, the
// tutorial level; any other play goes back to the main menu by way of the
// empty transit scene.
#include "engine/scene/component.h"

namespace engine {
class World;
}

namespace Games {

class BackToGame : public engine::Component {
public:
    // What the component does when switched on; also the cut-scene's skip.
    static void Leave(engine::World& world);

protected:
    void on_enable() override { Leave(world()); }
};

}  // namespace Games
