#pragma once
// Ends the intro cut-scene when it is switched on (its object is activated at
// the cut-scene's end). A first play goes straight into level 7001, the
// tutorial level; any other play goes back to the main menu by way of the
// empty transit scene. The cut-scene is left once: its own end and its skip
// button do not both start the level.
#include "engine/scene/component.h"

namespace engine {
class World;
}

namespace Games {

class BackToGame : public engine::Component {
public:
    // The intro cut-scene's scene.
    static constexpr const char* kIntroScene = "IntroCG";

    // What the component does when switched on.
    static void Leave(engine::World& world);
    // The cut-scene's skip: leaves unless an end of the cut-scene already has,
    // and keeps the ends still to come from leaving again.
    static void Skip(engine::World& world);
    // The way into the cut-scene (a new player's first launch): hides the
    // menus and loads the intro scene. False, logged, when it cannot load.
    static bool StartIntro(engine::World& world);

    bool left = false;

protected:
    void on_enable() override;
};

}  // namespace Games
