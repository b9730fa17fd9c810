// Input modules of the UI: one added runs instead of the UI's own pointer and
// key pass, the last added wins, and removing them brings the own pass back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

using testing_support::UiTest;

struct Recorder : InputModule {
    explicit Recorder(std::string n) : name(std::move(n)) {}
    std::string_view module_name() const override { return name; }
    void process(const Input&, EventSystem&, float) override { ++passes; }
    std::string name;
    int passes = 0;
};

class InputModules : public UiTest {
protected:
    InputModules() : input(attach_input(world)) {
        Object& b = panel("Button", {0, 0}, {400, 200});
        click_ = b.add_component<Button>().on_click.subscribe([this] { ++clicks; });
    }
    // A left click at the screen's centre, over two frames.
    void Click() {
        for (bool pressed : {true, false}) {
            input.queue(MouseButtonEvent{MouseButton::Left, pressed, {960, 540}});
            world.step(1.0f / 60);
        }
    }
    Input& input;
    int clicks = 0;
    Subscription click_;
};

TEST_F(InputModules, AnAddedModuleRunsInsteadOfTheOwnPass) {
    Click();
    ASSERT_EQ(clicks, 1);
    EXPECT_EQ(ui.input_module_name(), "standard");
    EXPECT_EQ(ui.current_input_module(), nullptr);

    Recorder first("first"), second("second");
    ui.add_input_module(first);
    ui.add_input_module(second);
    EXPECT_EQ(ui.input_module_name(), "second");
    Click();
    EXPECT_EQ(clicks, 1) << "the own pass did not run";
    EXPECT_EQ(second.passes, 2);
    EXPECT_EQ(first.passes, 0);

    ui.add_input_module(first);  // added again: last again, not twice
    EXPECT_EQ(ui.current_input_module(), &first);
    ui.remove_input_module(first);
    EXPECT_EQ(ui.current_input_module(), &second);
    ui.remove_input_module(second);
    Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ui.input_module_name(), "standard");
}

}  // namespace
}  // namespace engine::ui
