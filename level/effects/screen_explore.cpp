/*
 * Draws two screen distortions. The first is timed: Explore finds the instance, Exp stores the run
 * and enables it, each update turns the elapsed time into `range`, and rendering sends that to the
 * shader while drawing the image on a cached grid of quads. The second has no clock and draws with
 * its current fields for as long as it is enabled.
 */
#include "level/effects/screen_explore.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Games {

// The effect is not switched off here, so one that the scene enables runs with its own curve and
// time until its timer ends.
void QeltScreenExplore::on_create() { instance_ = this; }

void QeltScreenExplore::on_destroy() {
    if (instance_ == this) instance_ = nullptr;
    ImageEffectBase::on_destroy();
}

void QeltScreenExplore::Explore(const engine::Curve& c, engine::Vector2 at, float t, float multi) {
    if (!instance_) {
        static bool reported = false;
        if (!reported)
            engine::log::error("[Effect] Screen explore is missing from the camera; the explosion is not shown");
        reported = true;
        return;
    }
    instance_->Exp(c, at, t, multi);
}

void QeltScreenExplore::Exp(const engine::Curve& c, engine::Vector2 at, float t, float multi) {
    // A time of 0 or less is accepted: the first update already finds the timer at or past it and
    // switches off after setting `range` once.
    if (!(t > 0)) ReportOnce("time", "[Effect] " + name() + ": explore time is not above 0; it ends at once");
    rangeMulti = multi;
    time = t;
    timer = 0;
    set_enabled(true);
    center = at;
    curve = c;
}

void QeltScreenExplore::on_update() {
    timer += engine::Component::time().delta_time();
    // Read before the end check, so the last frame is drawn with the range of the final moment and
    // not that of the update before.
    range = curve.evaluate(Progress(timer, time));
    if (timer >= time) {
        timer = 0;
        set_enabled(false);  // this frame is still drawn
    }
}

void QeltScreenExplore::BuildGrid(engine::Mesh& mesh, int columns, int rows) {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    std::vector<std::uint32_t> indices;
    // Neither count may be negative, since the cast would turn it into a huge size to reserve; the
    // render clamps both to at least 1. The default 30 x 25 gives 750 quads, 3000 vertices and
    // 4500 indices.
    const std::size_t quads = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    positions.reserve(quads * 4);
    uvs.reserve(quads * 4);
    indices.reserve(quads * 6);
    for (int d = 0; d < columns; ++d) {
        const float x0 = static_cast<float>(d) / columns, x1 = static_cast<float>(d + 1) / columns;
        for (int i = 0; i < rows; ++i) {
            const float y0 = static_cast<float>(i) / rows, y1 = static_cast<float>(i + 1) / rows;
            // Quads share no vertices, so each starts its indices at the current vertex count: the
            // second quad has base 4 and the indices 4, 5, 6, 4, 6, 7. Neighbours still meet
            // without gaps because x1 of one column and x0 of the next come from the same
            // division.
            const auto base = static_cast<std::uint32_t>(positions.size());
            for (engine::Vector2 p :
                 {engine::Vector2(x1, y0), engine::Vector2(x0, y0), engine::Vector2(x0, y1), engine::Vector2(x1, y1)}) {
                positions.emplace_back(p.x, p.y, -1.0f);
                uvs.push_back(p);
            }
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + k);
        }
    }
    mesh.clear();
    mesh.set_positions(std::move(positions));
    mesh.set_uvs(std::move(uvs));
    mesh.set_indices(std::move(indices));
}

void QeltScreenExplore::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                                        const engine::TexturePtr& destination) {
    // The image still has to reach the destination when the effect cannot draw, hence the plain
    // copy.
    if (!CanDraw(0)) {
        ctx.blit(source, destination);
        return;
    }
    const float drawnRange = range * rangeMulti;
    // The clamping works on local copies, so the fields keep the values they were configured with.
    int columns = screenWidth, rows = screenHeight;
    if (columns < 1 || rows < 1) {
        ReportOnce("grid", "[Effect] " + name() + ": grid " + std::to_string(screenWidth) + " x " +
                               std::to_string(screenHeight) + " has no quads; at least 1 x 1 is used");
        columns = std::max(columns, 1);
        rows = std::max(rows, 1);
    }
    // The cached size starts at 0 x 0 and the counts here are at least 1, so the first draw builds
    // the grid; later ones rebuild it just when a count has changed.
    if (columns != gridColumns_ || rows != gridRows_) {
        BuildGrid(grid_, columns, rows);
        gridColumns_ = columns;
        gridRows_ = rows;
    }

    ctx.set_target(destination);
    // The source is sampled unfiltered for this pass only: pooled targets are shared.
    const engine::FilterMode filter = source->filter();
    source->set_filter(engine::FilterMode::Point);
    engine::Material* m = material();
    engine::ShaderProperties props = m->properties();
    props.set_texture("_MainTex", source);
    props.set_float("power", power);
    // One vector carries four values: the centre in x and y, the amplitude in z and the scaled
    // range in w. A range of 0.5 with a rangeMulti of 2 arrives as 1.
    props.set_vector("center", {center.x, center.y, amplitude, drawnRange});
    // Maps 0..1 in x and y onto the whole target, matching the grid's positions; the depth range
    // of -2 to 2 keeps the quads at -1 inside the view.
    const engine::Matrix4x4 unit = engine::Matrix4x4::orthographic(0, 1, 0, 1, -2, 2);
    ctx.draw_mesh(grid_, engine::Matrix4x4::identity(), *m, 0, engine::Matrix4x4::identity(), unit, -1, &props);
    source->set_filter(filter);
}

void QeltScreenExplore::describe(engine::TypeBuilder<QeltScreenExplore>& t) {
    t.base<ImageEffectBase>()
        .field("screenWidth", &QeltScreenExplore::screenWidth)
        .field("screenHeight", &QeltScreenExplore::screenHeight)
        .field("amplitude", &QeltScreenExplore::amplitude)
        .field("range", &QeltScreenExplore::range)
        .field("rangeMulti", &QeltScreenExplore::rangeMulti)
        .field("center", &QeltScreenExplore::center)
        .field("power", &QeltScreenExplore::power)
        .field("curve", &QeltScreenExplore::curve)
        .field("time", &QeltScreenExplore::time);
}

void QeltScreenExploreIn::on_create() { instance_ = this; }

void QeltScreenExploreIn::on_destroy() {
    if (instance_ == this) instance_ = nullptr;
    ImageEffectBase::on_destroy();
}

void QeltScreenExploreIn::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                                          const engine::TexturePtr& destination) {
    engine::Material* m = material();
    m->set_vector("_RPQ", {R, P, Q, 0});
    m->set_vector("_Center", {center.x, center.y, 0, 0});
    Draw(ctx, source, destination);
}

void QeltScreenExploreIn::describe(engine::TypeBuilder<QeltScreenExploreIn>& t) {
    t.base<ImageEffectBase>()
        .field("center", &QeltScreenExploreIn::center)
        .field("R", &QeltScreenExploreIn::R)
        .field("P", &QeltScreenExploreIn::P)
        .field("Q", &QeltScreenExploreIn::Q);
}

}  // namespace Games
