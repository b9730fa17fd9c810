#include "battle/skills/auto_despawn_effect.h"

#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

void AutoDespawnEffect::on_enable() {
    // Each spawn starts a new life: a return asked in an earlier one does nothing.
    if (Life > 0 && world().pools().is_spawned(object())) world().pools().despawn(object(), Life);
}

void AutoDespawnEffect::describe(engine::TypeBuilder<AutoDespawnEffect>& t) {
    t.field("Life", &AutoDespawnEffect::Life);
}

}  // namespace Game
