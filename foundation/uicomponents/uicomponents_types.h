#pragma once
// The UI components of the foundation library by name, for UI templates.
namespace engine {
class TypeRegistry;
}

namespace KorviPlugin::UI {

// Registers ImageSpriteReassign, TextFontReassign, TextFontFix, PotSprite,
// RawImagePot, TestUGUIGrey, ClipImageByMoveVert and SoulStoneClipEffect
// (with the engine's UI types they build on).
void RegisterUIComponentTypes(engine::TypeRegistry& registry);

}  // namespace KorviPlugin::UI
