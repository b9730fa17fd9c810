#pragma once
// Developer aids placed on interface objects while a screen is being built:
// they log where things are and what the input does. Nothing in the game uses them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debuggui/debug_gui.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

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

// Records the input of each frame: any key, the two axes and joystick buttons
// 0 to 9. While enabled, each pass of the debug GUI shows them as labels with
// the UI's current input module.
class UITest : public engine::Component {
public:
    std::array<bool, 10> joystickState{};
    bool anyKey = false;
    float h = 0, v = 0;
    // The alpha of its renderer's material colour becomes 0.5.
    void SetColor();
    // The labels of one GUI pass, top to bottom.
    std::vector<std::string> Labels() const;
    // One pass of the debug GUI (it calls this while shown).
    void OnGUI();

protected:
    void on_update() override;
    void on_enable() override;
    void on_disable() override;

private:
    engine::DebugGuiCallback gui_;
};

// Draws, in each pass of the debug GUI, a button reading "请无视我" at rect
// (screen pixels from the top left; by default just off the screen's top left
// corner), so that the GUI's font holds those glyphs before anything needs them.
class FixFontCache : public engine::Component {
public:
    static constexpr const char* kText = "请无视我";
    engine::Rect rect{-150, -100, 150, 100};
    // One pass of the debug GUI.
    void OnGUI();

    static void describe(engine::TypeBuilder<FixFontCache>& t) { t.field("rect", &FixFontCache::rect); }

protected:
    void on_enable() override;
    void on_disable() override;

private:
    engine::DebugGuiCallback gui_;
};

// An input module of the UI that only reports what it sees: each pass logs
// "process ", then the pad (0 to 3) of the first four whose button 0 went down,
// and "a" while the A key is held. While enabled it runs instead of the UI's
// own pointer and key pass.
class JoystickInputModule : public engine::Component, public engine::ui::InputModule {
public:
    std::string_view module_name() const override { return "JoystickInputModule"; }
    void process(const engine::Input& input, engine::ui::EventSystem& events, float unscaled_dt) override;

protected:
    void on_enable() override;
    void on_disable() override;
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
