#pragma once
// The spotlight of the tutorial: a dark full-screen mask in front of the UI
// camera with a rectangular window over the spot the player should press.
// The mask is a band of four quads around the window, built here with twelve
// vertices: 0..3 and 5, 6, 8, 10 are the window's corners, 4, 7, 9, 11 the
// view's corners at the camera's near plane. Every Set lays the mask out
// again, so it follows a resized screen.
//
// Units: rect and the vertices are in the mask's local units; Set takes
// screen pixels (lower-left origin).
//
// Under a canvas (the help root's "DarkHole" overlay) the mask is drawn by the
// canvas, over the screens, through a DarkHoleImage on the same object; a mask
// outside any canvas draws its mesh with a renderer of its own.
#include <array>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/graphic.h"

namespace engine {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Games {

class DarkHole : public engine::Component {
public:
    static DarkHole* ins() { return ins_.get(); }

    // The window: lower-left corner, width and height, in the mask's local units.
    engine::Rect rect;
    engine::MeshPtr mesh;
    std::array<engine::Vector3, 12> verts{};
    // Width and height of the UI camera's view at its near plane, in local units.
    engine::Vector2 cornerScreen;
    // Pixels per local unit.
    float screenRate = 1;
    // The UI camera; taken from the screens at creation unless set before.
    engine::Handle<engine::Camera> cam;

    // Lays the mask out, then puts the window over the screen rectangle (pixels).
    void Set(engine::Rect screenRect);
    // The window of `size` pixels centred on the screen point of a world position.
    void SetByWorld(engine::Vector3 world, engine::Vector2 size);

    // The mask's vertex positions and triangle list (the band around the window).
    static engine::MeshPtr BuildMesh();

protected:
    void on_create() override;
    void on_start() override;
    void on_destroy() override;

private:
    // Places the mask before the camera and writes the view's corners; false without a camera.
    bool Layout();
    // Writes the window's corners.
    void UpdateMesh();
    // Gives the vertices back to the mesh and to the canvas drawing it.
    void ApplyVertices();

    static inline engine::Handle<DarkHole> ins_;
};

// The mask as the canvas draws it: the DarkHole's mesh on the same object,
// its view corners on the corners of this graphic's rectangle (which the
// template stretches over the screen). It takes no hits: presses reach the
// control under the window and everything else alike.
class DarkHoleImage : public engine::ui::Graphic {
public:
    static void describe(engine::TypeBuilder<DarkHoleImage>& t);

protected:
    void on_create() override { set_raycast_target(false); }
    void populate_mesh(engine::ui::MeshBuilder& out) override;
};

// Developer aid: the window follows the mouse as a square of `radius` pixels.
class DarkHoleTest : public engine::Component {
public:
    float radius = 50;

    static void describe(engine::TypeBuilder<DarkHoleTest>& t);

protected:
    void on_update() override;
};

}  // namespace Games
