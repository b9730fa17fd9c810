/*
 * Flags the owning object as soon as this component is created.
 */
#include "level/game/donot_destroy.h"

#include "engine/scene/object.h"

namespace Games {

void DonotDestroy::on_create() { object().keep_across_loads(); }

}  // namespace Games
