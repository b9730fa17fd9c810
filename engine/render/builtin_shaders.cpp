// Shaders the engine itself needs, embedded so that they exist without assets.
#include "engine/render/shader.h"

namespace engine {
namespace {

constexpr const char* k_blit_vs = R"(
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
)";

constexpr const char* k_blit_fs = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(_MainTex, v_uv * _MainTex_ST.xy + _MainTex_ST.zw); }
)";

}  // namespace

// The 2-D path: positions in target pixels, colours per vertex.
const std::string_view builtin_stage::ui_vertex = R"(
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position.xy, 0.0, 1.0);
}
)";

const std::string_view builtin_stage::ui_fragment = R"(
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(_MainTex, v_uv) * v_color; }
)";

namespace {

constexpr const char* k_color_vs = R"(
out vec4 v_color;
void main() {
    v_color = a_color;
    gl_Position = u_mvp * vec4(a_position, 1.0);
}
)";

constexpr const char* k_color_fs = R"(
uniform vec4 _Color;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = _Color * v_color; }
)";

// Each covering fragment adds the same small colour, so the picture's
// brightness counts the layers drawn at a pixel.
constexpr const char* k_overdraw_fs = R"(
uniform vec4 _OverdrawColor;
out vec4 o_color;
void main() { o_color = _OverdrawColor; }
)";

constexpr const char* k_error_fs = R"(
in vec4 v_color;
out vec4 o_color;
void main() { o_color = vec4(1.0, 0.0, 1.0, 1.0); }
)";

}  // namespace

void add_builtin_shaders(ShaderLibrary& library) {
    const RenderState no_depth{BlendMode::Opaque, CullMode::None, false, false};
    ShaderProperties st;
    st.set_vector("_MainTex_ST", Vector4(1, 1, 0, 0));
    st.set_texture("_MainTex", Texture::white());
    library.add(std::make_shared<Shader>(std::string(builtin_shader::blit),
                                         std::vector<ShaderPass>{{k_blit_vs, k_blit_fs, no_depth}},
                                         render_queue::overlay, st));

    const RenderState ui_state{BlendMode::Alpha, CullMode::None, false, false};
    library.add(std::make_shared<Shader>(std::string(builtin_shader::ui),
                                         std::vector<ShaderPass>{{std::string(builtin_stage::ui_vertex),
                                                                  std::string(builtin_stage::ui_fragment), ui_state}},
                                         render_queue::overlay));

    ShaderProperties white;
    white.set_color("_Color", Color{1, 1, 1, 1});
    library.add(std::make_shared<Shader>(std::string(builtin_shader::unlit_color),
                                         std::vector<ShaderPass>{{k_color_vs, k_color_fs, RenderState{}}},
                                         render_queue::geometry, white, ShaderTags{{"RenderType", "Opaque"}}));

    // One layer adds 0.1 red, 0.04 green, 0.02 blue: ten layers saturate red, so
    // the hot spots turn from dark red through orange to white. With Z, a layer
    // behind one already drawn fails the depth test and does not count.
    ShaderProperties overdraw;
    overdraw.set_color("_OverdrawColor", Color{0.1f, 0.04f, 0.02f, 1});
    const RenderState with_z{BlendMode::Additive, CullMode::None, true, true};
    const RenderState without_z{BlendMode::Additive, CullMode::None, false, false};
    library.add(std::make_shared<Shader>(std::string(builtin_shader::overdraw_with_z),
                                         std::vector<ShaderPass>{{k_color_vs, k_overdraw_fs, with_z}},
                                         render_queue::geometry, overdraw));
    library.add(std::make_shared<Shader>(std::string(builtin_shader::overdraw_without_z),
                                         std::vector<ShaderPass>{{k_color_vs, k_overdraw_fs, without_z}},
                                         render_queue::geometry, overdraw));
    library.add(std::make_shared<Shader>(std::string(builtin_shader::error),
                                         std::vector<ShaderPass>{{k_color_vs, k_error_fs, RenderState{}}}));
}

}  // namespace engine
