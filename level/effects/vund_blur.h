#pragma once
// Separable blur of the camera's image on a reduced copy (`Downscaling`),
// `Passes` times, mixed with the sharp image by `Amount` below 1 (pass 1 of
// the shader). Passes 0 or Amount 0 copy the image unchanged.
#include "level/effects/image_effect_base.h"

namespace Games {

class VundBlur : public ImageEffectBase {
public:
    VundBlur() : ImageEffectBase("Effects/Blur") {}
    static VundBlur* ins() { return ins_; }

    int Passes = 1;
    float Downscaling = 1;  // > 0; 0 or less is taken as 1 (logged once)
    float Amount = 1;       // 0 sharp .. 1 fully blurred

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<VundBlur>& t);

protected:
    void on_create() override;
    void on_destroy() override;
    virtual void OnePassBlur(engine::RenderContext& ctx, const engine::TexturePtr& source,
                             const engine::TexturePtr& destination);
    virtual void MultiPassBlur(engine::RenderContext& ctx, const engine::TexturePtr& source,
                               const engine::TexturePtr& destination);

private:
    void Blur(engine::RenderContext& ctx, const engine::TexturePtr& source, const engine::TexturePtr& destination);
    // The reduced size of `source` (at least 1 x 1).
    std::pair<int, int> Reduced(const engine::Texture& source);

    static inline VundBlur* ins_ = nullptr;
};

}  // namespace Games
