// The developer aids that draw in the debug GUI or stand in for the UI's input
// pass: the joystick module's log and its place in front of the pointer pass,
// the input labels, and both GUI components drawn in a real GUI pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/debuggui/debug_gui.h"
#include "engine/input/input_system.h"
#include "engine/render/gl_device.h"
#include "engine/render/gl_window.h"
#include "tests/engine/debuggui/offscreen_window.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"
#include "ui/animators/debug_components.h"

namespace UI {
namespace {

using engine::ui::testing_support::UiTest;

class DebugAids : public UiTest {
protected:
    DebugAids() : input(engine::attach_input(world)) {
        engine::Object& b = panel("Button", {0, 0}, {400, 200});
        click_ = b.add_component<engine::ui::Button>().on_click.subscribe([this] { ++clicks; });
        input.queue(engine::GamepadConnectedEvent{7, "pad"});
        world.step(1.0f / 60);
    }
    void Click() {
        for (bool pressed : {true, false}) {
            input.queue(engine::MouseButtonEvent{engine::MouseButton::Left, pressed, {960, 540}});
            world.step(1.0f / 60);
        }
    }
    engine::Input& input;
    int clicks = 0;
    engine::Subscription click_;
};

TEST_F(DebugAids, TheJoystickModuleLogsWhatItSeesInsteadOfThePointerPass) {
    engine::Object& o = world.create_object("EventSystem");
    auto& module = o.add_component<JoystickInputModule>();
    EXPECT_EQ(ui.current_input_module(), &module);
    engine::LogCapture log;
    input.queue(engine::GamepadButtonEvent{7, 0, true});
    input.queue(engine::KeyEvent{engine::Key::A, true});
    world.step(1.0f / 60);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"process ", "0", "a"}));
    input.queue(engine::GamepadButtonEvent{7, 0, false});
    world.step(1.0f / 60);  // A still held, the button not gone down again
    EXPECT_TRUE(log.contains("a"));
    EXPECT_EQ(log.count("0"), 1u);
    Click();
    EXPECT_EQ(clicks, 0) << "the module took the pass";

    o.set_active(false);
    EXPECT_EQ(ui.current_input_module(), nullptr);
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(DebugAids, UITestLabelsTheAxesTheHeldButtonsAndTheInputModule) {
    auto& test = world.create_object("UITest").add_component<UITest>();
    input.queue(engine::GamepadButtonEvent{7, 3, true});
    world.step(1.0f / 60);
    EXPECT_EQ(test.Labels(),
              (std::vector<std::string>{"Horizontal : 0", "Vertical : 0", "joystick button 3 down", "standard"}));
    input.queue(engine::GamepadButtonEvent{7, 3, false});
    world.create_object("EventSystem").add_component<JoystickInputModule>();
    world.step(1.0f / 60);
    EXPECT_EQ(test.Labels(), (std::vector<std::string>{"Horizontal : 0", "Vertical : 0", "JoystickInputModule"}));
}

TEST_F(DebugAids, TheGuiComponentsDrawWhileEnabled) {
    std::string why;
    const std::unique_ptr<engine::GlWindow> window = test::OffscreenWindow(why);
    if (!window) GTEST_SKIP() << why;
    engine::GlDevice device;
    engine::DebugGui gui(window->sdl_window(), window->gl_context());
    gui.set_visible(true);
    engine::Object& aids = world.create_object("Aids");
    aids.add_component<FixFontCache>();
    aids.add_component<UITest>();
    EXPECT_EQ(gui.callback_count(), 2u);
    device.begin_frame(window->width(), window->height());
    gui.render();  // one pass with both (a broken window stack would abort here)
    EXPECT_EQ(gui.frames_drawn(), 1);
    aids.set_active(false);
    EXPECT_EQ(gui.callback_count(), 0u);
}

}  // namespace
}  // namespace UI
