#pragma once
// A named attachment point of a character: skills, attacks and buff effects
// are placed at these transforms. A character lists its points in its skill
// component, which looks them up by type.
#include <cstdint>

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Game {

enum class MountPointType : std::int32_t {
    Head = 0,
    Front = 1,
    LeftWeapon = 2,
    RightWeapon = 3,
    LeftHand = 4,
    RightHand = 5,
    Foot = 6,
    Custom1 = 7,
    Custom2 = 8,
    Custom3 = 9,
};

struct MountPoint {
    MountPointType mp = MountPointType::Head;
    engine::Handle<engine::Transform> transform;

    static void describe(engine::TypeBuilder<MountPoint>& t);
};

}  // namespace Game
