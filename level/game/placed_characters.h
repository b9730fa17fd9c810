#pragma once
// Characters placed in a scene file rather than spawned by a wave (test
// arenas, set pieces): when the scene starts they get what a game mode gives
// the characters it creates: heroes and enemies join the registry with their
// health bars, heroes are armed, and the first hero becomes the controlled one.
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

class PlacedCharacters : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlacedCharacters>& t);

protected:
    void on_start() override;
};

}  // namespace Games
