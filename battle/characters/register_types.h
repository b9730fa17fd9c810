#pragma once
// Makes the character, combat, skill, buff and HUD components and their
// enumerations known to templates and scenes, and the characters' animator
// state behaviours known to controllers. Safe to call more than once.
namespace engine {
class TypeRegistry;
}

namespace Game {

void RegisterBattleTypes(engine::TypeRegistry& types);

}  // namespace Game
