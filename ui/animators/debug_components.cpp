/*
 * Reads the pointer, axes, keys and pads through the world's input and turns them into log lines,
 * ImGui windows or small changes to the object itself. Handles fetched at creation are resolved
 * again at each use, so a missing canvas or input ends that pass early. The two components that
 * draw attach a callback to the debug GUI when enabled and detach it when disabled; the input
 * module joins and leaves the UI system at the same two moments.
 */
#include "ui/animators/debug_components.h"

#include <imgui.h>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace UI {
namespace {

std::string Text(engine::Vector2 p) {
    return "(" + engine::format_general(p.x, 7) + ", " + engine::format_general(p.y, 7) + ")";
}

}  // namespace

void SetPoint::on_create() {
    canvas = get_component_in_parent<engine::ui::Canvas>();
    rectTransform = engine::ui::rect_transform_of(object());
}

// The pointer is logged before the canvas tests, so that line appears even when the mouse is
// outside the canvas. The object moves, and the local point is logged, only once both handles
// resolve and the canvas contains the pointer.
void SetPoint::on_update() {
    const engine::Input* input = engine::find_input(world());
    if (!input) return;
    const engine::Vector2 mouse = input->mouse_position();
    engine::log::info("inout pos " + Text(mouse));
    engine::ui::Canvas* c = canvas.get();
    engine::ui::RectTransform* self = rectTransform.get();
    if (!c || !self) return;
    const engine::ui::RectTransform& area = c->rect_transform();
    if (!area.contains_world_point(mouse)) return;
    const engine::Vector2 local = area.world_to_local(mouse);
    self->set_anchored_position(local);
    engine::log::info(Text(local));
}

void GetUIPosition::on_create() { canvas = get_component_in_parent<engine::ui::Canvas>(); }

// The first line is logged wherever the object stands; the second needs its x and y to lie inside
// the canvas. Depth is dropped for both.
void GetUIPosition::on_start() {
    engine::ui::Canvas* c = canvas.get();
    if (!c) return;
    const engine::Vector3 p = transform().position();
    engine::log::info("canvas " + c->object().name() + ", world position " + Text({p.x, p.y}));
    const engine::ui::RectTransform& area = c->rect_transform();
    if (area.contains_world_point({p.x, p.y}))
        engine::log::info("name    = " + object().name() + " , pos = " + Text(area.world_to_local({p.x, p.y})));
}

void UITest::on_update() {
    const engine::Input* input = engine::find_input(world());
    if (!input) return;
    anyKey = input->any_key_down();
    // Asking has_axis first makes an axis that isn't set up read as 0.
    h = input->has_axis("Horizontal") ? input->axis("Horizontal") : 0;
    v = input->has_axis("Vertical") ? input->axis("Vertical") : 0;
    // Each flag is a latch: a press sets it, a release clears it, and frames in between leave it
    // alone. The release is tested second, so a press and release in the same frame end as false.
    for (int i = 0; i < static_cast<int>(joystickState.size()); ++i) {
        if (input->any_gamepad_button_down(i)) joystickState[static_cast<std::size_t>(i)] = true;
        if (input->any_gamepad_button_up(i)) joystickState[static_cast<std::size_t>(i)] = false;
    }
}

// With h = 0.5, v = 0 and buttons 0 and 3 held, the list has five entries: the two axes, button 0,
// button 3, then the module name.
std::vector<std::string> UITest::Labels() const {
    std::vector<std::string> labels{"Horizontal : " + engine::format_general(h, 7),
                                    "Vertical : " + engine::format_general(v, 7)};
    for (std::size_t i = 0; i < joystickState.size(); ++i)
        if (joystickState[i]) labels.push_back("joystick button " + std::to_string(i) + " down");
    labels.emplace_back(engine::ui::UISystem::of(world()).input_module_name());
    return labels;
}

void UITest::OnGUI() {
    ImGui::Begin("UITest", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    // TextUnformatted prints the text as it is, so a percent sign in a label isn't taken as a
    // format.
    for (const std::string& label : Labels()) ImGui::TextUnformatted(label.c_str());
    ImGui::End();
}

void UITest::on_enable() {
    // The callback holds a handle instead of a bare this, and draws only if the handle still
    // yields the component.
    gui_.attach([h = engine::Handle<UITest>(this)] {
        if (UITest* self = h.get()) self->OnGUI();
    });
}

void UITest::on_disable() { gui_.detach(); }

void UITest::SetColor() {
    auto* renderer = get_component<engine::Renderer>();
    engine::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    // The colour is copied, changed and written back whole, so red, green and blue keep their
    // values.
    engine::Color c = material->color();
    c.a = 0.5f;
    material->set_color(c);
}

void FixFontCache::OnGUI() {
    // A window without decoration or background, placed at rect: only the button shows.
    ImGui::SetNextWindowPos({rect.x, rect.y});
    // Position and size set this way apply to the next Begin, so both calls must precede it. With
    // the default rect the right edge is at -150 + 150 = 0 and the bottom at -100 + 100 = 0.
    ImGui::SetNextWindowSize({rect.width, rect.height});
    constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                       ImGuiWindowFlags_NoNav;
    ImGui::Begin("FixFontCache", nullptr, kBare);
    ImGui::Button(kText, {rect.width, rect.height});
    ImGui::End();
}

void FixFontCache::on_enable() {
    gui_.attach([h = engine::Handle<FixFontCache>(this)] {
        if (FixFontCache* self = h.get()) self->OnGUI();
    });
}

void FixFontCache::on_disable() { gui_.detach(); }

// Each pad is tested separately, so two pads pressed in one pass give two lines. The event system
// and the time step are left unnamed because nothing here uses them.
void JoystickInputModule::process(const engine::Input& input, engine::ui::EventSystem&, float) {
    engine::log::info("process ");
    for (int pad = 0; pad < 4; ++pad)
        if (input.gamepad_button_down(pad, 0)) engine::log::info(std::to_string(pad));
    if (input.key(engine::Key::A)) engine::log::info("a");
}

// The system is given this very object, so the same object has to be removed again in on_disable.
void JoystickInputModule::on_enable() { engine::ui::UISystem::of(world()).add_input_module(*this); }

void JoystickInputModule::on_disable() { engine::ui::UISystem::of(world()).remove_input_module(*this); }

}  // namespace UI
