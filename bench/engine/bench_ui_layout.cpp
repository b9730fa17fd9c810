// The layout cost of a UI-heavy frame, laid out only where something changed next
// to the same UI laid out in full, in the same run: menu panels of rows (texts,
// icons, hints) in layout groups, a grid, fitted labels, and a HUD of bars that
// follow characters on the screen.
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::ui;

struct UiScene {
    explicit UiScene(bool tracked) : ui(UISystem::of(world)) {
        ui.track_layout_changes = tracked;
        ui.set_screen_size({1920, 1080});
        Object& menu = node("Menu", nullptr, {0, 0});
        menu.add_component<Canvas>();
        for (int p = 0; p < 12; ++p) {
            Object& panel = node("Panel", &menu, {300, 600}, {float(p % 6) * 310 - 800, float(p / 6) * 520 - 260});
            auto& column = panel.add_component<VerticalLayoutGroup>();
            column.spacing = 4;
            column.control_child_width = column.control_child_height = true;
            for (int r = 0; r < 10; ++r) {
                Object& row = node("Row", &panel, {300, 40});
                auto& line = row.add_component<HorizontalLayoutGroup>();
                line.control_child_width = true;
                line.force_expand_width = true;
                node("Icon", &row, {40, 40}).add_component<engine::ui::Image>();
                text("Name", &row, "Item " + std::to_string(r));
                text("Price", &row, std::to_string(100 * r));
            }
        }
        Object& grid = node("Grid", &menu, {900, 300}, {0, 380});
        grid.add_component<GridLayoutGroup>().cell_size = {80, 80};
        for (int i = 0; i < 40; ++i) node("Cell", &grid, {10, 10}).add_component<engine::ui::Image>();
        Text& title = text("Title", &menu, "Chapter 1 Ashen Outskirts");
        title.object().add_component<ContentSizeFitter>().horizontal = ContentSizeFitter::Fit::PreferredSize;

        Object& hud = node("Hud", nullptr, {0, 0});
        hud.add_component<Canvas>();
        for (int i = 0; i < 50; ++i) {
            Object& bar = node("Bar", &hud, {80, 10});
            node("Fill", &bar, {0, 0}).add_component<engine::ui::Image>();
            rect_transform_of(bar.child(0))->stretch({1, 1}, {-1, -1});
            bars.push_back(rect_transform_of(bar));
        }
        score = &text("Score", &hud, "0");
        world.step(1.0f / 60.0f);
        world.step(1.0f / 60.0f);
    }

    Object& node(const char* name, Object* parent, Vector2 size, Vector2 pos = {}) {
        Object& o = world.create_object_with_transform<RectTransform>(name, parent ? &parent->transform() : nullptr);
        rect_transform_of(o)->set_size_delta(size);
        rect_transform_of(o)->set_anchored_position(pos);
        return o;
    }
    Text& text(const char* name, Object* parent, const std::string& s) {
        Text& t = node(name, parent, {120, 40}).add_component<Text>();
        t.set_text(s);
        return t;
    }

    // The HUD of a fight: every bar follows its character, the score counts.
    void move_hud(int frame) {
        for (std::size_t i = 0; i < bars.size(); ++i)
            bars[i]->set_position({float((int(i) * 37 + frame * 3) % 1900), float((int(i) * 53 + frame) % 1000), 0});
        score->set_text(std::to_string(frame));
    }

    double layout_seconds() {
        const auto start = std::chrono::steady_clock::now();
        ui.update_layout();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    World world;
    UISystem& ui;
    std::vector<RectTransform*> bars;
    Text* score = nullptr;
};

// One iteration: the layout of each scene. range(0): 0 an idle frame (nothing
// changed), 1 a fight frame (the HUD's bars and score change).
void BM_UiLayoutTrackedVsFull(benchmark::State& state) {
    UiScene full(false), tracked(true);
    const bool fight = state.range(0) == 1;
    double full_seconds = 0, tracked_seconds = 0;
    int frame = 0;
    for (auto _ : state) {
        if (fight) {
            full.move_hud(frame);
            tracked.move_hud(frame);
        }
        ++frame;
        full_seconds += full.layout_seconds();
        tracked_seconds += tracked.layout_seconds();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["full_us"] = full_seconds / n * 1e6;
    state.counters["tracked_us"] = tracked_seconds / n * 1e6;
    state.counters["tracked/full"] = tracked_seconds / full_seconds;
    state.SetLabel(fight ? "fight frame: HUD bars and score change" : "idle frame: nothing changes");
}
BENCHMARK(BM_UiLayoutTrackedVsFull)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
