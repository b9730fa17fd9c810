/*
 * Spins a model by adding a RotateLoop at each call, so pass a model once; TurnFirstRenderer
 * leaves one without a mesh renderer still.
 */
#include "menus/showcase/display_models.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "level/motion/motion_components.h"

namespace UI::DisplayModels {

void TurnFirstRenderer(engine::Object& model) {
    if (auto* r = model.get_component_in_children<engine::MeshRenderer>(true)) Turn(r->object());
}

void Turn(engine::Object& model) { model.add_component<Games::RotateLoop>().Speed = {0, 30, 0}; }

}  // namespace UI::DisplayModels
