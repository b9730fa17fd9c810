#pragma once
// Base of the camera's full-screen effects: the shader by name and the
// material made from it on first use, owned by the effect and dropped with it.
// Drawing goes through Draw(), which falls back to a plain copy (logged once
// per effect) when the shader is unknown or lacks the pass, so a broken effect
// never sends garbage down the camera's effect chain.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_context.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

class ImageEffectBase : public engine::ImageEffectComponent {
public:
    // Name of the effect's shader in the shader library.
    std::string shader;

    // The effect's material, made from `shader` the first time.
    engine::Material* material();

    static void describe(engine::TypeBuilder<ImageEffectBase>& t);

protected:
    explicit ImageEffectBase(std::string default_shader) : shader(std::move(default_shader)) {}

    void on_destroy() override;
    void on_start() override {}

    // Whether `pass` (-1: every pass) of the material can be drawn; logs once when not.
    bool CanDraw(int pass);
    // Draws `source` into `destination` through the material (pass -1: every
    // pass), or copies it when the material cannot draw that pass.
    void Draw(engine::RenderContext& ctx, const engine::TexturePtr& source, const engine::TexturePtr& destination,
              int pass = -1);
    // Logs `message` as an error the first time this effect reports `key`.
    void ReportOnce(std::string_view key, std::string_view message);

private:
    std::unique_ptr<engine::Material> m_Material;
    std::string reported_;  // keys already reported, ';'-separated
};

// `timer` / `time`; a time of 0 or less (which would give NaN or infinity)
// counts as already over: progress 1.
float Progress(float timer, float time);

}  // namespace Games
