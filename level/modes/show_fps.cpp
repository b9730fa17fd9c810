/*
 * Measures the average frame rate over short spans of unscaled time, so slowing the game's clock
 * does not distort it. on_start builds the text display, on_update counts frames and rewrites the
 * text once a span has passed, and on_disable removes the display.
 */
#include "level/modes/show_fps.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Games {

void ShowFPS::describe(engine::TypeBuilder<ShowFPS>& t) {
    t.field("isShowing", &ShowFPS::isShowing)
        .field("layer", &ShowFPS::layer)
        .field("updateInterval", &ShowFPS::updateInterval)
        .field("color", &ShowFPS::color)
        .field("size", &ShowFPS::size)
        .field("offset", &ShowFPS::offset);
}

std::string ShowFPS::FpsText(int frames, float seconds) {
    // 12 frames in 0.2 seconds give "16.7ms60.00FPS". Zero seconds count as 0 frames per second,
    // and the lower bound then keeps the division for ms finite.
    const float fps = seconds > 0 ? static_cast<float>(frames) / seconds : 0;
    const float ms = 1000.0f / std::max(fps, 0.00001f);
    char text[64];
    std::snprintf(text, sizeof text, "%.1fms%.2fFPS", ms, fps);
    return text;
}

void ShowFPS::on_start() {
    lastInterval = time().unscaled_time();
    frames = 0;
    if (!isShowing) {
        set_enabled(false);
        return;
    }
    engine::Object& o = world().create_object_with_transform<engine::ui::RectTransform>("FPS Display");
    o.set_layer(layer);
    o.add_component<engine::ui::Canvas>();
    engine::Object& label = world().create_object_with_transform<engine::ui::RectTransform>("Text", &o.transform());
    auto& rect = static_cast<engine::ui::RectTransform&>(label.transform());
    rect.set_anchor_min({0, 0});
    rect.set_anchor_max({0, 0});
    rect.set_anchored_position(offset);
    rect.set_size_delta({400, static_cast<float>(size) * 2});
    auto& text = label.add_component<engine::ui::Text>();
    text.set_font_size(static_cast<float>(size));
    text.set_color(color);
    gui = &text;
    display_ = &o;
}

void ShowFPS::on_update() {
    ++frames;
    const float now = time().unscaled_time();
    if (now <= lastInterval + updateInterval) return;
    // Divides by the time that really passed, which is a little more than updateInterval, not by
    // the interval itself.
    if (engine::ui::Text* text = gui.get()) text->set_text(FpsText(frames, now - lastInterval));
    frames = 0;
    lastInterval = now;
}

void ShowFPS::on_disable() {
    // Destroying the root takes the label, its child, along. With isShowing false nothing was
    // built and the handle is empty.
    if (engine::Object* o = display_.get()) o->destroy();
    display_ = nullptr;
    gui = nullptr;
}

}  // namespace Games
