#pragma once
// Makes the level layer's components and enumerations known to scenes and templates.
namespace engine {
class TypeRegistry;
}

namespace Games {

void register_level_types(engine::TypeRegistry& types);

}  // namespace Games
