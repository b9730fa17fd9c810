#pragma once
// The composition of the layers: every component type and enumeration that
// templates and scenes can name, and the upper layers' answers to the
// interfaces the client declares.
//
// A layer with components adds them in register_game_types (usually through a
// register function of its own); a layer that answers an interface of a lower
// one installs itself in connect_layers.
#include "engine/scene/type_registry.h"

namespace game_app {

// Registers the types of every module; safe to call more than once.
void register_game_types(engine::TypeRegistry& types = engine::TypeRegistry::global());

// Gives the client the screens (ui/, menus/) and the level play (level/) it
// reaches through GameClient::Screens and GameClient::LevelPlay; safe to call
// more than once.
void connect_layers();

}  // namespace game_app
