/*
 * Rebuilds a world-space mesh whenever a line, trail or particle system is collected for a view,
 * then queues it as a render item. Ribbons are built towards the camera position, particle quads
 * from the camera rotation. The item points at the renderer's single mesh, which the next collect
 * overwrites, so items of one view must be drawn before the same renderer is collected again.
 * Trail points and particles advance in the update hooks, not in collect.
 */
#include "engine/render/effect_renderers.h"

#include "engine/render/ribbon.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Adds nothing when the mesh has no indices or the renderer has no material, so an empty line or
// trail costs no draw.
void add_item(Renderer& r, const Mesh& mesh, std::vector<RenderItem>& out) {
    if (mesh.indices().empty() || !r.shared_material()) return;
    RenderItem item;
    item.mesh = &mesh;
    item.material = r.shared_material().get();
    item.sort_position = mesh.bounds().center;
    item.sorting_order = r.sorting_order();
    out.push_back(item);  // points are in world space: identity model matrix
}

}  // namespace

// A loop of more than two points repeats the first one at the end: 4 points give 5 ribbon points
// with t = 0, 0.25, 0.5, 0.75, 1. An open line of 4 divides by 3 instead.
void LineRenderer::collect(const CameraView& view, std::vector<RenderItem>& out) {
    std::vector<RibbonPoint> points;
    const std::size_t n = positions.size();
    for (std::size_t i = 0; i < n + (loop && n > 2 ? 1 : 0); ++i) {
        const Vector3 p = positions[i % n];
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - (loop ? 0 : 1)) : 0.0f;
        points.push_back({use_world_space ? p : transform().transform_point(p),
                          width_curve.evaluate(t) * width_multiplier, color_gradient.evaluate(t)});
    }
    build_ribbon(mesh_, points, view.position);
    add_item(*this, mesh_, out);
}

void TrailRenderer::on_enable() { points_.clear(); }

// Expired points go first, so the distance test compares against a point that is still alive, or
// starts afresh when none is left.
void TrailRenderer::on_late_update() {
    const float now = Component::time().time();
    std::erase_if(points_, [&](const Point& p) { return now - p.time >= lifetime; });
    const Vector3 here = transform().position();
    if (emitting && (points_.empty() || distance(points_.back().position, here) >= min_vertex_distance))
        points_.push_back({here, now});
}

void TrailRenderer::collect(const CameraView& view, std::vector<RenderItem>& out) {
    std::vector<RibbonPoint> points;
    // Head first: the object itself, then the stored points from newest to oldest.
    std::vector<Vector3> path{transform().position()};
    // A stored point equal to its neighbour is skipped; otherwise an object at rest on its newest
    // point would give a zero-length segment.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (it->position != path.back()) path.push_back(it->position);
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        points.push_back({path[i], width_curve.evaluate(t) * width_multiplier, color_gradient.evaluate(t)});
    }
    build_ribbon(mesh_, points, view.position);
    add_item(*this, mesh_, out);
}

template <class Fn>
void ParticleSystem::each(bool with_children, Fn fn) {
    if (!with_children) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : get_components_in_children<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::play(bool with_children) {
    each(with_children, [](ParticleSystem& p) { p.sim_.play(); });
}

void ParticleSystem::stop(bool with_children, bool clear_particles) {
    each(with_children, [&](ParticleSystem& p) { p.sim_.stop(clear_particles); });
}

void ParticleSystem::clear(bool with_children) {
    each(with_children, [](ParticleSystem& p) { p.sim_.clear(); });
}

// Auto-play happens on the first enable only. The pose is set before play so that emission starts
// at the object.
void ParticleSystem::on_enable() {
    sim_.set_emitter_pose(transform().position(), transform().rotation());
    if (play_on_awake && !awoken_) sim_.play();
    awoken_ = true;
}

void ParticleSystem::on_update() {
    sim_.set_emitter_pose(transform().position(), transform().rotation());
    sim_.simulate(Component::time().delta_time());
}

void ParticleSystem::collect(const CameraView& view, std::vector<RenderItem>& out) {
    scratch_.clear();
    const bool world = sim_.settings().world_space;
    const Matrix4x4& m = transform().local_to_world_matrix();
    for (const Particle& p : sim_.particles())
        scratch_.push_back({world ? p.position : m.multiply_point3x4(p.position), p.size, p.color});
    build_billboards(mesh_, scratch_, view.rotation);
    add_item(*this, mesh_, out);
}

}  // namespace engine
