#pragma once
// Agents walking a navigation mesh: path corridors over Detour, velocity planning around
// each other and separation, all ruled by avoidance priority. DetourCrowd has no
// priorities, so this is its loop rewritten: an agent steers around, and is pushed away by,
// only the agents whose priority is at or below its own (lower numbers are more important).
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/slot_generations.h"
#include "engine/navigation/nav_mesh.h"

class dtObstacleAvoidanceQuery;
class dtProximityGrid;

namespace engine {

struct NavAgentParams {
    float radius = 0.5f;             // metres
    float height = 2.0f;             // metres
    float speed = 3.5f;              // metres per second
    float acceleration = 8.0f;       // metres per second squared
    float stopping_distance = 0.0f;  // metres from the destination where the agent stops
    int priority = 50;               // 0 (most important) .. 99
    AreaMask area_mask = kAllAreas;
    bool auto_braking = true;  // slow down before the destination
};

struct AgentId {
    std::uint32_t index = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t generation = 0;

    bool valid() const { return index != std::numeric_limits<std::uint32_t>::max(); }
    friend bool operator==(AgentId, AgentId) = default;
};

class NavCrowd {
public:
    explicit NavCrowd(const NavMesh& mesh);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Places the agent on the mesh point nearest `position`; when there is none it is off
    // the mesh (it does not move until warped onto it).
    AgentId add(Vector3 position, const NavAgentParams& params);
    void remove(AgentId id);
    bool alive(AgentId id) const;

    const NavAgentParams& params(AgentId id) const;
    // A new area mask takes effect at once: the path is planned again when it crosses a
    // polygon the mask no longer allows.
    void set_params(AgentId id, const NavAgentParams& params);

    bool on_mesh(AgentId id) const;
    Vector3 position(AgentId id) const;
    Vector3 velocity(AgentId id) const;
    // Placed on the mesh point nearest `position` (within a few metres); clears the path.
    // False (agent off the mesh) when there is no such point.
    bool warp(AgentId id, Vector3 position);
    // Moves to the mesh point nearest `position`, keeping the destination (the agent was moved
    // by hand). False when there is none near; the agent stays where it was.
    bool project(AgentId id, Vector3 position);
    // Moves along the mesh surface by `offset`, stopped by edges and polygons outside the mask.
    bool move(AgentId id, Vector3 offset);

    // Plans a path to the mesh point nearest `target` and follows it; a target that cannot be
    // reached leads as near as the mesh allows. False when the agent is off the mesh or
    // nothing is near the target.
    bool set_destination(AgentId id, Vector3 target);
    // Path from the agent to `target` for its mask; true only when complete.
    bool compute_path(AgentId id, Vector3 target, NavPath& out) const;
    // Follows a path computed before; false when it is empty or the agent is off the mesh.
    bool set_path(AgentId id, const NavPath& path);
    void reset_path(AgentId id);
    bool has_path(AgentId id) const;
    Vector3 destination(AgentId id) const;
    // Distance along the path to its end (0 without a path).
    float remaining_distance(AgentId id) const;
    // A stopped agent keeps its path but does not follow it; its velocity drops to zero.
    void set_stopped(AgentId id, bool stopped);
    bool stopped(AgentId id) const;
    // True while the agent is following a path this step (not stopped, not arrived).
    bool steering(AgentId id) const;

    // Advances every agent by `dt` seconds.
    void update(float dt);

    const NavMesh& mesh() const { return mesh_; }

private:
    struct Agent;
    Agent* find(AgentId id);
    const Agent* find(AgentId id) const;
    bool plan(Agent& agent, Vector3 target);
    void update_corners(Agent& agent);
    void gather_neighbours();
    void plan_velocity(Agent& agent, float dt);

    const NavMesh& mesh_;
    dtNavMeshQuery* query_ = nullptr;  // own query: its node pool is not shared with other users
    std::unique_ptr<dtObstacleAvoidanceQuery> avoidance_;
    std::unique_ptr<dtProximityGrid> grid_;
    int grid_capacity_ = 0;
    float grid_radius_ = 0;
    std::vector<std::unique_ptr<Agent>> agents_;  // null where free
    SlotGenerations slots_;
};

}  // namespace engine
