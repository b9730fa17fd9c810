/*
 * Draws a bloom in three stages: pass 1 fills a quarter-size buffer from the image, pass 2 blurs
 * it back and forth between two such buffers, and pass 0 combines it with the image. The buffers
 * are kept between frames and remade by EnsureBuffer only when their size no longer fits. If one
 * of the passes cannot be drawn, the image is copied unchanged before any buffer is touched.
 */
#include "level/effects/vund_screen_bloom.h"

#include <algorithm>

#include "engine/scene/type_registry.h"

namespace Games {

namespace {

// The highest threshold used: keeps intensity / (1 - threshold) finite.
constexpr float kMaxThreshold = 0.999f;

void EnsureBuffer(engine::TexturePtr& buffer, int w, int h, const char* label) {
    if (!buffer || buffer->width() != w || buffer->height() != h)
        buffer = engine::Texture::render_target(w, h, false, label);
}

}  // namespace

void VundScreenBloom::on_destroy() {
    tempRtA.reset();
    tempRtB.reset();
    ImageEffectBase::on_destroy();
}

engine::Vector4 VundScreenBloom::Parameter() {
    float threshold = threshhold;
    // The negated test also catches NaN; the reported value is the one that was set, not its
    // replacement.
    if (!(threshold < 1)) {
        ReportOnce("threshold", "[Effect] " + name() + ": bloom threshold " + std::to_string(threshhold) +
                                    " is not below 1; 0.999 is used");
        threshold = kMaxThreshold;
    }
    // With intensity 0.7 and threshold 0.75 the last value is 0.7 / 0.25 = 2.8.
    return {0, 0, threshold, intensity / (1 - threshold)};
}

void VundScreenBloom::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                                      const engine::TexturePtr& destination) {
    if (!CanDraw(0) || !CanDraw(1) || !CanDraw(2)) {
        ctx.blit(source, destination);
        return;
    }
    // A quarter of the image; new buffers when the screen size changes.
    const int qw = std::max(1, source->width() / 4), qh = std::max(1, source->height() / 4);
    EnsureBuffer(tempRtA, qw, qh, "bloom A");
    EnsureBuffer(tempRtB, qw, qh, "bloom B");

    engine::Material* m = material();
    m->set_vector("_Parameter", Parameter());
    float w = 1.0f / source->width(), h = 1.0f / source->height();
    m->set_vector("_OffsetsA", {1.5f * w, 1.5f * h, -1.5f * w, 1.5f * h});
    m->set_vector("_OffsetsB", {-1.5f * w, -1.5f * h, 1.5f * w, -1.5f * h});
    ctx.blit(source, tempRtB, m, 1);

    // From here w and h measure blurWidth texels of the quarter-size buffer: for a 1920 wide
    // image, 4 / 1920 is 1 / 480.
    w *= 4 * blurWidth;
    h *= 4 * blurWidth;
    // Each round starts and ends in tempRtB, going through tempRtA because a buffer cannot be read
    // while it is drawn to; so the result is in tempRtB after one round or two.
    for (int i = 0; i < (extraBlurry ? 2 : 1); ++i) {
        m->set_vector("_OffsetsA", {1.5f * w, 0, -1.5f * w, 0});
        m->set_vector("_OffsetsB", {0.5f * w, 0, -0.5f * w, 0});
        ctx.blit(tempRtB, tempRtA, m, 2);
        m->set_vector("_OffsetsA", {0, 1.5f * h, 0, -1.5f * h});
        m->set_vector("_OffsetsB", {0, 0.5f * h, 0, -0.5f * h});
        ctx.blit(tempRtA, tempRtB, m, 2);
    }
    m->set_texture("_Bloom", tempRtB);
    ctx.blit(source, destination, m, 0);
}

void VundScreenBloom::describe(engine::TypeBuilder<VundScreenBloom>& t) {
    t.base<ImageEffectBase>()
        .field("intensity", &VundScreenBloom::intensity)
        .field("threshhold", &VundScreenBloom::threshhold)
        .field("blurWidth", &VundScreenBloom::blurWidth)
        .field("extraBlurry", &VundScreenBloom::extraBlurry);
}

}  // namespace Games
