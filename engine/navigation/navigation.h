#pragma once
// The navigation of one World: the mesh of the active scene and the agents walking it. The
// mesh is made on first use after a scene load: read from "<assets>/scenes/<scene>.navmesh"
// when that file exists (see bake), else built from the scene's NavMeshSource and
// NavMeshVolume components. The Navigation phase of every frame moves the agents.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_crowd.h"
#include "engine/scene/schedule.h"

namespace engine {

class NavMeshAgent;
class Scene;
class World;

class Navigation {
public:
    explicit Navigation(World& world);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // The World's navigation, made on first use.
    static Navigation& of(World& world);

    // Settings for meshes built from the scene (a baked file carries its own).
    NavBuildSettings& build_settings() { return settings_; }

    // The mesh of the active scene, null when it has none.
    const NavMesh* mesh();
    NavCrowd* crowd();
    // Drops the mesh; the next use makes it again (after the scene's geometry changed).
    void invalidate();

    // The geometry and volumes of the active scene's sources.
    NavGeometry collect_geometry() const;
    // Builds the active scene's mesh from its sources and writes it to `file`.
    bool bake(const std::filesystem::path& file);
    std::filesystem::path baked_file() const;

    // Nearest point of the mesh within `radius` (metres) over the areas of `mask`.
    std::optional<Vector3> nearest_point(Vector3 p, float radius, AreaMask mask = kAllAreas);
    // Path between two points; true only when complete.
    bool calculate_path(Vector3 from, Vector3 to, AreaMask mask, NavPath& out);

    // One Navigation phase of `dt` seconds.
    void update(float dt);

private:
    friend class NavMeshAgent;
    void ensure_mesh();

    World& world_;
    SystemId system_;
    NavBuildSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    const Scene* mesh_scene_ = nullptr;
    int mesh_load_index_ = -1;
    bool ready_ = false;  // mesh_ (possibly null) belongs to the active scene
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
