#pragma once
// One-pass colour effects of the level camera: the saturation control (the
// grey-out at the hero's death), colour add, colour multiply and negative.
// Each publishes itself, when created, as the instance that holders and start
// operations use (null when the scene holds none).
#include "engine/math/color.h"
#include "level/effects/image_effect_base.h"

namespace Games {

// Mixes the image with its luminance (weights R, G, B): saturation 0 is grey, 1 unchanged.
class QeltLuminance : public ImageEffectBase {
public:
    QeltLuminance() : ImageEffectBase("Effects/Saturation") {}
    static QeltLuminance* ins() { return ins_; }

    float saturation = 1;
    float R = 0.22f;
    float G = 0.707f;
    float B = 0.071f;

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<QeltLuminance>& t);

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline QeltLuminance* ins_ = nullptr;
};

// Adds `color` (its alpha scales it) to the image.
class QeltScreenColorAdd : public ImageEffectBase {
public:
    QeltScreenColorAdd() : ImageEffectBase("Effects/ColorAdd") {}
    static QeltScreenColorAdd* instance() { return instance_; }

    engine::Color color = engine::Color::white();

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<QeltScreenColorAdd>& t);

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline QeltScreenColorAdd* instance_ = nullptr;
};

// Multiplies the image by `color`.
class QeltScreenColorMulti : public ImageEffectBase {
public:
    QeltScreenColorMulti() : ImageEffectBase("Effects/ColorMultiply") {}
    static QeltScreenColorMulti* instance() { return instance_; }

    engine::Color color = engine::Color::white();

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<QeltScreenColorMulti>& t);

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline QeltScreenColorMulti* instance_ = nullptr;
};

// Inverts the image by `m` (0 unchanged, 1 negative). Off until started.
class QeltScreenColorNegative : public ImageEffectBase {
public:
    QeltScreenColorNegative() : ImageEffectBase("Effects/ColorNegative") {}
    static QeltScreenColorNegative* instance() { return instance_; }

    float m = 1;

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<QeltScreenColorNegative>& t);

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline QeltScreenColorNegative* instance_ = nullptr;
};

}  // namespace Games
