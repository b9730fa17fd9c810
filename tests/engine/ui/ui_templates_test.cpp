/*
 * Builds UI from JSON templates and checks that the result works like widgets assembled in code.
 * The fixture registers the UI types, then parses a template and instantiates it under the canvas,
 * so the driver reaches its objects by paths that start with "Canvas/". Property values, enum
 * names and references between nodes are all resolved on the way, and a bad one makes the load
 * throw.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_types.h"
#include "engine/ui/world_follower.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

using testing_support::UiTest;

class UiTemplates : public UiTest {
protected:
    // The types must be registered before the first parse. The registry is global and this runs
    // for each test, so registering twice has to be harmless.
    UiTemplates() { register_ui_types(TypeRegistry::global()); }
    // The parent is the canvas transform, which gives the new nodes a canvas to be laid out and
    // clicked in. A parse error leaves this helper as an exception.
    Object& instantiate(std::string_view json) {
        auto t = Template::parse(json, "dialog.template.json", TypeRegistry::global(), world.resources());
        InstantiateOptions options;
        options.parent = &canvas->transform();
        return world.instantiate(*t, options);
    }
};

// References such as "Music/Fill" are paths from the template's root, not from the node that holds
// the component, so the slider on Music still names Music in its own path.
TEST_F(UiTemplates, ADialogTemplateBuildsWorkingWidgets) {
    Object& dialog = instantiate(R"({
        "name": "Dialog",
        "components": [
            {"type": "RectTransform", "size_delta": [800, 500]},
            {"type": "Image", "sprite": "Atlas_Menu/Panel_Dark", "image_type": "Sliced"}
        ],
        "children": [
            {"name": "Title", "components": [
                {"type": "RectTransform", "anchor_min": [0, 1], "anchor_max": [1, 1], "pivot": [0.5, 1], "size_delta": [0, 100]},
                {"type": "Text", "text": "Settings 设置", "font_size": 48, "alignment": "MiddleCenter", "color": "#FFE27A"}]},
            {"name": "Music", "components": [
                {"type": "RectTransform", "size_delta": [500, 40]},
                {"type": "Image"},
                {"type": "Slider", "min_value": 0, "max_value": 10, "whole_numbers": true, "value": 4, "fill_rect": "Music/Fill"}],
             "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1]}]}]},
            {"name": "Mute", "components": [
                {"type": "RectTransform", "anchored_position": [0, -150], "size_delta": [80, 80]},
                {"type": "Image"},
                {"type": "Toggle", "is_on": true, "graphic": "Mute/Check"}],
             "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image", "sprite": "Atlas_Menu/Toggle_Check"}]}]}
        ]
    })");
    EXPECT_EQ(&dialog, driver.find("Canvas/Dialog"));
    ui.update_layout();
    EXPECT_EQ(driver.text("Canvas/Dialog/Title"), "Settings 设置");
    auto* slider = driver.find("Canvas/Dialog/Music")->get_component<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 4);
    // The loaded value already drives the fill: 4 in a range of 0 to 10 puts the right anchor at
    // 0.4.
    EXPECT_FLOAT_EQ(slider->fill_rect->anchor_max().x, 0.4f);
    auto* toggle = driver.find("Canvas/Dialog/Mute")->get_component<Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->is_on());
    driver.click("Canvas/Dialog/Mute");
    EXPECT_FALSE(toggle->is_on());
    // Switching off disables the check mark's graphic; the toggle reached it through the
    // "Mute/Check" reference.
    EXPECT_FALSE(toggle->graphic->enabled());
}

TEST_F(UiTemplates, ATransformReferenceAcceptsARectangle) {
    Object& panel = instantiate(R"({
        "name": "Panel",
        "components": [{"type": "RectTransform"}, {"type": "WorldFollower", "target": "Mount"}],
        "children": [{"name": "Mount", "components": [{"type": "RectTransform", "anchored_position": [5, 0]}]}]
    })");
    auto* follower = panel.get_component<WorldFollower>();
    ASSERT_NE(follower, nullptr);
    // The target is declared as a plain transform, and the node named "Mount" carries a
    // RectTransform, so the reference must accept the derived type.
    EXPECT_EQ(follower->target.get(), &panel.transform().child(0));
}

// An enum name that is not known must stop the load instead of falling back to a default
// alignment.
TEST_F(UiTemplates, UnknownEnumValuesFailTheLoad) {
    EXPECT_ANY_THROW(instantiate(
        R"({"name": "X", "components": [{"type": "RectTransform"}, {"type": "Text", "alignment": "Sideways"}]})"));
}

}  // namespace
}  // namespace engine::ui
