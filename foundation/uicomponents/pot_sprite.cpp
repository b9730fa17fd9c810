#include "foundation/uicomponents/pot_sprite.h"

#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_shaders.h"

namespace KorviPlugin {

void PotSprite::SetTexture(engine::TexturePtr texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    _needUpdate = true;
}

void PotSprite::SetSize(engine::Vector2 size) {
    if (size == _size) return;
    _size = size;
    _needUpdate = true;
}

void PotSprite::SetTransparent(bool transparent) {
    if (transparent == _transparent) return;
    _transparent = transparent;
    _needUpdate = true;
}

void PotSprite::on_start() {
    engine::ui::register_ui_shaders(engine::shaders());
    _material = std::make_shared<engine::Material>(engine::shaders().find_or_error(shader_name()), "PotSprite");
    auto& renderer = object().get_or_add_component<engine::MeshRenderer>();
    renderer.set_shared_material(_material);
    // The renderer holds the mesh (it is this engine's mesh filter).
    mesh = std::make_shared<engine::Mesh>("PotSprite");
    renderer.set_mesh(mesh);
    vertices.assign(4, engine::Vector3::zero());
    triangles = {0, 1, 2, 2, 3, 0};
    uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    colors.assign(4, Color);
    _needUpdate = true;
}

void PotSprite::on_late_update() {
    if (!_needUpdate || !mesh) return;
    // The flag stays set: from the first frame on the quad follows Color every frame.
    const float w = _size.x * 0.01f, h = _size.y * 0.01f;
    vertices = {{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}};
    colors.assign(4, Color);
    mesh->set_positions(vertices);
    mesh->set_uvs(uv);
    mesh->set_colors(colors);
    mesh->set_indices(triangles);
    _material->set_shader(engine::shaders().find_or_error(shader_name()));
    _material->set_main_texture(_texture);
}

}  // namespace KorviPlugin
