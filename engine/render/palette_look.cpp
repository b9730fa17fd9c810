/*
 * On creation the component fills in what its object's MeshRenderer lacks from the shared palette,
 * taking the material from a cache with one slot per kind, and multiplies the object's scale.
 */
#include "engine/render/palette_look.h"

#include <array>

#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Objects of one kind share a material while any of them lives.
MaterialPtr kind_material(PaletteKind kind, const Color& color) {
    // Weak pointers let a material die with its last user; the next request for that kind makes a
    // new one. The colour counts only when one is made.
    static std::array<std::weak_ptr<Material>, 8> made;
    std::weak_ptr<Material>& slot = made.at(static_cast<std::size_t>(kind));
    MaterialPtr m = slot.lock();
    if (!m) {
        m = std::make_shared<Material>("Lit", std::string(palette_kind_name(kind)));
        m->set_color(color);
        slot = m;
    }
    return m;
}

}  // namespace

void PaletteLook::on_create() {
    const PaletteEntry& look = Palette::shared().entry(kind);
    auto* renderer = object().get_component<MeshRenderer>();
    if (!renderer) renderer = &object().add_component<MeshRenderer>();
    if (!renderer->mesh()) renderer->set_mesh(primitive(look.primitive));
    if (renderer->material_count() == 0) renderer->set_shared_material(kind_material(kind, look.color));
    transform().set_local_scale(scale(transform().local_scale(), look.scale));
}

}  // namespace engine
