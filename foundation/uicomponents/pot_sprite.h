#pragma once
// A textured quad in the world with its own mesh, sized in pixels at 100 pixels
// per unit, rebuilt every frame after the other updates once started.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace KorviPlugin {

class PotSprite : public engine::Component {
public:
    static constexpr const char* TransparentShader = "Unlit/Sprite/Transparent";
    static constexpr const char* OpaqueShader = "Unlit/Sprite/Opaque";

    engine::TexturePtr _texture;
    engine::Color Color = engine::Color::white();
    engine::Vector2 _size{100, 100};
    bool _transparent = false;
    bool _needUpdate = false;
    engine::MeshPtr mesh;
    std::vector<engine::Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uv;
    engine::MaterialPtr _material;

    const engine::TexturePtr& Texture() const { return _texture; }
    void SetTexture(engine::TexturePtr texture);
    engine::Vector2 Size() const { return _size; }
    void SetSize(engine::Vector2 size);
    bool Transparent() const { return _transparent; }
    void SetTransparent(bool transparent);
    static void describe(engine::TypeBuilder<PotSprite>& t);

protected:
    void on_start() override;
    void on_late_update() override;

private:
    const char* shader_name() const { return _transparent ? TransparentShader : OpaqueShader; }
};

}  // namespace KorviPlugin
