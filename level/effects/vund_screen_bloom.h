#pragma once
// Bloom: the parts of the image brighter than `threshhold` (0..1), scaled by
// `intensity` / (1 - threshhold), blurred on two quarter-size buffers and
// added back to the image. The buffers live with the component and follow the
// image's size.
#include "level/effects/image_effect_base.h"

namespace Games {

class VundScreenBloom : public ImageEffectBase {
public:
    VundScreenBloom() : ImageEffectBase("Effects/Bloom") {}

    float intensity = 0.7f;
    float threshhold = 0.75f;  // below 1; 1 or more is taken as just below 1 (logged once)
    float blurWidth = 1;
    bool extraBlurry = false;
    engine::TexturePtr tempRtA, tempRtB;

    // "_Parameter" as sent to the shader: (0, 0, threshold, intensity / (1 - threshold)).
    engine::Vector4 Parameter();

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<VundScreenBloom>& t);

protected:
    void on_destroy() override;
};

}  // namespace Games
