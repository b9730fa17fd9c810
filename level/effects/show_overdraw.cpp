/*
 * Swaps the camera's background, clear mode and shader before culling and puts them back after
 * rendering. The two hooks work as a pair through oldColor and oldClear.
 */
#include "level/effects/show_overdraw.h"

#include "engine/scene/type_registry.h"

namespace Games {

void QeltShowOverdraw::on_pre_cull(engine::Camera& camera) {
    // Both values must be saved before the setters below overwrite them. Calling this twice with
    // no on_post_render between would save the debug view's black as the camera's own background.
    oldColor = camera.background();
    oldClear = camera.clear_mode();
    camera.set_background(engine::Color(0, 0, 0, 0));
    // Additive layers have to start from zero, so the colour must really be cleared, whatever mode
    // the camera had.
    camera.set_clear_mode(engine::ClearMode::Color);
    // An unknown name draws with the error shader (logged once by the library).
    camera.set_replacement_shader(engine::shaders().find_or_error(fullOverdraw ? shaderWithoutZ : shaderWithZ),
                                  std::string(ReplacementTag));
}

void QeltShowOverdraw::on_post_render(engine::Camera& camera) {
    camera.reset_replacement_shader();
    camera.set_background(oldColor);
    camera.set_clear_mode(oldClear);
}

void QeltShowOverdraw::describe(engine::TypeBuilder<QeltShowOverdraw>& t) {
    t.field("fullOverdraw", &QeltShowOverdraw::fullOverdraw)
        .field("shaderWithZ", &QeltShowOverdraw::shaderWithZ)
        .field("shaderWithoutZ", &QeltShowOverdraw::shaderWithoutZ)
        .field("oldColor", &QeltShowOverdraw::oldColor)
        .field("oldClear", &QeltShowOverdraw::oldClear);
}

void ShowOverDrawHolder::describe(engine::TypeBuilder<ShowOverDrawHolder>& t) {
    t.field("showOverDrawCom", &ShowOverDrawHolder::showOverDrawCom);
}

}  // namespace Games
