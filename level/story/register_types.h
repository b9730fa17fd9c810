#pragma once
// Makes the story framework's components known to scenes and templates.
namespace engine {
class TypeRegistry;
}

namespace Games {

void register_story_types(engine::TypeRegistry& types);

}  // namespace Games
