#pragma once
// Registers the localization components and enumerations with the template registry.
namespace engine {
class TypeRegistry;
}

namespace KorviPlugin::Localization {
void RegisterLocalizationTypes(engine::TypeRegistry& types);
}
