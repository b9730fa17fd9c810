#pragma once
// The navigation mesh of a scene, built with Recast from its walkable triangles, or loaded
// from the bytes such a build saved. Areas 0..5: polygons of area i carry flag bit i, so an
// area mask is a set of walkable areas.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

using AreaMask = std::uint32_t;
inline constexpr int kNavAreaCount = 6;
inline constexpr AreaMask kAllAreas = ~AreaMask{0};

// A box (any rotation) that marks the walkable surface inside it with `area`. Later volumes
// win over earlier ones where they overlap.
struct NavAreaVolume {
    Vector3 center{};
    Vector3 size{1, 1, 1};
    Quaternion rotation{};
    int area = 0;  // 0..5
};

struct NavGeometry {
    std::vector<Vector3> vertices;
    // Three per triangle. A triangle (a, b, c) is walkable when (b - a) x (c - a) points up
    // (clockwise seen from above) and the slope is gentle enough.
    std::vector<std::uint32_t> indices;
    std::vector<NavAreaVolume> volumes;

    // Appends a closed box whose faces face outward.
    void add_box(Vector3 center, Vector3 size, Quaternion rotation = {});
    // Appends a mesh placed by `rotation` and `position` (and `scale`).
    void add_mesh(std::span<const Vector3> mesh_vertices, std::span<const std::uint32_t> mesh_indices,
                  Vector3 position = {}, Quaternion rotation = {}, Vector3 scale = {1, 1, 1});
};

struct NavBuildSettings {
    float cell_size = 0.2f;    // metres, horizontal voxel size
    float cell_height = 0.1f;  // metres
    float agent_height = 2.0f;
    float agent_radius = 0.5f;  // walls are kept this far from the mesh edge
    float agent_max_climb = 0.4f;
    float agent_max_slope = 45.0f;  // degrees
    float region_min_size = 8.0f;   // cells (side of a square)
    float region_merge_size = 20.0f;
    float edge_max_length = 12.0f;         // metres
    float edge_max_error = 1.3f;           // cells
    float detail_sample_distance = 6.0f;   // cells
    float detail_sample_max_error = 1.0f;  // cell heights
    int tile_size = 64;                    // cells per tile side
};

// A path over polygons, from a start to an end point. Partial when the target could not be
// reached and the path ends at the nearest reachable point instead.
struct NavPath {
    enum class Status { Invalid, Partial, Complete };

    Status status = Status::Invalid;
    std::vector<std::uint32_t> polygons;
    Vector3 start{};
    Vector3 end{};

    bool complete() const { return status == Status::Complete; }
    void clear() { *this = {}; }
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Null (with an error logged) when the geometry yields no mesh.
    static std::unique_ptr<NavMesh> build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    // Null (with an error logged) when the bytes are not a saved mesh.
    static std::unique_ptr<NavMesh> load(std::span<const std::byte> bytes);
    std::vector<std::byte> save() const;

    const NavBuildSettings& settings() const { return settings_; }
    std::size_t polygon_count() const;

    // The nearest point on polygons of `mask` within `radius` (metres) of `p`.
    std::optional<Vector3> nearest_point(Vector3 p, float radius, AreaMask mask = kAllAreas) const;
    // The area (0..5) of the polygon under or nearest `p` within `radius`, if any.
    std::optional<int> area_at(Vector3 p, float radius) const;
    // Path between the nearest mesh points of `from` and `to` (each searched within
    // `snap_radius`) over polygons of `mask`. True only when complete.
    bool find_path(Vector3 from, Vector3 to, AreaMask mask, NavPath& out, float snap_radius = 2.0f) const;
    // The same from a known start polygon and point (the agents' corridors start there).
    bool find_path_from(std::uint32_t start_polygon, Vector3 start, Vector3 to, const dtQueryFilter& filter,
                        NavPath& out, float snap_radius = 2.0f) const;
    // Corner points of a path, start and end included.
    std::vector<Vector3> corners(const NavPath& path) const;

    dtNavMesh& detour() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }

private:
    NavMesh();
    bool init(std::vector<std::vector<std::byte>> tiles, int tiles_x, int tiles_z, const float origin[3]);

    NavBuildSettings settings_;
    float origin_[3] = {0, 0, 0};
    int tiles_x_ = 0, tiles_z_ = 0;
    std::vector<std::vector<std::byte>> tiles_;  // as built, for saving
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

// A Detour filter for an area mask (all area costs 1).
void make_filter(AreaMask mask, dtQueryFilter& filter);

}  // namespace engine
