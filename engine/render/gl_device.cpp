/*
 * Draws meshes and 2-D batches with OpenGL 3.3, creating programs, buffers and textures on first
 * use and caching them by engine id. Version numbers on meshes and textures decide when their data
 * is uploaded again. A frame starts with begin_frame, which frees released objects, forgets the
 * cached render state and selects the back buffer; targets, clears and draws follow until
 * end_frame. The viewport, bound framebuffer and render state are mirrored on the CPU, so GL
 * changes made elsewhere during a frame can leave the mirrors stale. Every call, construction and
 * destruction included, needs the GL context to be current.
 */
#include "engine/render/gl_device.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

// Put in front of each vertex stage. The attribute locations must match the ones set up in mesh()
// and in the GlDevice constructor. The closing #line makes compile errors count from the first
// line of the pass's own source.
constexpr const char* k_vertex_prelude = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform mat4 u_mvp;
// World-space normals: the inverse transpose of u_model, made once a draw
// rather than once a vertex (the software rasterizer pays for every vertex).
uniform mat3 u_normal_matrix;
#line 1
)";

// Has no #line of its own: program() adds one after the optional macro definition, which must
// itself come after #version.
constexpr const char* k_fragment_prelude = R"(#version 330 core
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_projection;
)";

// A fragment stage that names this macro gets a second program with it
// defined, drawn while its _MainTex is the plain white texture: the stage can
// then skip a sample that would give 1 (the software rasterizer's fragments
// pay for every texture sample).
constexpr std::string_view k_white_main_tex = "WHITE_MAIN_TEX";

// Interleaved vertex: position, normal, uv, colour (12 floats). Missing streams
// take defaults so that every shader can read every input.
constexpr int k_floats_per_vertex = 12;

// A uniform that bind_properties fills by name. Samplers are given texture units 0, 1, 2 and so on
// in the order GL lists them.
struct GlUniform {
    std::string name;
    GLenum type = 0;
    GLint location = -1;
    int unit = -1;  // samplers only
};

// A linked program with the locations of the built-in uniforms; -1 marks one that the linked
// program does not use. While ok is false the program must not be drawn with.
struct GlProgram {
    GLuint id = 0;
    GLint model = -1, view = -1, projection = -1, mvp = -1, normal_matrix = -1;
    std::vector<GlUniform> uniforms;  // the material-facing ones
    bool ok = false;
    bool has_white_variant = false;  // the fragment stage names k_white_main_tex
};

// The GL buffers of one mesh and the mesh version they were last filled from.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::uint32_t version = 0;
};

// The GL side of one texture. fbo and depth stay 0 unless it is a render target (and, for depth,
// one that asks for it). Pixels and sampler settings have separate versions, so changing the
// filter does not upload the image again.
struct GlTexture {
    GLuint tex = 0;
    GLuint fbo = 0;
    GLuint depth = 0;
    std::uint32_t version = 0;
    std::uint32_t sampler_version = ~0u;
    int width = 0, height = 0;
};

// Returns 0 after logging the driver's message, with the failed shader object already deleted, so
// the caller has only the successful stage to clean up.
GLuint compile(GLenum type, const std::string& source, const std::string& what) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log::error("[Render] Shader " + what + " does not compile: " + buf);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// The GL objects and the mirrored state behind GlDevice. The maps hand out references, which stay
// valid while other entries are added because unordered_map never moves its elements; only erasing
// an entry ends them.
struct GlDevice::Impl {
    std::unordered_map<std::uint64_t, GlProgram> programs;  // key: (shader id * 64 + pass) * 2 + white variant
    std::unordered_map<std::uint64_t, GlMesh> meshes;
    std::unordered_map<std::uint64_t, GlTexture> textures;
    GLuint vao2d = 0, vbo2d = 0, ebo2d = 0;
    GLuint current_fbo = 0;
    RectInt viewport;
    std::optional<RectInt> scissor;
    RenderState state;
    bool state_known = false;

    // Finds or builds the program of one pass. The caller must have checked that the pass exists.
    // Shader id 3, pass 1, white variant gives the key (3 * 64 + 1) * 2 + 1 = 387; keys stay
    // distinct as long as pass is below 64.
    GlProgram& program(const Shader& shader, int pass, bool white_main_tex = false) {
        const std::uint64_t key = (shader.id() * 64 + static_cast<std::uint64_t>(pass)) * 2 + (white_main_tex ? 1 : 0);
        auto it = programs.find(key);
        if (it != programs.end()) return it->second;
        // The entry is made before compiling, so a shader that fails is remembered with ok =
        // false: its error is logged once and later draws skip it instead of compiling again.
        GlProgram& p = programs[key];
        const ShaderPass& sp = shader.passes()[static_cast<std::size_t>(pass)];
        p.has_white_variant = sp.fragment.find(k_white_main_tex) != std::string::npos;
        const std::string what = "\"" + shader.name() + "\" pass " + std::to_string(pass);
        const std::string defines =
            white_main_tex ? "#define " + std::string(k_white_main_tex) + " 1\n#line 1\n" : "#line 1\n";
        GLuint vs = compile(GL_VERTEX_SHADER, k_vertex_prelude + sp.vertex, what + " (vertex)");
        GLuint fs = compile(GL_FRAGMENT_SHADER, k_fragment_prelude + defines + sp.fragment, what + " (fragment)");
        if (!vs || !fs) {
            if (vs) glDeleteShader(vs);
            if (fs) glDeleteShader(fs);
            return p;
        }
        p.id = glCreateProgram();
        glAttachShader(p.id, vs);
        glAttachShader(p.id, fs);
        glLinkProgram(p.id);
        // The stages are still attached, so GL only marks them here and frees them together with
        // the program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char buf[2048];
            glGetProgramInfoLog(p.id, sizeof buf, nullptr, buf);
            log::error("[Render] Shader " + what + " does not link: " + buf);
            glDeleteProgram(p.id);
            p.id = 0;
            return p;
        }
        p.ok = true;
        p.model = glGetUniformLocation(p.id, "u_model");
        p.view = glGetUniformLocation(p.id, "u_view");
        p.projection = glGetUniformLocation(p.id, "u_projection");
        p.mvp = glGetUniformLocation(p.id, "u_mvp");
        p.normal_matrix = glGetUniformLocation(p.id, "u_normal_matrix");
        GLint count = 0;
        glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
        int unit = 0;
        for (GLint i = 0; i < count; ++i) {
            char name[256];
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
            std::string n = name;
            // Names starting with u_ are set by the draw functions themselves and gl_ names belong
            // to GL; whatever remains is looked up among the shader properties.
            if (n.starts_with("u_") || n.starts_with("gl_")) continue;
            if (auto b = n.find('['); b != std::string::npos) n.resize(b);  // arrays: first element only
            GlUniform u{n, type, glGetUniformLocation(p.id, name), -1};
            if (type == GL_SAMPLER_2D) u.unit = unit++;
            p.uniforms.push_back(std::move(u));
        }
        return p;
    }

    // Returns the buffers of a mesh, uploading vertices and indices whenever the mesh's version
    // differs from the stored one. It may leave this mesh's vertex array bound, so callers bind
    // the one they want just before drawing.
    GlMesh& mesh(const Mesh& m) {
        GlMesh& g = meshes[m.id()];
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
            const GLsizei stride = k_floats_per_vertex * sizeof(float);
            const int sizes[4] = {3, 3, 2, 4};
            std::size_t offset = 0;
            // Attributes 0 to 3 start at floats 0, 3, 6 and 8 of the 12, that is at bytes 0, 12,
            // 24 and 32 of a 48-byte vertex.
            for (GLuint a = 0; a < 4; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<const void*>(offset * sizeof(float)));
                offset += static_cast<std::size_t>(sizes[a]);
            }
        }
        if (g.version != m.version()) {
            g.version = m.version();
            const std::size_t n = m.vertex_count();
            std::vector<float> data(n * k_floats_per_vertex);
            for (std::size_t i = 0; i < n; ++i) {
                float* v = &data[i * k_floats_per_vertex];
                const Vector3& p = m.positions()[i];
                // A stream is used only if it has exactly one entry per vertex; otherwise all
                // vertices take the default: normal (0, 0, 1), uv (0, 0), white.
                const Vector3 nn = m.normals().size() == n ? m.normals()[i] : Vector3(0, 0, 1);
                const Vector2 uv = m.uvs().size() == n ? m.uvs()[i] : Vector2(0, 0);
                const Color c = m.colors().size() == n ? m.colors()[i] : Color::white();
                const float values[k_floats_per_vertex] = {p.x,  p.y,  p.z, nn.x, nn.y, nn.z,
                                                           uv.x, uv.y, c.r, c.g,  c.b,  c.a};
                std::memcpy(v, values, sizeof values);
            }
            // The vertex array has to be bound before the index upload, because the element buffer
            // binding belongs to it. With another one bound, the indices would land in that mesh's
            // buffer.
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                         GL_DYNAMIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices().size() * sizeof(std::uint32_t)),
                         m.indices().data(), GL_DYNAMIC_DRAW);
        }
        return g;
    }

    // Returns the GL texture, refreshed when its pixel or sampler version has changed. For a
    // render target a new version reallocates the storage, so its former contents are lost.
    GlTexture& texture(const Texture& t) {
        GlTexture& g = textures[t.id()];
        if (!g.tex) glGenTextures(1, &g.tex);
        if (g.version != t.version()) {
            g.version = t.version();
            g.width = t.width();
            g.height = t.height();
            glBindTexture(GL_TEXTURE_2D, g.tex);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            if (t.is_render_target()) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
                if (!g.fbo) glGenFramebuffers(1, &g.fbo);
                glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
                glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.tex, 0);
                if (t.has_depth()) {
                    if (!g.depth) glGenRenderbuffers(1, &g.depth);
                    glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
                    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width(), t.height());
                    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g.depth);
                }
                if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                    log::error("[Render] Render target \"" + t.name() + "\" is incomplete");
                // Attaching the texture bound its own framebuffer. This goes back to the current
                // target, or the draws that follow would land in the wrong image.
                glBindFramebuffer(GL_FRAMEBUFFER, current_fbo);
            } else {
                // Images arrive top row first; GL's row 0 is the bottom.
                const std::size_t row = static_cast<std::size_t>(t.width()) * 4;
                std::vector<std::uint8_t> flipped(t.pixels().size());
                // With a height of 4, GL row 0 takes image row 3 and GL row 3 takes image row 0.
                for (int y = 0; y < t.height(); ++y)
                    std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                                &t.pixels()[static_cast<std::size_t>(t.height() - 1 - y) * row], row);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             flipped.data());
            }
        }
        if (g.sampler_version != t.sampler_version()) {
            g.sampler_version = t.sampler_version();
            glBindTexture(GL_TEXTURE_2D, g.tex);
            const GLint filter = t.filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
            const GLint wrap = t.wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            // Only mip level 0 is ever uploaded. GL's default minification filter expects mipmaps
            // and would treat the texture as incomplete, so the filter has to be set before the
            // first sampling.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        }
        return g;
    }

    // Skips the GL calls when the wanted state equals the last one applied. Code that changes
    // blending, culling or depth state directly must clear state_known, as clear() does for the
    // depth mask.
    void apply_state(const RenderState& s) {
        if (state_known && s == state) return;
        state = s;
        state_known = true;
        if (s.blend == BlendMode::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            switch (s.blend) {
                case BlendMode::Alpha:
                    // Alpha has its own factors so that coverage builds up in the target: 0.5
                    // drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With the colour factors it
                    // would stay at 0.5.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
                case BlendMode::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
                case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
                case BlendMode::Opaque: break;
            }
        }
        if (s.cull == CullMode::None) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
        if (s.depth_test) {
            glEnable(GL_DEPTH_TEST);
            // Equal depth passes, so a later pass over the same geometry with the same transform
            // is not rejected by the depth the first one wrote.
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glDepthMask(s.depth_write ? GL_TRUE : GL_FALSE);
    }

    void apply_scissor(const std::optional<RectInt>& r) {
        if (r) {
            glEnable(GL_SCISSOR_TEST);
            // Negative sizes become 0, which clips everything; glScissor would reject them with an
            // error and keep the old rectangle.
            glScissor(r->x, r->y, std::max(r->width, 0), std::max(r->height, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }

    // A property from the first layer that has it: the material's, the globals, the shader's defaults.
    static const ShaderProperties::Entry* find_property(std::string_view name, const Shader& shader,
                                                        const ShaderProperties* props,
                                                        const ShaderProperties* globals) {
        // The first layer that knows the name wins whatever the kind of its value; a later layer
        // is not tried because the kind does not suit the uniform.
        const ShaderProperties::Entry* e = props ? props->find(name) : nullptr;
        if (!e && globals) e = globals->find(name);
        if (!e) e = shader.defaults().find(name);
        return e;
    }

    static const Texture* texture_of(const ShaderProperties::Entry* entry) {
        if (!entry || entry->kind() != ShaderProperties::Kind::Texture) return nullptr;
        return std::get<TexturePtr>(entry->value).get();
    }

    // Whether _MainTex resolves to the white texture (or to none, which draws white).
    static bool main_texture_is_white(const Shader& shader, const ShaderProperties* props,
                                      const ShaderProperties* globals) {
        const Texture* t = texture_of(find_property("_MainTex", shader, props, globals));
        // Compares with the shared white texture by address, so another texture that merely holds
        // white pixels does not count.
        return !t || t == Texture::white().get();
    }

    // Sets every material-facing uniform of `p` from the three property layers.
    void bind_properties(const GlProgram& p, const Shader& shader, const ShaderProperties* props,
                         const ShaderProperties* globals, const Texture* main_texture = nullptr) {
        // The program must already be in use, since glUniform calls act on the current one.
        for (const GlUniform& u : p.uniforms) {
            const ShaderProperties::Entry* e = find_property(u.name, shader, props, globals);
            if (u.type == GL_SAMPLER_2D) {
                // The material's own texture wins over the batch texture, which wins over the rest.
                const Texture* t = texture_of(props ? props->find(u.name) : nullptr);
                // The batch texture applies to _MainTex alone and comes before the globals and the
                // shader's defaults. If no layer supplies a texture, white is bound, which leaves
                // a multiplied colour unchanged.
                if (!t && u.name == "_MainTex") t = main_texture;
                if (!t) t = texture_of(e);
                if (!t) t = Texture::white().get();
                GlTexture& gt = texture(*t);
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                glBindTexture(GL_TEXTURE_2D, gt.tex);
                glUniform1i(u.location, u.unit);
                continue;
            }
            Vector4 v;
            Matrix4x4 m;
            if (e) {
                switch (e->kind()) {
                    case ShaderProperties::Kind::Float: v = Vector4(std::get<float>(e->value), 0, 0, 0); break;
                    case ShaderProperties::Kind::Vector: v = std::get<Vector4>(e->value); break;
                    case ShaderProperties::Kind::Color: {
                        const Color& c = std::get<Color>(e->value);
                        v = Vector4(c.r, c.g, c.b, c.a);
                        break;
                    }
                    case ShaderProperties::Kind::Matrix: m = std::get<Matrix4x4>(e->value); break;
                    case ShaderProperties::Kind::Texture: break;
                }
            } else if (u.name.ends_with("_ST")) {
                v = Vector4(1, 1, 0, 0);  // an unset texture transform is the identity
            }
            // The uniform's type decides how much of the value is used: a vec2 takes x and y of a
            // Vector property, a float takes x alone, and an int or bool takes x cut to a whole
            // number (2.9 becomes 2).
            switch (u.type) {
                case GL_FLOAT: glUniform1f(u.location, v.x); break;
                case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
                case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
                case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
                case GL_INT:
                case GL_BOOL: glUniform1i(u.location, static_cast<GLint>(v.x)); break;
                case GL_FLOAT_MAT4: glUniformMatrix4fv(u.location, 1, GL_FALSE, m.m); break;
                default: break;
            }
        }
    }
};

// Sets up the vertex array for 2-D batches once; draw_2d only refills its buffers. Locations 0, 2
// and 3 are the same as for meshes, so one vertex prelude serves both paths.
GlDevice::GlDevice() : impl_(std::make_unique<Impl>()) {
    glGenVertexArrays(1, &impl_->vao2d);
    glGenBuffers(1, &impl_->vbo2d);
    glGenBuffers(1, &impl_->ebo2d);
    glBindVertexArray(impl_->vao2d);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo2d);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl_->ebo2d);
    const GLsizei stride = sizeof(Vertex2D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex2D, x)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(3);
    // Four normalised bytes, so 255 reads as 1.0 in the shader. On a little-endian machine the
    // lowest byte comes first in memory, which makes red the x component, as pack_rgba lays it
    // out.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, color)));
    // Vertex2D has no normal: array 1 stays disabled in this vertex array, and this sets the
    // constant value for that input.
    glVertexAttrib3f(1, 0, 0, 1);
    glBindVertexArray(0);
}

// Deletes what the maps still hold, so the GL context must outlive the device.
GlDevice::~GlDevice() {
    for (auto& [key, p] : impl_->programs)
        if (p.id) glDeleteProgram(p.id);
    for (auto& [key, m] : impl_->meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [key, t] : impl_->textures) {
        glDeleteTextures(1, &t.tex);
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteVertexArrays(1, &impl_->vao2d);
    glDeleteBuffers(1, &impl_->vbo2d);
    glDeleteBuffers(1, &impl_->ebo2d);
}

// Frees the GL objects of released meshes and textures. An id is looked up among the meshes first,
// then the textures; one found in neither, such as that of a mesh never drawn here, is ignored.
void GlDevice::collect_garbage() {
    for (std::uint64_t id : take_released_gpu_resources()) {
        if (auto it = impl_->meshes.find(id); it != impl_->meshes.end()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            impl_->meshes.erase(it);
        } else if (auto t = impl_->textures.find(id); t != impl_->textures.end()) {
            glDeleteTextures(1, &t->second.tex);
            if (t->second.fbo) glDeleteFramebuffers(1, &t->second.fbo);
            if (t->second.depth) glDeleteRenderbuffers(1, &t->second.depth);
            impl_->textures.erase(t);
        }
    }
}

void GlDevice::begin_frame(int width, int height) {
    collect_garbage();
    backbuffer_width_ = width;
    backbuffer_height_ = height;
    // Makes the first draw of the frame apply its whole render state, whatever happened to GL
    // since the last frame.
    impl_->state_known = false;
    // Comes after the back buffer size is stored, because set_target derives the viewport from it.
    set_target(nullptr);
}

void GlDevice::end_frame() {
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

// Switches target and resets the viewport to cover it, so a partial viewport has to be set
// afterwards. A texture that is not a render target is logged and the old target stays in place.
void GlDevice::set_target(const Texture* target) {
    GLuint fbo = 0;
    if (target) {
        if (!target->is_render_target()) {
            log::error("[Render] Texture \"" + target->name() + "\" is not a render target");
            return;
        }
        fbo = impl_->texture(*target).fbo;
    }
    target_ = target;
    impl_->current_fbo = fbo;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    set_viewport(RectInt{0, 0, target_width(), target_height()});
}

// Keeps a copy of the rectangle, since clear(), draw_2d() and read_pixels() need it later.
void GlDevice::set_viewport(const RectInt& viewport) {
    impl_->viewport = viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void GlDevice::clear(const std::optional<Color>& color, bool depth) {
    GLbitfield mask = 0;
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
        // glClear obeys the write masks. The depth mask below is the same case: after a draw with
        // depth writing off, the depth clear would otherwise do nothing.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        // The depth mask no longer matches the cached state, so the next draw has to apply its
        // state again.
        impl_->state_known = false;
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    // With neither colour nor depth asked for, nothing is cleared and the scissor is left as it
    // was.
    if (!mask) return;
    // Clear only the viewport, as cameras with a partial viewport expect.
    impl_->apply_scissor(impl_->viewport);
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
}

// Draws one pass of a mesh. Calls without a mesh, shader or indices, or with a pass or submesh out
// of range, draw nothing, as does a shader that failed to build.
void GlDevice::draw(const DrawCall& call) {
    if (!call.mesh || !call.shader || call.mesh->indices().empty()) return;
    if (call.pass < 0 || call.pass >= static_cast<int>(call.shader->passes().size())) return;
    GlProgram* program = &impl_->program(*call.shader, call.pass);
    // The plain program is always built first, as it records whether a white variant exists. The
    // variant is then built the first time _MainTex resolves to white.
    if (program->has_white_variant && impl_->main_texture_is_white(*call.shader, call.properties, call.globals))
        program = &impl_->program(*call.shader, call.pass, true);
    GlProgram& p = *program;
    if (!p.ok) return;
    GlMesh& m = impl_->mesh(*call.mesh);
    impl_->apply_state(call.shader->passes()[static_cast<std::size_t>(call.pass)].state);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(p.id);
    // Applied right to left: model to world, world to camera, camera to clip space.
    const Matrix4x4 mvp = call.projection * call.view * call.model;
    if (p.model >= 0) glUniformMatrix4fv(p.model, 1, GL_FALSE, call.model.m);
    if (p.view >= 0) glUniformMatrix4fv(p.view, 1, GL_FALSE, call.view.m);
    if (p.projection >= 0) glUniformMatrix4fv(p.projection, 1, GL_FALSE, call.projection.m);
    if (p.mvp >= 0) glUniformMatrix4fv(p.mvp, 1, GL_FALSE, mvp.m);
    if (p.normal_matrix >= 0) {
        // The inverse transpose of the model's upper 3x3, column-major.
        const Matrix4x4 inv = call.model.inverse();
        float n[9];
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) n[c * 3 + r] = inv.at(c, r);
        glUniformMatrix3fv(p.normal_matrix, 1, GL_FALSE, n);
    }
    impl_->bind_properties(p, *call.shader, call.properties, call.globals);
    // Front faces wind clockwise as seen by the camera (left-handed world); a
    // mirroring model matrix flips that.
    glFrontFace(dot(cross(call.model.column(0).xyz(), call.model.column(1).xyz()), call.model.column(2).xyz()) < 0.0f
                    ? GL_CCW
                    : GL_CW);
    SubMesh range{0, static_cast<std::uint32_t>(call.mesh->indices().size())};
    if (call.submesh >= 0) {
        if (call.submesh >= static_cast<int>(call.mesh->submeshes().size())) return;
        range = call.mesh->submeshes()[static_cast<std::size_t>(call.submesh)];
    }
    glBindVertexArray(m.vao);
    // GL wants the start as a byte offset into the index buffer: a submesh whose first index is 6
    // starts at byte 24.
    glDrawElements(call.mesh->topology() == Topology::Lines ? GL_LINES : GL_TRIANGLES,
                   static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(std::uint32_t)));
}

// Uploads the batch and draws it at once with the first pass of its shader. Globals are not
// consulted here, and the white variant is not used.
void GlDevice::draw_2d(const Batch2D& batch) {
    if (batch.vertices.empty() || batch.indices.empty()) return;
    const Shader* shader = batch.shader;
    // Looked up on the first non-empty batch and kept for the rest of the process, so the UI
    // shader must be registered by then.
    static ShaderPtr ui = shaders().find(builtin_shader::ui);
    if (!shader) shader = ui.get();
    GlProgram& p = impl_->program(*shader, 0);
    if (!p.ok) return;
    impl_->apply_state(shader->passes()[0].state);
    glUseProgram(p.id);
    // Maps the viewport's pixels to clip space: in a viewport 800 wide, x = 200 becomes -0.5.
    // Model and view are the identity, so this matrix also serves as u_mvp.
    const Matrix4x4 proj = Matrix4x4::orthographic(0.0f, static_cast<float>(impl_->viewport.width), 0.0f,
                                                   static_cast<float>(impl_->viewport.height), -1.0f, 1.0f);
    const Matrix4x4 identity;
    if (p.model >= 0) glUniformMatrix4fv(p.model, 1, GL_FALSE, identity.m);
    if (p.view >= 0) glUniformMatrix4fv(p.view, 1, GL_FALSE, identity.m);
    if (p.projection >= 0) glUniformMatrix4fv(p.projection, 1, GL_FALSE, proj.m);
    if (p.mvp >= 0) glUniformMatrix4fv(p.mvp, 1, GL_FALSE, proj.m);
    impl_->bind_properties(p, *shader, batch.properties, nullptr, batch.texture);
    impl_->apply_scissor(batch.clip);
    // Set on each batch because draw() may have left the other winding. It matters only for
    // shaders that cull: there, counter-clockwise triangles are the front ones.
    glFrontFace(GL_CCW);
    glBindVertexArray(impl_->vao2d);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo2d);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size_bytes()), batch.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size_bytes()), batch.indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
    // The clip belongs to this batch alone and must not carry over to later drawing.
    glDisable(GL_SCISSOR_TEST);
}

// Binds the wanted target for the time of the read and then restores the old one. The viewport is
// saved too, because set_target resets it to the whole target.
Image GlDevice::read_pixels(const Texture* target) {
    const Texture* previous = target_;
    const RectInt viewport = impl_->viewport;
    if (target != target_) set_target(target);
    Image img;
    img.width = target_width();
    img.height = target_height();
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer is a choice of the default framebuffer only; a render target is read from
    // its colour attachment.
    if (!target) glReadBuffer(GL_BACK);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    // GL rows start at the bottom; images start at the top.
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from the outside in: at height 5, rows 0 and 4 and rows 1 and 3 change places
    // while row 2 stays.
    for (int y = 0; y < img.height / 2; ++y) {
        std::uint8_t* a = &img.pixels[static_cast<std::size_t>(y) * row];
        std::uint8_t* b = &img.pixels[static_cast<std::size_t>(img.height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    if (target != previous) {
        set_target(previous);
        set_viewport(viewport);
    }
    return img;
}

}  // namespace engine
