/*
 * Holds one mesh and one crowd for the active scene and steps the agents in the Navigation phase.
 * Both mesh() and crowd() go through ensure_mesh, which compares the scene and its load index with
 * those of the last build and, on a difference or after invalidate, takes the agents out, replaces
 * mesh and crowd and lets the active agents join again.
 */
#include "engine/navigation/navigation.h"

#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/scene/world.h"

namespace engine {

Navigation::Navigation(World& world) : world_(world) {
    system_ = world.schedule().add(Phase::Navigation, "navigation",
                                   [this](World& w) { update(w.time().delta_time()); });
}

// The scheduled lambda holds `this`, so it has to leave the schedule before the object goes.
Navigation::~Navigation() { world_.schedule().remove(system_); }

Navigation& Navigation::of(World& world) {
    if (Navigation* navigation = world.find_service<Navigation>()) return *navigation;
    return world.emplace_service<Navigation>(world);
}

std::filesystem::path Navigation::baked_file() const {
    return world_.options().assets_root / "scenes" / (world_.active_scene().name() + ".navmesh");
}

NavGeometry Navigation::collect_geometry() const {
    NavGeometry geometry;
    const Scene* scene = &world_.active_scene();
    for (NavMeshSource* source : world_.find_components<NavMeshSource>())
        if (&source->object().scene() == scene) source->append_to(geometry);
    for (NavMeshVolume* volume : world_.find_components<NavMeshVolume>())
        if (&volume->object().scene() == scene) volume->append_to(geometry);
    return geometry;
}

bool Navigation::bake(const std::filesystem::path& file) {
    auto mesh = NavMesh::build(collect_geometry(), settings_);
    // A failed build returns before the file is opened, so a mesh baked earlier stays as it was.
    if (!mesh) return false;
    const auto bytes = mesh->save();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened ends here too, since its stream has already failed; a
    // directory error in `ec` shows up the same way.
    if (!out) {
        log::error("[Navigation] Cannot write " + file.string());
        return false;
    }
    return true;
}

void Navigation::invalidate() { ready_ = false; }

void Navigation::ensure_mesh() {
    const Scene& scene = world_.active_scene();
    if (ready_ && mesh_scene_ == &scene && mesh_load_index_ == scene.load_index()) return;
    // Agents keep a pointer to the crowd and an id in it, so they leave before it is destroyed;
    // the crowd was made from the mesh and goes before it.
    for (NavMeshAgent* agent : agents_) agent->leave();
    crowd_.reset();
    mesh_.reset();
    mesh_scene_ = &scene;
    mesh_load_index_ = scene.load_index();
    // Set even when no mesh comes out below, so that a scene without one is not tried again each
    // frame.
    ready_ = true;

    const std::filesystem::path file = baked_file();
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        mesh_ = NavMesh::load(std::as_bytes(std::span(raw)));
        if (!mesh_) log::error("[Navigation] " + file.string() + " unusable; building from the scene");
    }
    if (!mesh_) {
        NavGeometry geometry = collect_geometry();
        if (!geometry.indices.empty()) mesh_ = NavMesh::build(geometry, settings_);
    }
    if (mesh_) crowd_ = std::make_unique<NavCrowd>(*mesh_);
    for (NavMeshAgent* agent : agents_)
        if (agent->is_active_and_enabled()) agent->join();
}

const NavMesh* Navigation::mesh() {
    ensure_mesh();
    return mesh_.get();
}

NavCrowd* Navigation::crowd() {
    ensure_mesh();
    return crowd_.get();
}

std::optional<Vector3> Navigation::nearest_point(Vector3 p, float radius, AreaMask mask) {
    const NavMesh* m = mesh();
    return m ? m->nearest_point(p, radius, mask) : std::nullopt;
}

bool Navigation::calculate_path(Vector3 from, Vector3 to, AreaMask mask, NavPath& out) {
    out.clear();
    const NavMesh* m = mesh();
    return m && m->find_path(from, to, mask, out);
}

void Navigation::update(float dt) {
    NavCrowd* c = crowd();
    if (!c || dt <= 0) return;
    // Indexing with a fresh size each time stays in range if a call changes `agents_`, where an
    // iterator could dangle.
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->before_update();
    c->update(dt);
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->after_update(dt);
}

}  // namespace engine
