#pragma once
// Shaders of the UI, registered by name with the render module's library.
#include <string_view>

#include "engine/render/shader.h"

namespace engine::ui {

namespace ui_shader {
// The 2-D path's colour-times-texture, turned to grey by luminance.
inline constexpr std::string_view grey = "UI/Default-Grey";
}  // namespace ui_shader

// Adds the UI shaders (once per library; later calls replace them with equal ones).
void register_ui_shaders(ShaderLibrary& library);

}  // namespace engine::ui
