#pragma once
// A World with a 1920 x 1080 screen canvas and helpers to build UI nodes.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"

namespace engine::ui::testing_support {

class UiTest : public ::testing::Test {
protected:
    UiTest() : ui(UISystem::of(world)), driver(world) {
        ui.set_screen_size({1920, 1080});
        canvas = &world.create_object_with_transform<RectTransform>("Canvas");
        canvas->add_component<Canvas>();
        ui.update_layout();
    }

    // A node under `parent` (the canvas when null) at `pos` (its centre, from the
    // parent's centre) of `size`.
    Object& node(const std::string& name, Vector2 pos, Vector2 size, Object* parent = nullptr) {
        Object& o = world.create_object_with_transform<RectTransform>(name, &(parent ? parent : canvas)->transform());
        auto& rt = *rect_transform_of(o);
        rt.set_size_delta(size);
        rt.set_anchored_position(pos);
        return o;
    }
    // A node with an image that takes hits.
    Object& panel(const std::string& name, Vector2 pos, Vector2 size, Object* parent = nullptr) {
        Object& o = node(name, pos, size, parent);
        o.add_component<Image>();
        return o;
    }
    RectTransform& rt(Object& o) { return *rect_transform_of(o); }

    World world;
    UISystem& ui;
    UiDriver driver;
    Object* canvas = nullptr;
};

}  // namespace engine::ui::testing_support
