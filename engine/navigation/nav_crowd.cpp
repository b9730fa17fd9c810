/*
 * Moves a crowd of agents over one navigation mesh. Between steps, calls look an agent up by id
 * and set its place, path or flags; update() then advances the agents together. A step repairs
 * paths, collects neighbours, plans velocities, integrates them, pushes overlapping agents apart
 * and finally drags each corridor along the mesh to the new position. Each phase reads what
 * earlier ones left in the Agent records, so their order matters. The corners found at the end of
 * one step steer the next.
 */
#include "engine/navigation/nav_crowd.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>
#include <DetourProximityGrid.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "Detour must use 32-bit polygon references");

constexpr int kMaxCorners = 4;
constexpr int kMaxNeighbours = 6;
constexpr int kMaxPath = 256;
constexpr int kLookAhead = 10;                         // polygons checked ahead for validity each step
constexpr float kSnapExtents[3] = {2.0f, 4.0f, 2.0f};  // search box for warps and hand moves
// A lone overlapping pair loses 70% of its overlap per pass, whether one agent gives way in full
// or both go half-way: 0.2 m shrinks to 0.06, 0.018, 0.0054 and about 0.0016 after four passes.
constexpr int kResolveIterations = 4;
constexpr float kResolveFactor = 0.7f;

Vector3 to_vec(const float* p) { return {p[0], p[1], p[2]}; }
void to_array(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Detour's own crowd starts from these values, except that it refines the
// adaptive sampling five times (adaptiveDepth 5). Each refinement samples a
// pattern of adaptiveDivs x adaptiveRings velocities around the best one so far
// at half the previous radius; three refinements take 40 samples per agent and
// step instead of 70 (two agents meeting head-on at 3.5 m/s), and the velocity
// chosen differs by about 0.3 m/s, which the next step's sampling corrects.
// Avoidance runs for every agent on every step, so the crowd takes the cheaper
// pattern.
dtObstacleAvoidanceParams avoidance_params() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 3;
    return p;
}

}  // namespace

// State of one agent, held by unique_ptr so its address stays the same while agents_ grows. The
// corridor describes a mesh position only while on_mesh is true, and has_path is set only for
// agents on the mesh.
struct NavCrowd::Agent {
    struct Neighbour {
        // Slot in agents_, used later without a null test. That holds because gather_neighbours()
        // refills the lists of on-mesh agents in the same update() that reads them.
        std::uint32_t index;
        float distance_sq;
    };

    AgentId id;
    NavAgentParams params;
    dtQueryFilter filter;
    dtPathCorridor corridor;
    dtLocalBoundary boundary;
    bool on_mesh = false;
    bool has_path = false;
    bool stopped = false;
    bool steering = false;
    float pos[3] = {0, 0, 0};
    float npos[3] = {0, 0, 0};
    // Velocity stages within a step: dvel points along the path, nvel is dvel after avoidance, and
    // vel follows nvel as fast as the acceleration allows.
    float vel[3] = {0, 0, 0};
    float dvel[3] = {0, 0, 0};
    float nvel[3] = {0, 0, 0};
    float disp[3] = {0, 0, 0};
    float target[3] = {0, 0, 0};
    float remaining = 0;
    int corner_count = 0;
    float corners[kMaxCorners * 3] = {};
    unsigned char corner_flags[kMaxCorners] = {};
    dtPolyRef corner_polys[kMaxCorners] = {};
    int neighbour_count = 0;
    Neighbour neighbours[kMaxNeighbours] = {};

    // Reach for neighbours and walls in metres: radius 0.5 gives 6, and a thin agent of 0.1 gets
    // the floor of 2 instead of 1.2.
    float query_range() const { return std::max(params.radius * 12.0f, 2.0f); }
};

NavCrowd::NavCrowd(const NavMesh& mesh)
    : mesh_(mesh),
      query_(&mesh.query()),
      avoidance_(std::make_unique<dtObstacleAvoidanceQuery>()),
      grid_(std::make_unique<dtProximityGrid>()) {
    avoidance_->init(kMaxNeighbours, 8);
}

NavCrowd::~NavCrowd() = default;

NavCrowd::Agent* NavCrowd::find(AgentId id) {
    // The generation must match too, so an id kept after its slot was freed and reused does not
    // reach the new occupant.
    return slots_.matches(id.index, id.generation) ? agents_[id.index].get() : nullptr;
}

const NavCrowd::Agent* NavCrowd::find(AgentId id) const { return const_cast<NavCrowd*>(this)->find(id); }

AgentId NavCrowd::add(Vector3 position, const NavAgentParams& params) {
    const auto [index, generation] = slots_.take();
    if (index == agents_.size()) agents_.push_back(nullptr);
    const AgentId id{index, generation};
    auto agent = std::make_unique<Agent>();
    agent->id = id;
    agent->corridor.init(kMaxPath);
    agents_[index] = std::move(agent);
    // The order is fixed: both calls find the agent through agents_, warp() resets a corridor
    // whose buffer must already exist, and it searches with the filter that set_params() builds.
    // If the warp fails, the id is still live, with the agent off the mesh.
    set_params(id, params);
    warp(id, position);
    return id;
}

void NavCrowd::remove(AgentId id) {
    if (!find(id)) return;
    agents_[id.index].reset();
    slots_.release(id.index);
}

bool NavCrowd::alive(AgentId id) const { return find(id) != nullptr; }

const NavAgentParams& NavCrowd::params(AgentId id) const {
    static const NavAgentParams none;
    const Agent* a = find(id);
    return a ? a->params : none;
}

void NavCrowd::set_params(AgentId id, const NavAgentParams& params) {
    Agent* a = find(id);
    if (!a) return;
    a->params = params;
    a->params.priority = std::clamp(params.priority, 0, 99);
    a->params.radius = std::max(params.radius, 0.0f);
    make_filter(params.area_mask, a->filter);
}

bool NavCrowd::on_mesh(AgentId id) const {
    const Agent* a = find(id);
    return a && a->on_mesh;
}

Vector3 NavCrowd::position(AgentId id) const {
    const Agent* a = find(id);
    return a ? to_vec(a->pos) : Vector3{};
}

Vector3 NavCrowd::velocity(AgentId id) const {
    const Agent* a = find(id);
    return a ? to_vec(a->vel) : Vector3{};
}

bool NavCrowd::warp(AgentId id, Vector3 position) {
    Agent* a = find(id);
    if (!a) return false;
    a->has_path = false;
    a->steering = false;
    a->remaining = 0;
    a->corner_count = 0;
    dtVset(a->vel, 0, 0, 0);
    dtVset(a->dvel, 0, 0, 0);
    a->boundary.reset();
    float p[3], nearest[3];
    to_array(position, p);
    dtPolyRef ref = 0;
    // A search that finds nothing can still report success with ref 0, so both are tested. The
    // agent then stays at the raw position, and update() passes it over until it is warped onto
    // the mesh.
    if (dtStatusFailed(query_->findNearestPoly(p, kSnapExtents, &a->filter, &ref, nearest)) || ref == 0) {
        a->on_mesh = false;
        dtVcopy(a->pos, p);
        return false;
    }
    a->on_mesh = true;
    dtVcopy(a->pos, nearest);
    a->corridor.reset(ref, nearest);
    return true;
}

bool NavCrowd::project(AgentId id, Vector3 position) {
    Agent* a = find(id);
    if (!a || !a->on_mesh) return a && warp(id, position);
    float p[3], nearest[3];
    to_array(position, p);
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(p, kSnapExtents, &a->filter, &ref, nearest)) || ref == 0) return false;
    dtVcopy(a->pos, nearest);
    a->corridor.reset(ref, nearest);
    a->boundary.reset();
    // The reset left a corridor of one polygon ending at the agent, so the route is planned anew
    // to the stored target. Unlike in warp(), the velocity is kept.
    if (a->has_path && !plan(*a, to_vec(a->target))) reset_path(id);
    return true;
}

bool NavCrowd::move(AgentId id, Vector3 offset) {
    Agent* a = find(id);
    if (!a || !a->on_mesh) return false;
    float target[3];
    to_array(to_vec(a->pos) + offset, target);
    a->corridor.movePosition(target, query_, &a->filter);
    dtVcopy(a->pos, a->corridor.getPos());
    // Without a path the corridor only marks the spot; cutting it to one polygon keeps the
    // polygons crossed from piling up.
    if (!a->has_path) a->corridor.reset(a->corridor.getFirstPoly(), a->pos);
    return true;
}

bool NavCrowd::plan(Agent& a, Vector3 target) {
    NavPath path;
    mesh_.find_path_from(a.corridor.getFirstPoly(), to_vec(a.pos), target, a.filter, path);
    // Leaves before anything is changed, so a failed plan keeps the old corridor, target and path
    // flag; callers decide whether to reset.
    if (path.status == NavPath::Status::Invalid) return false;
    float end[3];
    to_array(path.end, end);
    // The corridor buffer holds kMaxPath polygons, so only the first 256 of a longer path are
    // passed on.
    const int count = std::min(static_cast<int>(path.polygons.size()), kMaxPath);
    a.corridor.setCorridor(end, path.polygons.data(), count);
    dtVcopy(a.target, end);
    a.has_path = true;
    update_corners(a);
    return true;
}

bool NavCrowd::set_destination(AgentId id, Vector3 target) {
    Agent* a = find(id);
    if (!a || !a->on_mesh) return false;
    return plan(*a, target);
}

bool NavCrowd::compute_path(AgentId id, Vector3 target, NavPath& out) const {
    out.clear();
    const Agent* a = find(id);
    if (!a || !a->on_mesh) return false;
    return mesh_.find_path_from(a->corridor.getFirstPoly(), to_vec(a->pos), target, a->filter, out);
}

bool NavCrowd::set_path(AgentId id, const NavPath& path) {
    Agent* a = find(id);
    if (!a || !a->on_mesh || path.polygons.empty()) return false;
    // The agent may have moved on since the path was computed: join it where it stands.
    auto here = std::find(path.polygons.begin(), path.polygons.end(), a->corridor.getFirstPoly());
    // A corridor must begin with the polygon under the agent. With path 4, 7, 9, 12 and the agent
    // on 9, the corridor becomes 9, 12; from a polygon outside the list, a route to the same end
    // is planned afresh.
    if (here == path.polygons.end()) return plan(*a, path.end);
    float end[3];
    to_array(path.end, end);
    const int count = std::min(static_cast<int>(path.polygons.end() - here), kMaxPath);
    a->corridor.setCorridor(end, &*here, count);
    dtVcopy(a->target, end);
    a->has_path = true;
    update_corners(*a);
    return true;
}

void NavCrowd::reset_path(AgentId id) {
    Agent* a = find(id);
    if (!a) return;
    a->has_path = false;
    a->steering = false;
    a->remaining = 0;
    a->corner_count = 0;
    // vel is left alone: with no path the next steps aim for zero velocity, and the agent brakes
    // at its own acceleration.
    if (a->on_mesh) a->corridor.reset(a->corridor.getFirstPoly(), a->pos);
}

bool NavCrowd::has_path(AgentId id) const {
    const Agent* a = find(id);
    return a && a->has_path;
}

Vector3 NavCrowd::destination(AgentId id) const {
    const Agent* a = find(id);
    return a && a->has_path ? to_vec(a->target) : position(id);
}

float NavCrowd::remaining_distance(AgentId id) const {
    const Agent* a = find(id);
    return a && a->has_path ? a->remaining : 0.0f;
}

void NavCrowd::set_stopped(AgentId id, bool stopped) {
    Agent* a = find(id);
    if (!a) return;
    a->stopped = stopped;
    if (stopped) {
        // Halts at once instead of braking. Separation in update() can still push a stopped agent.
        dtVset(a->vel, 0, 0, 0);
        a->steering = false;
    }
}

bool NavCrowd::stopped(AgentId id) const {
    const Agent* a = find(id);
    return a && a->stopped;
}

bool NavCrowd::steering(AgentId id) const {
    const Agent* a = find(id);
    return a && a->steering;
}

void NavCrowd::update_corners(Agent& a) {
    a.corner_count = a.corridor.findCorners(a.corners, a.corner_flags, a.corner_polys, kMaxCorners, query_, &a.filter);
    // Path length through the corners; beyond the last one found, the straight line to the end.
    float length = 0;
    const float* from = a.pos;
    for (int i = 0; i < a.corner_count; ++i) {
        length += dtVdist(from, &a.corners[i * 3]);
        from = &a.corners[i * 3];
    }
    // Legs of 3 m and 4 m with the end flag set give 7. Without the flag, 5 m more in a straight
    // line gives 12, which can be too short because bends in that last part are not seen.
    if (a.corner_count == 0 || !(a.corner_flags[a.corner_count - 1] & DT_STRAIGHTPATH_END))
        length += dtVdist(from, a.corridor.getTarget());
    a.remaining = length;
}

void NavCrowd::gather_neighbours() {
    std::vector<std::uint32_t> active;
    float max_radius = 0.5f;
    for (auto& a : agents_)
        if (a && a->on_mesh) {
            active.push_back(a->id.index);
            max_radius = std::max(max_radius, a->params.radius);
        }
    // Each agent covers at most 2 x 2 cells while no radius outgrows the one the cells were sized for.
    const int capacity = static_cast<int>(active.size()) * 4;
    // The grid is rebuilt only when outgrown: 20 agents ask for 80 entries, and 64 is the least
    // allocated. Cells are 6 radii wide against an agent's 2, hence the 2 x 2 bound above. The
    // zero starting values force a build on the first call.
    if (capacity > grid_capacity_ || max_radius > grid_radius_) {
        grid_capacity_ = std::max(capacity, 64);
        grid_radius_ = max_radius;
        grid_ = std::make_unique<dtProximityGrid>();
        grid_->init(grid_capacity_, max_radius * 6.0f);
    }
    grid_->clear();
    for (std::size_t i = 0; i < active.size(); ++i) {
        const Agent& a = *agents_[active[i]];
        // Items carry the position in active, not the slot in agents_, so query results must be
        // mapped back through active.
        grid_->addItem(static_cast<unsigned short>(i), a.pos[0] - a.params.radius, a.pos[2] - a.params.radius,
                       a.pos[0] + a.params.radius, a.pos[2] + a.params.radius);
    }
    unsigned short ids[32];
    for (std::uint32_t index : active) {
        Agent& a = *agents_[index];
        a.neighbour_count = 0;
        const float range = a.query_range();
        const int n = grid_->queryItems(a.pos[0] - range, a.pos[2] - range, a.pos[0] + range, a.pos[2] + range, ids,
                                        32);
        for (int k = 0; k < n; ++k) {
            const Agent& b = *agents_[active[ids[k]]];
            if (&b == &a) continue;
            const float height = (a.params.height + b.params.height) * 0.5f;
            // Agents on different floors ignore each other: two agents 2 m tall interact only
            // while their heights differ by less than 2 m.
            if (std::abs(a.pos[1] - b.pos[1]) >= height) continue;
            const float d2 = dtVdist2DSqr(a.pos, b.pos);
            if (d2 > dtSqr(range)) continue;
            // Keep the nearest few, sorted.
            int slot = a.neighbour_count;
            if (slot == kMaxNeighbours) {
                if (d2 >= a.neighbours[kMaxNeighbours - 1].distance_sq) continue;
                slot = kMaxNeighbours - 1;
            } else {
                ++a.neighbour_count;
            }
            // Insertion from the back: with 1, 4, 9 stored, d2 = 2 shifts 9 and 4 up and lands
            // between 1 and 4. When the list is full, the farthest entry is overwritten.
            while (slot > 0 && a.neighbours[slot - 1].distance_sq > d2) {
                a.neighbours[slot] = a.neighbours[slot - 1];
                --slot;
            }
            a.neighbours[slot] = {b.id.index, d2};
        }
    }
}

void NavCrowd::plan_velocity(Agent& a, float dt) {
    dtVset(a.dvel, 0, 0, 0);
    a.steering = false;
    if (a.has_path && !a.stopped && a.corner_count > 0) {
        const float to_stop = a.remaining - a.params.stopping_distance;
        if (to_stop > 1e-3f) {
            float dir[3];
            dtVsub(dir, &a.corners[0], a.pos);
            dir[1] = 0;
            const float len = dtVlen(dir);
            if (len > 1e-5f) {
                float speed = a.params.speed;
                // Speed from which braking at the full acceleration ends just at the stop, sqrt(2
                // * a * d): an acceleration of 8 with 0.25 m left allows 2 m/s.
                if (a.params.auto_braking) speed = std::min(speed, std::sqrt(2.0f * a.params.acceleration * to_stop));
                speed = std::min(speed, to_stop / std::max(dt, 1e-4f));  // never overshoot the stop
                dtVscale(a.dvel, dir, speed / len);
                a.steering = true;
            }
        }
    }
    // The early returns below then leave the plain path velocity, or zero, as the answer.
    dtVcopy(a.nvel, a.dvel);
    if (!a.steering) return;
    // Steer around the neighbours this agent yields to.
    avoidance_->reset();
    for (int i = 0; i < a.neighbour_count; ++i) {
        const Agent& b = *agents_[a.neighbours[i].index];
        if (b.params.priority > a.params.priority) continue;
        avoidance_->addCircle(b.pos, b.params.radius, b.vel, b.dvel);
    }
    if (avoidance_->getObstacleCircleCount() == 0) return;
    const float range = a.query_range();
    // The cached walls are reused until the agent has moved a quarter of its range, 1.5 m for
    // radius 0.5, or their polygons no longer pass the filter.
    if (dtVdist2DSqr(a.pos, a.boundary.getCenter()) > dtSqr(range * 0.25f) || !a.boundary.isValid(query_, &a.filter))
        a.boundary.update(a.corridor.getFirstPoly(), a.pos, range, query_, &a.filter);
    for (int i = 0; i < a.boundary.getSegmentCount(); ++i) {
        const float* s = a.boundary.getSegment(i);
        if (dtTriArea2D(a.pos, s, s + 3) < 0.0f) continue;  // only walls in front
        avoidance_->addSegment(s, s + 3);
    }
    static const dtObstacleAvoidanceParams params = avoidance_params();
    avoidance_->sampleVelocityAdaptive(a.pos, a.params.radius, a.params.speed, a.vel, a.dvel, a.nvel, &params, nullptr);
}

void NavCrowd::update(float dt) {
    if (dt <= 0) return;
    for (auto& agent : agents_) {
        if (!agent || !agent->on_mesh || !agent->has_path) continue;
        Agent& a = *agent;
        if (!a.corridor.isValid(kLookAhead, query_, &a.filter)) {
            // The mesh or the area mask changed under the path.
            if (!plan(a, to_vec(a.target))) reset_path(a.id);
        } else if (a.corner_count > 0) {
            // Shortcut toward the corner after next (the corners come from the last step).
            a.corridor.optimizePathVisibility(&a.corners[std::min(1, a.corner_count - 1) * 3], a.params.radius * 30.0f,
                                              query_, &a.filter);
        }
    }
    gather_neighbours();
    // Everyone plans before anyone moves, so all agents react to the same set of positions and
    // current velocities.
    for (auto& agent : agents_)
        if (agent && agent->on_mesh) plan_velocity(*agent, dt);

    // Integrate with limited acceleration.
    for (auto& agent : agents_) {
        if (!agent || !agent->on_mesh) continue;
        Agent& a = *agent;
        if (a.stopped) {
            dtVset(a.vel, 0, 0, 0);
        } else {
            float dv[3];
            dtVsub(dv, a.nvel, a.vel);
            const float ds = dtVlen(dv);
            const float max_delta = a.params.acceleration * dt;
            // With an acceleration of 8 and dt 0.02 the velocity changes by at most 0.16 m/s, so
            // reaching 3.5 m/s from rest takes 22 steps. The limit applies to braking and turning
            // too.
            if (ds > max_delta) dtVscale(dv, dv, max_delta / ds);
            dtVadd(a.vel, a.vel, dv);
        }
        dtVmad(a.npos, a.pos, a.vel, dt);
    }

    // Separate overlapping agents: an agent gives way in full to more important ones and
    // half-way to equal ones; less important ones never push it.
    for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
        for (auto& agent : agents_) {
            if (!agent || !agent->on_mesh) continue;
            Agent& a = *agent;
            dtVset(a.disp, 0, 0, 0);
            float weight = 0;
            for (int i = 0; i < a.neighbour_count; ++i) {
                const Agent& b = *agents_[a.neighbours[i].index];
                if (b.params.priority > a.params.priority) continue;
                float diff[3];
                dtVsub(diff, a.npos, b.npos);
                diff[1] = 0;
                const float dist_sq = dtVlenSqr(diff);
                const float r = a.params.radius + b.params.radius;
                if (dist_sq > r * r) continue;
                const float share = b.params.priority < a.params.priority ? 1.0f : 0.5f;
                float dist = std::sqrt(dist_sq);
                float pen = r - dist;
                if (dist < 1e-4f) {
                    // On top of each other: part sideways, each its own way.
                    diff[0] = a.id.index < b.id.index ? 1.0f : -1.0f;
                    diff[2] = 0;
                    dist = 1.0f;
                    pen = r;
                }
                // diff / dist is the direction away from b. Two equal agents of radius 0.5
                // standing 0.8 m apart have pen 0.2, so each moves 0.2 * 0.5 * 0.7 = 0.07 m.
                dtVmad(a.disp, a.disp, diff, pen / dist * share * kResolveFactor);
                weight += 1;
            }
            // Averaged, so an agent caught between several others is not thrown by the sum of all
            // their pushes.
            if (weight > 0) dtVscale(a.disp, a.disp, 1.0f / weight);
        }
        // Applied only after every disp is known, so all agents of a pass are measured at the same
        // npos and the result does not depend on their order.
        for (auto& agent : agents_)
            if (agent && agent->on_mesh) dtVadd(agent->npos, agent->npos, agent->disp);
    }

    for (auto& agent : agents_) {
        if (!agent || !agent->on_mesh) continue;
        Agent& a = *agent;
        // Brings the free position back onto the mesh: the corridor follows npos through adjoining
        // polygons and stops at walls. vel keeps its integrated value, so velocity() does not show
        // pushes or walls.
        a.corridor.movePosition(a.npos, query_, &a.filter);
        dtVcopy(a.pos, a.corridor.getPos());
        if (!a.has_path) {
            a.corridor.reset(a.corridor.getFirstPoly(), a.pos);
        } else {
            update_corners(a);
        }
    }
}

}  // namespace engine
