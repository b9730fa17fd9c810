/*
 * Records the object's path as pairs of edge points and turns them into a strip mesh late in each
 * frame. Position, offset and timer of a pair sit at the same index in their lists, with two
 * entries in Vertexs, so all of them must grow and shrink together. on_late_update adds at most
 * one pair, ages the rest, then calls RebuildMesh and submits the result. Reset empties everything
 * at start and on disable, so a trail switched on again does not join up with its old path.
 */
#include "level/effects/sucker_trail.h"

#include <limits>

#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Games {

namespace {

// Never equal to a real top point, so the first pair after a start is always emitted.
engine::Vector3 Unset() {
    constexpr float big = std::numeric_limits<float>::max();
    return {big, -big, big};
}

}  // namespace

void SuckerTrail::Reset() {
    MeshTrail.clear();
    Vertexs.clear();
    posList.clear();
    trailGenList.clear();
    verttimer.clear();
    Triangles.clear();
    entimer = 0;
    lastTrailGen = Unset();
    drawn_ = false;
}

void SuckerTrail::on_start() { Reset(); }

void SuckerTrail::on_disable() { Reset(); }

void SuckerTrail::on_late_update() {
    const float dt = time().delta_time();
    entimer += dt;
    if (entimer >= Interval) {
        // The surplus is carried over: with Interval 0.016 and a frame of 0.02, 0.004 counts
        // towards the next pair.
        entimer -= Interval;
        const engine::Transform& t = transform();
        const engine::Vector3 scale = t.lossy_scale();
        const engine::Vector3 up = t.rotation() * engine::Vector3(0, Width * 0.5f, 0);
        trailGen = {up.x * scale.x, up.y * scale.y, up.z * scale.z};
        const engine::Vector3 position = t.position();
        // An object at rest adds no pairs, so its ribbon shrinks away as the old ones expire.
        if (lastTrailGen != position + trailGen) {
            lastTrailGen = position + trailGen;
            posList.push_back(position);
            trailGenList.push_back(trailGen);
            Vertexs.push_back(position + trailGen);
            Vertexs.push_back(position - trailGen);
            verttimer.push_back(Time);
        }
    }
    for (std::size_t i = 0; i < verttimer.size();) {
        // A pair recorded this frame is aged at once, so with Time 1 and a frame of 0.02 it ends
        // the frame at 0.98.
        verttimer[i] -= dt;
        if (verttimer[i] <= 0) {
            verttimer.erase(verttimer.begin() + static_cast<std::ptrdiff_t>(i));
            // Erasing from the front matches erasing timer i because pairs expire in the order
            // they were recorded, given one Time for all of them.
            Vertexs.erase(Vertexs.begin(), Vertexs.begin() + 2);
            posList.erase(posList.begin());
            trailGenList.erase(trailGenList.begin());
        } else {
            ++i;
        }
    }
    drawn_ = false;
    // One pair is only two points and spans no triangle; RebuildMesh also relies on this, since
    // its unsigned count - 2 would wrap below 2.
    if (Vertexs.size() < 3) return;
    RebuildMesh();
    if (!Material) return;
    if (auto* render = world().find_service<engine::RenderSystem>())
        render->draw_mesh(MeshTrail, *Material, engine::Matrix4x4::identity(), object().layer());
    drawn_ = true;
}

void SuckerTrail::RebuildMesh() {
    const std::size_t count = Vertexs.size();
    Triangles.clear();
    Triangles.reserve(3 * (count - 2));
    for (std::size_t j = 0; j + 2 < count; ++j) {
        const auto a = static_cast<std::uint32_t>(j);
        // Odd triangles are listed backwards to keep one winding along the strip: four points give
        // (0, 1, 2) and (3, 2, 1).
        if (j % 2 == 0) Triangles.insert(Triangles.end(), {a, a + 1, a + 2});
        else Triangles.insert(Triangles.end(), {a + 2, a + 1, a});
    }
    const std::size_t n = count / 2;
    std::vector<engine::Vector2> uvs(count);
    std::vector<engine::Color> colors(count);
    for (std::size_t p = 0; p < n; ++p) {
        // The texture runs from u = 1 at the oldest pair to 0 at the newest; three pairs get 1,
        // 0.5 and 0.
        const float u = n > 1 ? static_cast<float>(n - 1 - p) / static_cast<float>(n - 1) : 0.0f;
        uvs[2 * p] = {u, 0};
        uvs[2 * p + 1] = {u, 1};
        // Four pairs get 1, 0.75, 0.5 and 0.25, so the newest is at 1 / n and not at 0.
        const float age = 1 - static_cast<float>(p) / static_cast<float>(n);
        const engine::Vector3 offset = trailGenList[p] * Curve.evaluate(age);
        // Points are rebuilt from the stored centre and full offset, so the narrowing does not
        // compound from frame to frame.
        Vertexs[2 * p] = posList[p] + offset;
        Vertexs[2 * p + 1] = posList[p] - offset;
        colors[2 * p] = colors[2 * p + 1] = Gradient.evaluate(age);
    }
    MeshTrail.clear();
    MeshTrail.set_positions(Vertexs);
    MeshTrail.set_colors(std::move(colors));
    MeshTrail.set_uvs(std::move(uvs));
    MeshTrail.set_indices(Triangles);
}

void SuckerTrail::describe(engine::TypeBuilder<SuckerTrail>& t) {
    t.field("Width", &SuckerTrail::Width)
        .field("Time", &SuckerTrail::Time)
        .field("Interval", &SuckerTrail::Interval)
        .field("Gradient", &SuckerTrail::Gradient)
        .field("Curve", &SuckerTrail::Curve)
        .field("Material", &SuckerTrail::Material);
}

}  // namespace Games
