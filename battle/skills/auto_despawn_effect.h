#pragma once
// The mark of an effect template (hit and dead effects): only templates that
// carry it can be assigned where an effect is expected. An effect with a Life
// returns itself to the pool that spawned it that many seconds after each
// spawn; with none (0) whoever spawned it returns it.
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Game {

class AutoDespawnEffect : public engine::Component {
public:
    float Life = 0;  // seconds of game time

    static void describe(engine::TypeBuilder<AutoDespawnEffect>& t);

protected:
    void on_enable() override;
};

}  // namespace Game
