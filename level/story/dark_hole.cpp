#include "level/story/dark_hole.h"

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "level/story/story_screens.h"

namespace Games {
namespace {

// Vertex numbers of the window's and the view's corners.
constexpr std::uint32_t kWinLL = 0, kWinUL = 1, kWinUR = 2, kWinLR = 3;
constexpr std::uint32_t kViewLR = 4, kWinLR2 = 5, kWinUR2 = 6, kViewUR = 7, kWinUL2 = 8, kViewUL = 9, kWinLL2 = 10,
                        kViewLL = 11;

}  // namespace

engine::MeshPtr DarkHole::BuildMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->set_name("DarkHole");
    mesh->set_positions(std::vector<engine::Vector3>(12));
    // Four quads: below, right of, above and left of the window. The shader
    // draws both faces, so the winding does not matter.
    mesh->set_indices({kViewLL, kViewLR, kWinLR, kViewLL, kWinLR, kWinLL,      //
                       kViewLR, kViewUR, kWinUR2, kViewLR, kWinUR2, kWinLR2,   //
                       kViewUR, kViewUL, kWinUL2, kViewUR, kWinUL2, kWinUR,    //
                       kViewUL, kViewLL, kWinLL2, kViewUL, kWinLL2, kWinUL});
    return mesh;
}

void DarkHole::on_create() {
    ins_ = this;
    if (!cam) cam = StoryScreens::Current().UICamera();
    // Built here rather than taken from an asset: the vertices written below
    // must all exist.
    mesh = BuildMesh();
    if (get_component<DarkHoleImage>()) return;  // the canvas draws it
    auto* renderer = get_component<engine::MeshRenderer>();
    if (!renderer) renderer = &object().add_component<engine::MeshRenderer>();
    renderer->set_mesh(mesh);
    if (renderer->material_count() == 0) {
        auto material = std::make_shared<engine::Material>("Unlit/Transparent", "DarkHole");
        material->set_color(engine::Color(0, 0, 0, 1));
        material->set_float("_Alpha", 0.7f);
        renderer->set_shared_material(material);
    }
}

void DarkHole::on_start() { Layout(); }

void DarkHole::on_destroy() {
    if (ins_.get() == this) ins_ = nullptr;
}

bool DarkHole::Layout() {
    engine::Camera* camera = cam.get();
    if (!camera) {
        engine::log::error("camera is null ,darkhole will be disable!");
        return false;
    }
    engine::Transform& t = transform();
    const engine::Vector3 camPos = camera->transform().position();
    const engine::Vector3 place = camPos + engine::Vector3(0, 0, camera->near_clip() + 0.001f);
    constexpr float kScale = 100;
    // A mask drawn by a canvas stays where the canvas lays it out; its units
    // are those it would have in front of the camera.
    const bool own = get_component<DarkHoleImage>() == nullptr;
    if (own) {
        t.set_position(place);
        t.set_local_scale({kScale, kScale, kScale});
    }
    // The view's corners at the near plane, in the mask's own units (so the
    // mask covers the view whatever scale its parents have).
    const float z = camera->near_clip();
    const auto corner = [&](float vx, float vy) {
        const engine::Vector3 w = camera->viewport_to_world_point({vx, vy, z});
        engine::Vector3 p = own ? t.inverse_transform_point(w) : (w - place) * (1 / kScale);
        p.z = 0;
        return p;
    };
    const engine::Vector3 ll = corner(0, 0), ul = corner(0, 1), ur = corner(1, 1), lr = corner(1, 0);
    cornerScreen = {(ur - ul).length(), (ul - ll).length()};
    screenRate = cornerScreen.x > 0 ? static_cast<float>(camera->pixel_width()) / cornerScreen.x : 1;
    verts[kViewLR] = lr;
    verts[kViewUR] = ur;
    verts[kViewUL] = ul;
    verts[kViewLL] = ll;
    ApplyVertices();
    return true;
}

void DarkHole::Set(engine::Rect screenRect) {
    if (!Layout()) return;
    engine::Camera* camera = cam.get();
    const engine::Vector3 v = camera->screen_to_viewport_point({screenRect.x, screenRect.y, camera->near_clip()});
    rect = engine::Rect((v.x - 0.5f) * cornerScreen.x, (v.y - 0.5f) * cornerScreen.y, screenRect.width / screenRate,
                        screenRect.height / screenRate);
    UpdateMesh();
}

void DarkHole::SetByWorld(engine::Vector3 world, engine::Vector2 size) {
    engine::Camera* camera = cam.get();
    if (!camera) {
        engine::log::error("camera is null ,darkhole will be disable!");
        return;
    }
    const engine::Vector3 s = camera->world_to_screen_point(world);
    Set(engine::Rect(s.x - size.x / 2, s.y - size.y / 2, size.x, size.y));
}

void DarkHole::UpdateMesh() {
    const engine::Vector3 ll(rect.x, rect.y, 0), ul(rect.x, rect.y + rect.height, 0),
        ur(rect.x + rect.width, rect.y + rect.height, 0), lr(rect.x + rect.width, rect.y, 0);
    verts[kWinLL] = verts[kWinLL2] = ll;
    verts[kWinUL] = verts[kWinUL2] = ul;
    verts[kWinUR] = verts[kWinUR2] = ur;
    verts[kWinLR] = verts[kWinLR2] = lr;
    ApplyVertices();
}

void DarkHole::ApplyVertices() {
    if (mesh) mesh->set_positions({verts.begin(), verts.end()});
    if (auto* image = get_component<DarkHoleImage>()) image->set_vertices_dirty();
}

void DarkHoleImage::describe(engine::TypeBuilder<DarkHoleImage>& t) { t.base<engine::ui::Graphic>(); }

void DarkHoleImage::populate_mesh(engine::ui::MeshBuilder& out) {
    const DarkHole* hole = get_component<DarkHole>();
    if (!hole || !hole->mesh || hole->cornerScreen.x <= 0 || hole->cornerScreen.y <= 0) return;
    // Local units to a fraction of the view (the mask is centred on the
    // camera's axis), then onto this rectangle.
    const engine::Rect r = rect_transform().rect();
    const engine::ui::Color32 c = color32();
    for (const engine::Vector3& v : hole->mesh->positions()) {
        const float fx = v.x / hole->cornerScreen.x + 0.5f, fy = v.y / hole->cornerScreen.y + 0.5f;
        out.add_vertex({r.x + fx * r.width, r.y + fy * r.height, 0}, c, {fx, fy});
    }
    const auto& indices = hole->mesh->indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) out.add_triangle(indices[i], indices[i + 1], indices[i + 2]);
}

void DarkHoleTest::describe(engine::TypeBuilder<DarkHoleTest>& t) { t.field("radius", &DarkHoleTest::radius); }

void DarkHoleTest::on_update() {
    const engine::Input* input = engine::find_input(world());
    DarkHole* hole = DarkHole::ins();
    if (!input || !hole) return;
    const engine::Vector2 mouse = input->mouse_position();
    engine::log::info("mouse " + std::to_string(mouse.x) + ", " + std::to_string(mouse.y));
    hole->Set(engine::Rect(mouse.x - radius / 2, mouse.y - radius / 2, radius, radius));
}

}  // namespace Games
