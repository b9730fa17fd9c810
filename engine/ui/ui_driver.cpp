/*
 * Operates a world's UI the way a user would, by node path, from code or from a line-based script.
 * Pointer actions bring the layout up to date, find the node's screen centre and send events to
 * the event system; clicks and path-based drags first check that the node would really be hit.
 * Failures are thrown as DriverError, which run_script turns into a log line with the line number.
 * A script runs one command per line and steps the world after each, so effects settle before the
 * next.
 */
#include "engine/ui/ui_driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/input/input_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

UiDriver::UiDriver(World& world) : world_(world), ui_(UISystem::of(world)) {}

void UiDriver::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world_.step(dt);
}

// The first segment must name a root object and the rest is looked up below it. Several roots may
// share a name: when one lacks the rest of the path, the search goes on to the next.
Object* UiDriver::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (std::size_t i = 0; i < world_.object_count(); ++i) {
        Object& o = world_.object_at(i);
        if (o.parent() || o.is_destroying() || o.name() != first) continue;
        if (slash == std::string_view::npos) return &o;
        if (Transform* t = o.transform().find(path.substr(slash + 1))) return &t->object();
    }
    return nullptr;
}

Object& UiDriver::require(std::string_view path) const {
    if (Object* o = find(path)) return *o;
    throw DriverError("no node " + std::string(path));
}

std::string UiDriver::path_of(const Object& object) {
    std::string p = object.name();
    for (const Object* o = object.parent(); o; o = o->parent()) p = o->name() + "/" + p;
    return p;
}

Vector2 UiDriver::center(std::string_view path) const {
    const Object& o = require(path);
    const auto* rt = rect_transform_of(o);
    if (!rt) throw DriverError(std::string(path) + " has no rect transform");
    return screen_rect(*rt).center();
}

// The topmost hit must lie within the target: a label inside a button counts, a panel over the
// button does not.
void UiDriver::check_clickable(std::string_view path, Vector2 at) const {
    const Object& target = require(path);
    if (!target.active_in_hierarchy()) throw DriverError("click " + std::string(path) + ": not active");
    Object* hit = ui_.hit_object(at);
    if (!hit) throw DriverError("click " + std::string(path) + ": nothing takes hits there");
    if (!hit->transform().is_child_of(target.transform()))
        throw DriverError("click " + std::string(path) + ": covered by " + path_of(*hit));
}

void UiDriver::click(std::string_view path) {
    // Nodes may have moved since the last frame, and a stale layout would give the wrong centre.
    ui_.update_layout();
    const Vector2 at = center(path);
    check_clickable(path, at);
    click_at(at);
}

void UiDriver::double_click(std::string_view path) {
    ui_.update_layout();
    const Vector2 at = center(path);
    check_clickable(path, at);
    // No frame passes between the two clicks, so both carry the same UI time.
    click_at(at);
    click_at(at);
}

// Sends the whole click within one frame and without a check of what lies there. The move comes
// first so the pointer is at the spot before the press.
void UiDriver::click_at(Vector2 at) {
    EventSystem& es = ui_.events();
    es.pointer_move(mouse_pointer, at);
    es.pointer_down(mouse_pointer, at, 0, ui_.time());
    es.pointer_up(mouse_pointer, at);
}

void UiDriver::drag(std::string_view path, Vector2 delta, int steps, float dt) {
    ui_.update_layout();
    const Vector2 at = center(path);
    check_clickable(path, at);
    drag_between(at, at + delta, steps, dt);
}

void UiDriver::drag_between(Vector2 from, Vector2 to, int steps, float dt) {
    EventSystem& es = ui_.events();
    // At least one step, which also keeps the division below from dividing by zero.
    steps = std::max(steps, 1);
    es.pointer_move(mouse_pointer, from);
    es.pointer_down(mouse_pointer, from, 0, ui_.time());
    for (int i = 1; i <= steps; ++i) {
        // Evenly spaced and ending on the target: four steps over 100 units visit 25, 50, 75 and
        // 100. A frame runs after each, so the UI can react during the drag.
        es.pointer_move(mouse_pointer, from + (to - from) * (float(i) / float(steps)));
        step(1, dt);
    }
    es.pointer_up(mouse_pointer, to);
}

void UiDriver::scroll(std::string_view path, Vector2 notches) {
    ui_.update_layout();
    // Unlike click, this does not check for cover; the event is sent at the node's centre whatever
    // lies on top.
    ui_.events().scroll(mouse_pointer, center(path), notches);
}

void UiDriver::type(std::string_view utf8) {
    TextInputTarget* t = ui_.text_target();
    if (!t) throw DriverError("type: no text field has the focus");
    t->on_text_input(utf8);
}

void UiDriver::key(Key k) {
    TextInputTarget* t = ui_.text_target();
    // A focused text field gets the key first; only a key it declines goes on to navigation,
    // submit or cancel.
    if (t && t->on_edit_key(k)) return;
    EventSystem& es = ui_.events();
    switch (k) {
        case Key::Up: es.move(MoveDirection::Up); break;
        case Key::Down: es.move(MoveDirection::Down); break;
        case Key::Left: es.move(MoveDirection::Left); break;
        case Key::Right: es.move(MoveDirection::Right); break;
        case Key::Return:
        case Key::KeypadEnter:
        case Key::Space: es.submit(); break;
        case Key::Escape: es.cancel(); break;
        default: throw DriverError("key " + std::string(to_string(k)) + " means nothing to the UI");
    }
}

// Goes through the input system, unlike key, which talks to the UI directly. The release is only
// queued here and waits for the next frame; in a script, the step after each command provides it.
void UiDriver::press(Key k) {
    Input* input = find_input(world_);
    if (!input) throw DriverError("press " + std::string(to_string(k)) + ": the world has no input");
    input->queue(KeyEvent{k, true});
    step(1);
    input->queue(KeyEvent{k, false});
}

std::string UiDriver::text(std::string_view path) const {
    const Object& o = require(path);
    const Text* t = o.get_component<Text>();
    // Falls back to a child's text, so a button can be named instead of its label.
    if (!t) t = o.get_component_in_children<Text>(true);
    if (!t) throw DriverError(std::string(path) + " has no text");
    return t->text();
}

// Judges by active state, group alpha and the graphic's own state and colour, not by position or
// cover. A path that names no node counts as hidden, so expect_hidden also holds for a node that
// has been removed.
bool UiDriver::visible(std::string_view path) const {
    const Object* o = find(path);
    if (!o || !o->active_in_hierarchy()) return false;
    if (group_state(*o).alpha <= 0) return false;
    if (const Graphic* g = o->get_component<Graphic>()) return g->is_active_and_enabled() && g->color().a > 0;
    return true;
}

std::string UiDriver::dump() const {
    std::ostringstream out;
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    auto visit = [&](auto& self, const Object& o, int depth) -> void {
        out << std::string(std::size_t(depth) * 2, ' ') << o.name();
        if (!o.active_self()) out << " (inactive)";
        if (const auto* rt = rect_transform_of(o)) {
            const Rect r = screen_rect(*rt);
            out << " [" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x"
                << std::lround(r.height) << "]";
        }
        if (const Text* t = o.get_component<Text>()) out << " \"" << t->text() << "\"";
        out << '\n';
        for (Transform* c : o.transform().children()) self(self, c->object(), depth + 1);
    };
    for (Canvas* c : ui_.root_canvases()) visit(visit, c->object(), 0);
    return out.str();
}

namespace {

// Scripts drive at most an hour of frames a line (216000 at 60 a second).
// The next word of a script line as a decimal number, the whole word; throws
// DriverError naming what was wanted.
float script_number(std::istream& in, const std::string& what) {
    std::string word;
    float v = 0;
    if (in >> word) {
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
        // The whole word has to be a number: "12px" stops early and is refused, and "inf" or "nan"
        // parse but fail the finite test.
        if (ec == std::errc() && end == word.data() + word.size() && std::isfinite(v)) return v;
    }
    throw DriverError(what + " needs a number, got '" + word + "'");
}

}  // namespace

namespace {

// A static inside a function is built on first use, so commands can be registered during static
// initialisation of other files in any order.
std::map<std::string, UiDriver::Command, std::less<>>& extra_commands() {
    static std::map<std::string, UiDriver::Command, std::less<>> commands;
    return commands;
}

}  // namespace

void UiDriver::add_command(std::string name, Command command) {
    // Registering a name again replaces the earlier command.
    extra_commands()[std::move(name)] = std::move(command);
}

bool UiDriver::run_script(std::istream& script, std::ostream& log) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines count too, so the number in the log matches the script.
        ++number;
        std::istringstream in(line);
        std::string cmd;
        if (!(in >> cmd) || cmd[0] == '#') continue;
        // The remainder of the line without leading blanks, or an empty string. Spaces inside are
        // kept, so commands that take only a path accept names with spaces; drag, scroll and
        // expect_text read the path as one word.
        auto rest = [&] {
            std::string r;
            std::getline(in >> std::ws, r);
            return r;
        };
        try {
            if (cmd == "step") {
                // "step" alone is one frame.
                int n = 1;
                if (std::string word; in >> word) {
                    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
                    if (ec != std::errc() || end != word.data() + word.size() || n < 1 || n > 216000)
                        throw DriverError("step needs a whole number of frames from 1 to 216000, got '" + word + "'");
                }
                step(n);
            } else if (cmd == "wait") {
                const float s = script_number(in, "wait");
                if (s < 0 || s > 3600) throw DriverError("wait needs seconds from 0 to 3600");
                // Frames at 60 a second, rounded up: 0.5 gives 30, and 0 still gives one.
                step(std::max(1, int(std::ceil(s * 60))));
            } else if (cmd == "click") {
                click(rest());
            } else if (cmd == "double_click") {
                double_click(rest());
            } else if (cmd == "drag") {
                std::string path;
                in >> path;
                // Declarators in one declaration are evaluated left to right, so dx takes the
                // first number; as function arguments their order would not be fixed.
                const float dx = script_number(in, "drag"), dy = script_number(in, "drag");
                drag(path, {dx, dy});
            } else if (cmd == "scroll") {
                std::string path;
                in >> path;
                scroll(path, {0, script_number(in, "scroll")});
            } else if (cmd == "type") {
                type(rest());
            } else if (cmd == "key") {
                const std::string name = rest();
                const auto k = key_from_string(name);
                if (!k) throw DriverError("unknown key " + name);
                key(*k);
            } else if (cmd == "press") {
                const std::string name = rest();
                const auto k = key_from_string(name);
                if (!k) throw DriverError("unknown key " + name);
                press(*k);
            } else if (cmd == "expect_text") {
                std::string path;
                in >> path;
                const std::string want = rest(), got = text(path);
                if (got != want) throw DriverError("text of " + path + " is \"" + got + "\", not \"" + want + "\"");
            } else if (cmd == "expect_visible" || cmd == "expect_hidden") {
                const std::string path = rest();
                if (visible(path) != (cmd == "expect_visible"))
                    throw DriverError(path + (cmd == "expect_visible" ? " is hidden" : " is visible"));
            } else if (cmd == "dump") {
                log << dump();
            } else if (const auto it = extra_commands().find(cmd); it != extra_commands().end()) {
                // Looked up after the built-in commands, so an added command cannot replace one of
                // those.
                it->second(*this, rest());
            } else {
                throw DriverError("unknown command " + cmd);
            }
        } catch (const DriverError& e) {
            log << "script line " << number << ": " << e.what() << '\n';
            // The first failure ends the script, since later lines usually depend on the state it
            // should have reached.
            return false;
        }
        // Comes on top of the frames a command ran itself, so "wait 0.5" advances 31 in all.
        step(1);
    }
    return true;
}

}  // namespace engine::ui
