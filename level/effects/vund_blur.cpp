/*
 * Blurs an image by drawing it through pass 0 of the material, once along x and once along y, on
 * pooled textures of reduced size. on_render_image picks between a plain copy, a full blur and a
 * mix of sharp and blurred; Blur then takes the one-pass or the multi-pass route. Every texture
 * taken from the pool is released in the method that took it.
 */
#include "level/effects/vund_blur.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/type_registry.h"

namespace Games {

void VundBlur::on_create() { ins_ = this; }

void VundBlur::on_destroy() {
    // A newer instance may have taken over ins_, and it must stay registered.
    if (ins_ == this) ins_ = nullptr;
    ImageEffectBase::on_destroy();
}

std::pair<int, int> VundBlur::Reduced(const engine::Texture& source) {
    float scale = Downscaling;
    // Written as a negation so that NaN is caught as well as 0 and below.
    if (!(scale > 0)) {
        ReportOnce("downscaling", "[Effect] " + name() + ": Downscaling " + std::to_string(Downscaling) +
                                      " is not above 0; 1 is used");
        scale = 1;
    }
    // 1920 at Downscaling 2 gives 960; 3 at Downscaling 4 floors to 0 and is raised to 1, which
    // also keeps 1.0f / w finite.
    const int w = std::max(1, static_cast<int>(std::floor(source.width() / scale)));
    const int h = std::max(1, static_cast<int>(std::floor(source.height() / scale)));
    return {w, h};
}

void VundBlur::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                               const engine::TexturePtr& destination) {
    if (Passes <= 0 || Amount == 0 || !CanDraw(0)) {
        ctx.blit(source, destination);
        return;
    }
    // Only the mix needs pass 1; an Amount of 1 or more is drawn straight to the destination.
    if (Amount < 1) {
        if (!CanDraw(1)) {
            ctx.blit(source, destination);
            return;
        }
        engine::TexturePtr blurred = ctx.pool().get(source->width(), source->height());
        Blur(ctx, source, blurred);
        engine::Material* m = material();
        m->set_texture("_Blurred", blurred);
        m->set_float("_Amount", Amount);
        ctx.blit(source, destination, m, 1);
        // Unbound before the release, so the material does not keep a texture that the pool may
        // hand out again.
        m->set_texture("_Blurred", nullptr);
        ctx.pool().release(blurred);
        return;
    }
    Blur(ctx, source, destination);
}

void VundBlur::Blur(engine::RenderContext& ctx, const engine::TexturePtr& source,
                    const engine::TexturePtr& destination) {
    if (Passes == 1) OnePassBlur(ctx, source, destination);
    else MultiPassBlur(ctx, source, destination);
}

void VundBlur::OnePassBlur(engine::RenderContext& ctx, const engine::TexturePtr& source,
                           const engine::TexturePtr& destination) {
    const auto [w, h] = Reduced(*source);
    engine::Material* m = material();
    engine::TexturePtr tmp = ctx.pool().get(w, h);
    // The step is one texel of the reduced image, for example 1 / 960 across a width of 960.
    m->set_vector("_Direction", {1.0f / w, 0, 0, 0});
    ctx.blit(source, tmp, m, 0);
    m->set_vector("_Direction", {0, 1.0f / h, 0, 0});
    ctx.blit(tmp, destination, m, 0);
    ctx.pool().release(tmp);
}

void VundBlur::MultiPassBlur(engine::RenderContext& ctx, const engine::TexturePtr& source,
                             const engine::TexturePtr& destination) {
    const auto [w, h] = Reduced(*source);
    engine::Material* m = material();
    engine::TexturePtr a = ctx.pool().get(w, h);
    engine::TexturePtr b = ctx.pool().get(w, h);
    engine::TexturePtr current = source;
    // At least one round runs, because b is copied out below and must have been written.
    for (int i = 0; i < std::max(1, Passes); ++i) {
        m->set_vector("_Direction", {1.0f / w, 0, 0, 0});
        ctx.blit(current, a, m, 0);
        m->set_vector("_Direction", {0, 1.0f / h, 0, 0});
        ctx.blit(a, b, m, 0);
        // Later rounds blur the previous result; a is free again by then, so two textures serve
        // any number of passes.
        current = b;
    }
    ctx.blit(b, destination);
    ctx.pool().release(a);
    ctx.pool().release(b);
}

void VundBlur::describe(engine::TypeBuilder<VundBlur>& t) {
    t.base<ImageEffectBase>()
        .field("Passes", &VundBlur::Passes)
        .field("Downscaling", &VundBlur::Downscaling)
        .field("Amount", &VundBlur::Amount);
}

}  // namespace Games
