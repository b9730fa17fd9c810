#pragma once
// The UI's named resource types:
//   "atlas": <name>.atlas.json (tools/atlasgen's sprite list) with its page image
//            beside it, loaded as a SpriteAtlas
//   "font":  <name>.ttf, .otf or .ttc, loaded as a Font of the file's first face
// Both come from the resources folders like any other resource (the build's
// generated atlases sit in <generated>/resources, behind the shipped ones), so a
// language folder or a downloaded override can bring its own.
namespace engine {
class World;
}

namespace engine::ui {

// Adds both types to the World's resources unless they have them, and the
// generated resources folder (<generated>/resources) behind the shipped one.
void add_ui_resource_types(World& world);

}  // namespace engine::ui
