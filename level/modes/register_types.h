#pragma once
// Makes the developer components of level play known to scenes and templates.
namespace engine {
class TypeRegistry;
}

namespace Games {

void register_mode_types(engine::TypeRegistry& types);

}  // namespace Games
