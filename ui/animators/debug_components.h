#pragma once
// Developer aids placed on interface objects while a screen is being built:
// they log where things are and what the input does. Nothing in the game uses them.
#include <array>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace UI {

// Follows the mouse inside its canvas, logging the pointer and the local point every frame.
class SetPoint : public engine::Component {
public:
    engine::Handle<engine::ui::Canvas> canvas;
    engine::Handle<engine::ui::RectTransform> rectTransform;

protected:
    void on_create() override;
    void on_update() override;
};

// Logs where its object sits in its canvas when started.
class GetUIPosition : public engine::Component {
public:
    engine::Handle<engine::ui::Canvas> canvas;

protected:
    void on_create() override;
    void on_start() override;
};

// Records the input of each frame: any key, the two axes and joystick buttons 0 to 9.
class UITest : public engine::Component {
public:
    std::array<bool, 10> joystickState{};
    bool anyKey = false;
    float h = 0, v = 0;
    // The alpha of its renderer's material colour becomes 0.5.
    void SetColor();

protected:
    void on_update() override;
};

// A base for components that carry a display name (nothing derives from it).
class NamedBehaviour : public engine::Component {
public:
    std::string scriptName;
    engine::Color scriptNameColor{0, 1, 0, 1};
};

class SGUITes : public engine::Component {};
class UIData : public engine::Component {};

}  // namespace UI
