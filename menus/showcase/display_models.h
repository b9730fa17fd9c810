#pragma once
// How the showcases turn the display models they present (the models
// themselves come from Game::CharacterUtility): a slow spin about the
// vertical axis, on the model or on the part that carries its first mesh.
//
// DisplayConfig (menus/main) carries, on a sub-weapon template, the local
// position and angles at which the shop shows it.
#include "menus/main/menu_scenery.h"

namespace engine {
class Object;
}  // namespace engine

namespace UI {

namespace DisplayModels {

// The object of the model's first mesh renderer turns 30 degrees a second about the vertical axis.
void TurnFirstRenderer(engine::Object& model);
// The model itself turns so.
void Turn(engine::Object& model);

}  // namespace DisplayModels
}  // namespace UI
