/*
 * Answers two navigation questions for characters: whether an agent counts as arrived, and where a
 * step ends once the navigation mesh has limited it.
 */
#include "battle/characters/navmesh_agent_extension.h"

#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"

namespace Game {

namespace {
// How far (metres) around a point its mesh polygon is searched.
constexpr float kSnapExtent[3] = {1.0f, 2.0f, 1.0f};
constexpr int kMaxVisited = 16;
}  // namespace

bool NavmeshAgentExtension::IsArrive(const engine::NavMeshAgent& agent) {
    // With a stopping distance of 1, an agent with 1.5 left has arrived.
    return agent.remaining_distance() <= agent.stopping_distance() + 0.5f;
}

engine::Vector3 NavmeshAgentExtension::MoveOnMesh(engine::World& world, engine::Vector3 from, engine::Vector3 offset) {
    const engine::NavMesh* mesh = engine::Navigation::of(world).mesh();
    if (!mesh) return from + offset;
    dtQueryFilter filter;
    engine::make_filter(engine::kAllAreas, filter);
    const float start[3] = {from.x, from.y, from.z};
    dtPolyRef startRef = 0;
    float snapped[3];
    if (dtStatusFailed(mesh->query().findNearestPoly(start, kSnapExtent, &filter, &startRef, snapped)) || !startRef)
        return from + offset;
    // The move starts from the snapped point, since moveAlongSurface needs a start position inside
    // startRef's polygon. The offset is applied there too, so the step keeps its length and
    // direction.
    const float end[3] = {snapped[0] + offset.x, snapped[1] + offset.y, snapped[2] + offset.z};
    float result[3];
    dtPolyRef visited[kMaxVisited];
    int visitedCount = 0;
    // The visited polygons are not used afterwards; Detour just needs somewhere to write them. A
    // failure here keeps the character in place, unlike the unbounded move used when no polygon
    // was found.
    if (dtStatusFailed(mesh->query().moveAlongSurface(startRef, snapped, end, &filter, result, visited, &visitedCount,
                                                      kMaxVisited)))
        return from;
    // Keeps the character's own height; the mesh only bounds the horizontal move.
    return {result[0], from.y + offset.y, result[2]};
}

}  // namespace Game
