#pragma once
// Base of everything a canvas draws: a mesh in the object's rectangle, a colour,
// a material and whether it takes pointer hits. The mesh is rebuilt when marked
// dirty or when the rectangle changed; the mesh effects of the object then
// rewrite it in component order.
#include <memory>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/mesh_builder.h"
#include "engine/ui/rect_transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Canvas;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void set_color(Color c);
    // A multiplier applied when drawing, leaving color() alone (selectables' state tints).
    Color tint() const { return tint_; }
    void set_tint(Color c) { tint_ = c; }
    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool on) { raycast_target_ = on; }
    static void describe(TypeBuilder<Graphic>& t);

    // The material drawn with; none is the canvas's default ("UI/Default").
    const std::shared_ptr<Material>& material() const { return material_; }
    void set_material(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // The texture the mesh samples (none: white).
    virtual TexturePtr main_texture() const { return nullptr; }

    RectTransform& rect_transform() const;
    // The nearest canvas above (itself included), or null.
    Canvas* canvas() const;

    void set_vertices_dirty() { dirty_ = true; }
    bool vertices_dirty() const { return dirty_; }
    // The mesh in the rectangle's space, rebuilt first when needed.
    const MeshBuilder& mesh();
    void rebuild();

    // Whether a hit at a screen point lands on this graphic (its rectangle by default).
    virtual bool raycast(Vector2 screen_point) const;

protected:
    // Fills the mesh; the default is the rectangle in the colour.
    virtual void populate_mesh(MeshBuilder& out);
    void on_enable() override { dirty_ = true; }
    Color32 color32() const;

private:
    MeshBuilder mesh_;
    Color color_ = Color::white();
    Color tint_ = Color::white();
    std::shared_ptr<Material> material_;
    Rect built_rect_;
    bool raycast_target_ = true;
    bool dirty_ = true;
};

// A component that rewrites the mesh of its object's graphic on every rebuild.
class MeshEffect : public Component {
public:
    virtual void modify_mesh(MeshBuilder& mesh) = 0;
    Graphic* graphic() const { return get_component<Graphic>(); }

protected:
    void set_graphic_dirty() const {
        if (Graphic* g = graphic()) g->set_vertices_dirty();
    }
    void on_enable() override { set_graphic_dirty(); }
    void on_disable() override { set_graphic_dirty(); }
};

Color32 to_color32(const Color& c);

}  // namespace engine::ui
