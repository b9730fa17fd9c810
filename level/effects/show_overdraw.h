#pragma once
// The debug overdraw view of a camera: while enabled, the camera clears to
// transparent black and draws every tagged renderer with a flat additive
// colour, so a pixel's brightness grows with the layers drawn over it. With
// `fullOverdraw` the depth test is off and hidden layers count too. The
// camera's own background and clear mode are restored after each frame.
#include <string>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"

namespace Games {

class QeltShowOverdraw : public engine::CameraHookComponent {
public:
    // Tag a material's shader needs to be drawn in the view.
    static constexpr std::string_view ReplacementTag = "RenderType";

    bool fullOverdraw = false;
    // Shader names in the shader library.
    std::string shaderWithZ{engine::builtin_shader::overdraw_with_z};
    std::string shaderWithoutZ{engine::builtin_shader::overdraw_without_z};
    // The camera's values from before the frame being drawn.
    engine::Color oldColor;
    engine::ClearMode oldClear = engine::ClearMode::Color;

    void on_pre_cull(engine::Camera& camera) override;
    void on_post_render(engine::Camera& camera) override;
    static void describe(engine::TypeBuilder<QeltShowOverdraw>& t);
};

// Keeps a reference to the overdraw view for the scene (a debug switch's target).
class ShowOverDrawHolder : public engine::Component {
public:
    engine::Handle<engine::Component> showOverDrawCom;
    static void describe(engine::TypeBuilder<ShowOverDrawHolder>& t);
};

}  // namespace Games
