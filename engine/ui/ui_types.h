#pragma once
// The UI's components and enumerations by name, for templates and scenes.
namespace engine {
class TypeRegistry;
}

namespace engine::ui {

// Registers RectTransform, Canvas, CanvasGroup, RectMask, Image, RawImage, Text,
// Button, Toggle, ToggleGroup, Slider, ScrollRect, InputField, the layout groups,
// ContentSizeFitter, LayoutElement and WorldFollower (once; later calls change nothing).
void register_ui_types(TypeRegistry& registry);

}  // namespace engine::ui
