/*
 * Describes a mount point's two fields to the type registry by name.
 */
#include "battle/characters/mount_point.h"

#include "engine/scene/type_registry.h"

namespace Game {

void MountPoint::describe(engine::TypeBuilder<MountPoint>& t) {
    t.field("mp", &MountPoint::mp).field("transform", &MountPoint::transform);
}

}  // namespace Game
