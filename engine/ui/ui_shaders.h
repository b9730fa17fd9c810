#pragma once
// Shaders of the UI, registered by name with the render module's library.
#include <string_view>

#include "engine/render/shader.h"

namespace engine::ui {

namespace ui_shader {
// The 2-D path's colour-times-texture, turned to grey by luminance.
inline constexpr std::string_view grey = "UI/Default-Grey";
// World-space sprite quads: texture times vertex colour, blended or opaque.
inline constexpr std::string_view sprite_transparent = "Unlit/Sprite/Transparent";
inline constexpr std::string_view sprite_opaque = "Unlit/Sprite/Opaque";
}  // namespace ui_shader

// Adds the UI shaders to `library`; later calls leave them as they are.
void register_ui_shaders(ShaderLibrary& library);

}  // namespace engine::ui
