#pragma once
// A ribbon trail that builds its own mesh every frame: every `Interval`
// seconds (at most once a frame) it records a pair of points `Width` apart
// across its object (along the object's up axis, scaled), each pair living
// `Time` seconds. The ribbon narrows along `Curve` and takes its colours from
// `Gradient`, both over the age of a pair (1 = the oldest), and is drawn in
// world space with `Material` in the object's layer.
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

class SuckerTrail : public engine::Component {
public:
    float Width = 1;
    float Time = 1;           // seconds
    float Interval = 0.016f;  // seconds
    engine::Gradient Gradient;
    engine::Curve Curve = engine::Curve::constant(0, 1, 1);
    engine::MaterialPtr Material;

    engine::Mesh MeshTrail{"sucker trail"};
    std::vector<engine::Vector3> Vertexs;  // two per pair: centre + offset, centre - offset
    std::vector<std::uint32_t> Triangles;
    std::vector<engine::Vector3> posList;       // centre of each pair, oldest first
    std::vector<engine::Vector3> trailGenList;  // half-width offset of each pair
    engine::Vector3 trailGen;
    engine::Vector3 lastTrailGen;
    std::vector<float> verttimer;  // remaining life of each pair
    float entimer = 0;

    // Whether the mesh was drawn in the last frame.
    bool Drawn() const { return drawn_; }

    static void describe(engine::TypeBuilder<SuckerTrail>& t);

protected:
    void on_start() override;
    void on_disable() override;
    void on_late_update() override;

private:
    void Reset();
    void RebuildMesh();

    bool drawn_ = false;
};

}  // namespace Games
