#include "engine/ui/ui_shaders.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
namespace {

constexpr const char* k_grey_fs = R"(
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    o_color = vec4(g, g, g, c.a);
}
)";

// The 2-D path's attributes placed in the world by the model-view-projection.
constexpr const char* k_sprite_vs = R"(
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
)";

}  // namespace

void register_ui_shaders(ShaderLibrary& library) {
    // A replaced shader gets a new id and so a new GL program: keep the ones there.
    if (library.find(ui_shader::grey) && library.find(ui_shader::sprite_transparent) &&
        library.find(ui_shader::sprite_opaque))
        return;
    // The grey shader keeps the 2-D path's own vertex stage and state.
    ShaderPass grey{"", k_grey_fs, RenderState{BlendMode::Alpha, CullMode::None, false, false}};
    if (const ShaderPtr ui = library.find(builtin_shader::ui); ui && !ui->passes().empty()) {
        grey.vertex = ui->passes().front().vertex;
        grey.state = ui->passes().front().state;
    }
    library.add(
        std::make_shared<Shader>(std::string(ui_shader::grey), std::vector<ShaderPass>{grey}, render_queue::overlay));
    const std::string sprite_fs(builtin_stage::ui_fragment);
    const RenderState blended{BlendMode::Alpha, CullMode::None, true, false};
    const RenderState opaque{BlendMode::Opaque, CullMode::None, true, true};
    library.add(std::make_shared<Shader>(std::string(ui_shader::sprite_transparent),
                                         std::vector<ShaderPass>{{k_sprite_vs, sprite_fs, blended}},
                                         render_queue::transparent));
    library.add(std::make_shared<Shader>(std::string(ui_shader::sprite_opaque),
                                         std::vector<ShaderPass>{{k_sprite_vs, sprite_fs, opaque}},
                                         render_queue::geometry));
}

}  // namespace engine::ui
