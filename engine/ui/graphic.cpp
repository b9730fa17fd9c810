/*
 * Builds and caches the mesh of a canvas element. Setters only mark it dirty; the work happens
 * when mesh() is next called, which also compares the current rectangle with the one last built. A
 * rebuild lets the subclass fill the mesh, then passes it through the object's effects.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

Color32 to_color32(const Color& c) {
    // Clamped before rounding so the byte can't wrap: 0.5 gives 128, 1.7 gives 255.
    auto b = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void Graphic::set_color(Color c) {
    if (c == color_) return;
    color_ = c;
    dirty_ = true;
}

Color32 Graphic::color32() const { return to_color32(color_); }

RectTransform& Graphic::rect_transform() const {
    // Graphics live on UI objects; a plain transform is replaced on first use.
    if (auto* r = rect_transform_of(object())) return *r;
    return object().replace_transform<RectTransform>();
}

Canvas* Graphic::canvas() const { return get_component_in_parent<Canvas>(true); }

const MeshBuilder& Graphic::mesh() {
    if (dirty_ || !(rect_transform().rect() == built_rect_)) rebuild();
    return mesh_;
}

void Graphic::rebuild() {
    built_rect_ = rect_transform().rect();
    mesh_.clear();
    populate_mesh(mesh_);
    std::vector<MeshEffect*> effects;
    object().get_components(effects);
    for (MeshEffect* e : effects) e->modify_mesh(mesh_);
    // Cleared last, so dirty marks set during the build don't trigger another one.
    dirty_ = false;
}

void Graphic::populate_mesh(MeshBuilder& out) { out.add_rect(rect_transform().rect(), {0, 0, 1, 1}, color32()); }

bool Graphic::raycast(Vector2 screen_point) const { return rect_transform().contains_world_point(screen_point); }

}  // namespace engine::ui
