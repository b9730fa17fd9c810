#pragma once
// Makes the summoned combat units known to templates.
namespace engine {
class TypeRegistry;
}

namespace Game {

void RegisterSummonTypes(engine::TypeRegistry& types);

}  // namespace Game
