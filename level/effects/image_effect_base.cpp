/*
 * Gives an effect its material on first use and decides for each draw whether to use it or copy
 * the image. Draw asks CanDraw, which checks shader and pass and reports a failure through
 * ReportOnce, so a failing effect does not log every frame.
 */
#include "level/effects/image_effect_base.h"

#include "engine/base/log.h"
#include "engine/scene/type_registry.h"

namespace Games {

void ImageEffectBase::describe(engine::TypeBuilder<ImageEffectBase>& t) { t.field("shader", &ImageEffectBase::shader); }

engine::Material* ImageEffectBase::material() {
    // The shader name is read only here; changing it later does not rebuild the material.
    if (!m_Material) m_Material = std::make_unique<engine::Material>(shader, name() + " (" + shader + ")");
    return m_Material.get();
}

void ImageEffectBase::on_destroy() { m_Material.reset(); }

void ImageEffectBase::ReportOnce(std::string_view key, std::string_view message) {
    // The closing separator keeps "pass1" from matching inside "pass12;".
    const std::string tag = std::string(key) + ';';
    if (reported_.find(tag) != std::string::npos) return;
    reported_ += tag;
    engine::log::error(message);
}

bool ImageEffectBase::CanDraw(int pass) {
    engine::Material* m = material();
    if (m->shader()->name() != shader) {
        ReportOnce("shader", "[Effect] " + name() + ": shader \"" + shader + "\" is missing; the image is copied");
        return false;
    }
    // With two passes, -1, 0 and 1 are accepted, while 2 and -2 are refused.
    if (pass >= m->pass_count() || pass < -1) {
        ReportOnce("pass" + std::to_string(pass), "[Effect] " + name() + ": shader \"" + shader + "\" has no pass " +
                                                      std::to_string(pass) + "; the image is copied");
        return false;
    }
    return true;
}

void ImageEffectBase::Draw(engine::RenderContext& ctx, const engine::TexturePtr& source,
                           const engine::TexturePtr& destination, int pass) {
    if (CanDraw(pass)) ctx.blit(source, destination, material(), pass);
    else ctx.blit(source, destination);
}

// Not clamped: 3 s of 2 s gives 1.5.
float Progress(float timer, float time) { return time > 0 ? timer / time : 1.0f; }

}  // namespace Games
