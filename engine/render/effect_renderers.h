#pragma once
// Renderers whose mesh is rebuilt as they change: lines through points,
// trails behind moving objects and particle systems.
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/particle_simulation.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace engine {

// A camera-facing ribbon through its points.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool use_world_space = true;  // else the points are in the object's space
    bool loop = false;            // joins the last point to the first
    float width_multiplier = 1;
    Curve width_curve = Curve::constant(0, 1, 1);  // over the line, 0 (first point) .. 1 (last)
    Gradient color_gradient;                       // over the line

    void collect(const CameraView& view, std::vector<RenderItem>& out) override;

    static void describe(TypeBuilder<LineRenderer>& t);

private:
    Mesh mesh_{"line"};
};

// A ribbon along the path its object moved in the last `time` seconds.
class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        float time = 0;  // world time (s) when it was added
    };

    float lifetime = 5;                // seconds a point lives
    float min_vertex_distance = 0.1f;  // the object must move this far before a new point
    bool emitting = true;
    float width_multiplier = 1;
    Curve width_curve = Curve::constant(0, 1, 1);  // over the trail, 0 (head) .. 1 (tail)
    Gradient color_gradient;                       // over the trail, head .. tail

    // Drops every point (emission goes on).
    void clear() { points_.clear(); }
    const std::vector<Point>& points() const { return points_; }

    void collect(const CameraView& view, std::vector<RenderItem>& out) override;

    static void describe(TypeBuilder<TrailRenderer>& t);

protected:
    void on_enable() override;
    void on_late_update() override;

private:
    std::vector<Point> points_;
    Mesh mesh_{"trail"};
};

// Emits and simulates particles every frame (with or without a device) and
// draws them as camera-facing quads with its first material.
class ParticleSystem : public Renderer {
public:
    bool play_on_awake = true;

    ParticleSimulation& simulation() { return sim_; }
    const ParticleSimulation& simulation() const { return sim_; }
    ParticleSettings& settings() { return sim_.settings(); }
    void set_settings(const ParticleSettings& settings) { sim_.settings() = settings; }

    // With children: the particle systems of the child objects as well.
    void play(bool with_children = true);
    void stop(bool with_children = true, bool clear = false);
    void clear(bool with_children = true);
    void emit(int count) { sim_.emit(count); }
    bool is_playing() const { return sim_.is_playing(); }
    bool is_alive() const { return sim_.is_alive(); }
    std::size_t particle_count() const { return sim_.particle_count(); }
    std::span<const Particle> particles() const { return sim_.particles(); }
    void set_particles(std::span<const Particle> particles) { sim_.set_particles(particles); }

    void collect(const CameraView& view, std::vector<RenderItem>& out) override;

    static void describe(TypeBuilder<ParticleSystem>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    template <class Fn>
    void each(bool with_children, Fn fn);

    ParticleSimulation sim_;
    bool awoken_ = false;
    Mesh mesh_{"particles"};
    std::vector<BillboardPoint> scratch_;
};

}  // namespace engine
