#pragma once
// Makes the screen effects, their holders and triggers, the explosion post
// effect, the trails and the material animators known to templates and
// scenes. Safe to call more than once.
namespace engine {
class TypeRegistry;
}

namespace Games {

void RegisterEffectTypes(engine::TypeRegistry& types);

}  // namespace Games
