/*
 * Turns mesh draws and blits into device draw calls, one per material pass, each carrying the
 * context's globals. A blit is a mesh draw of a fixed quad with identity matrices, after
 * set_target() has selected the destination and applied any viewport registered for it.
 */
#include "engine/render/render_context.h"

namespace engine {
namespace {

MeshPtr make_blit_quad() {
    auto m = std::make_shared<Mesh>("blit quad");
    m->set_positions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    m->set_uvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m->set_indices({0, 1, 2, 0, 2, 3});
    return m;
}

}  // namespace

RenderContext::RenderContext(RenderDevice& device)
    : device_(&device), blit_quad_(make_blit_quad()), copy_material_(builtin_shader::blit, "Blit") {}

void RenderContext::blit(const TexturePtr& source, const TexturePtr& destination, const Material* material, int pass) {
    if (!material) material = &copy_material_;
    set_target(destination);
    // Works on a copy, so the source texture never stays behind in the caller's material.
    ShaderProperties props = material->properties();
    props.set_texture("_MainTex", source);
    draw_mesh(*blit_quad_, Matrix4x4::identity(), *material, pass, Matrix4x4::identity(), Matrix4x4::identity(), -1,
              &props);
}

void RenderContext::set_target(const TexturePtr& target) {
    device_->set_target(target.get());
    // Applied after the device's set_target(), which may reset the viewport to the whole target.
    if (target_viewport_ && target.get() == viewport_target_) device_->set_viewport(*target_viewport_);
}

void RenderContext::set_viewport_of(const Texture* target, std::optional<RectInt> viewport) {
    viewport_target_ = target;
    target_viewport_ = viewport;
}

void RenderContext::draw_mesh(const Mesh& mesh, const Matrix4x4& model, const Material& material, int pass,
                              const Matrix4x4& view, const Matrix4x4& projection, int submesh,
                              const ShaderProperties* properties) {
    DrawCall call;
    call.mesh = &mesh;
    call.submesh = submesh;
    call.shader = material.shader().get();
    // Given properties replace the material's own set entirely; the two are not merged here.
    call.properties = properties ? properties : &material.properties();
    call.globals = &globals_;
    call.model = model;
    call.view = view;
    call.projection = projection;
    call.label = material.name();
    const int passes = material.pass_count();
    // With three passes, -1 draws 0, 1 and 2; 1 draws only 1; 3 draws nothing.
    for (int p = pass < 0 ? 0 : pass; p < (pass < 0 ? passes : std::min(pass + 1, passes)); ++p) {
        call.pass = p;
        device_->draw(call);
    }
}

}  // namespace engine
