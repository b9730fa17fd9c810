/*
 * Draws four single-pass colour effects, each copying its fields into its material and then
 * handing source and destination to Draw. The fields are read again at every render, so other code
 * can animate an effect by writing to them through the static instance. That instance follows
 * creation, not enabling: the last one created wins, and an effect that is switched off can still
 * be reached.
 */
#include "level/effects/screen_color_effects.h"

#include "engine/scene/type_registry.h"

namespace Games {

// Each static instance names the newest effect of its class and is cleared
// only by that effect.
#define GAMES_PUBLISH_INSTANCE(Class, slot) \
    void Class::on_create() { slot = this; } \
    void Class::on_destroy() { \
        if (slot == this) slot = nullptr; \
        ImageEffectBase::on_destroy(); \
    }

// The slot is a macro parameter because QeltLuminance names its own ins_. These three keep the
// enabled state they were given, which is why the negative effect below is written out by hand.
GAMES_PUBLISH_INSTANCE(QeltLuminance, ins_)
GAMES_PUBLISH_INSTANCE(QeltScreenColorAdd, instance_)
GAMES_PUBLISH_INSTANCE(QeltScreenColorMulti, instance_)
#undef GAMES_PUBLISH_INSTANCE

void QeltScreenColorNegative::on_create() {
    instance_ = this;
    // Being switched off does not clear the instance, so a start can still find the effect and
    // enable it.
    set_enabled(false);
}
void QeltScreenColorNegative::on_destroy() {
    if (instance_ == this) instance_ = nullptr;
    ImageEffectBase::on_destroy();
}

void QeltLuminance::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                                    const engine::TexturePtr& destination) {
    engine::Material* m = material();
    // The default weights add up to 0.998, so a fully grey image keeps practically its brightness;
    // weights with a larger or smaller sum would brighten or darken it.
    m->set_float("_Saturation", saturation);
    m->set_float("_R", R);
    m->set_float("_G", G);
    m->set_float("_B", B);
    Draw(ctx, source, destination);
}

void QeltScreenColorAdd::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                                         const engine::TexturePtr& destination) {
    material()->set_color("_Color", color);
    Draw(ctx, source, destination);
}

void QeltScreenColorMulti::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                                           const engine::TexturePtr& destination) {
    material()->set_color("_Color", color);
    Draw(ctx, source, destination);
}

void QeltScreenColorNegative::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                                              const engine::TexturePtr& destination) {
    // Here `m` is the effect's own field, while in the luminance render the same name is the
    // material.
    material()->set_float("_M", m);
    Draw(ctx, source, destination);
}

void QeltLuminance::describe(engine::TypeBuilder<QeltLuminance>& t) {
    t.base<ImageEffectBase>()
        .field("saturation", &QeltLuminance::saturation)
        .field("R", &QeltLuminance::R)
        .field("G", &QeltLuminance::G)
        .field("B", &QeltLuminance::B);
}
void QeltScreenColorAdd::describe(engine::TypeBuilder<QeltScreenColorAdd>& t) {
    t.base<ImageEffectBase>().field("color", &QeltScreenColorAdd::color);
}
void QeltScreenColorMulti::describe(engine::TypeBuilder<QeltScreenColorMulti>& t) {
    t.base<ImageEffectBase>().field("color", &QeltScreenColorMulti::color);
}
void QeltScreenColorNegative::describe(engine::TypeBuilder<QeltScreenColorNegative>& t) {
    t.base<ImageEffectBase>().field("m", &QeltScreenColorNegative::m);
}

}  // namespace Games
