#pragma once
// A marked point of a fight area: where the hero enters, where the boss and
// the monsters appear. Only its position and rotation are used in play; the
// marker meshes under it are drawn in debug builds only.
#include <cstdint>

#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

enum class PointType : std::int32_t { Hero = 0, Boss = 1, Monster = 2 };

class SpawnPoint : public engine::Component {
public:
    PointType Type = PointType::Monster;

    static void describe(engine::TypeBuilder<SpawnPoint>& t);

protected:
    void on_create() override;
};

}  // namespace Games
