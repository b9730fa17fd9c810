#pragma once
// Navigation helpers for characters.
#include "engine/math/vector.h"

namespace engine {
class NavMeshAgent;
class World;
}  // namespace engine

namespace Game {

class NavmeshAgentExtension {
public:
    // The agent's remaining distance is within its stopping distance + 0.5.
    static bool IsArrive(const engine::NavMeshAgent& agent);
    // Where a move by `offset` from `from` along the surface of the World's
    // navigation mesh ends: it slides along walls instead of passing them. No
    // mesh, or `from` off the mesh: `from` + `offset` unchanged.
    static engine::Vector3 MoveOnMesh(engine::World& world, engine::Vector3 from, engine::Vector3 offset);
};

}  // namespace Game
