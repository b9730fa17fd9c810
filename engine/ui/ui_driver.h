#pragma once
// Drives the UI of a World the way a player would, for tests and scripted runs:
// finds nodes by slash path, clicks and drags through the real hit test (a
// click on a covered node fails naming the cover), scrolls, types, presses
// keys, steps frames and reads texts, visibility and the tree.
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/input/keys.h"
#include "engine/math/vector.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class UISystem;

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class UiDriver {
public:
    explicit UiDriver(World& world);

    // Runs frames of `dt` seconds (the UI lays out and draws in them).
    void step(int frames = 1, float dt = 1.0f / 60.0f);

    // A node by slash path from a root object ("Canvas/Menu/Play"), inactive ones
    // included; null when there is none.
    Object* find(std::string_view path) const;
    Object& require(std::string_view path) const;
    static std::string path_of(const Object& object);

    // The centre of a node on the screen (pixels).
    Vector2 center(std::string_view path) const;
    // Clicks the centre of the node; fails when the node is hidden or when
    // another node takes the hit there (naming it).
    void click(std::string_view path);
    // Two clicks at the node's centre in quick succession, each hit-tested
    // against the tree as the first left it.
    void double_click(std::string_view path);
    void click_at(Vector2 screen);
    // Presses at the node's centre, moves by `delta` pixels in `steps` moves,
    // one frame of `dt` apart, and releases (the last frames give the speed).
    void drag(std::string_view path, Vector2 delta, int steps = 8, float dt = 1.0f / 60.0f);
    void drag_between(Vector2 from, Vector2 to, int steps = 8, float dt = 1.0f / 60.0f);
    // Mouse wheel over the node (notches; y > 0 away from the user).
    void scroll(std::string_view path, Vector2 notches);
    // Text typed into the focused field; fails when no field has the focus.
    void type(std::string_view utf8);
    // A key as the UI takes it: arrows move the selection (or the caret while
    // editing), Return submits, Escape cancels, editing keys edit.
    void key(Key key);
    // A key as the game takes it: down in this frame, up in the next, through
    // the World's input (for keys the UI leaves to the game, such as F1);
    // fails when the World has no input.
    void press(Key key);

    // The text of the node's Text (its own, else the first below it); fails without one.
    std::string text(std::string_view path) const;
    // Active in the hierarchy, enabled and not faded out by its alpha groups.
    bool visible(std::string_view path) const;
    // The tree of every root canvas, one node per line.
    std::string dump() const;

    // Runs a script, one command a line ('#' starts a comment):
    //   step N | wait SECONDS | click PATH | double_click PATH | drag PATH DX DY
    //   scroll PATH DY | type TEXT | key NAME | press NAME | expect_text PATH TEXT
    //   expect_visible PATH | expect_hidden PATH | dump
    // and the commands added with add_command.
    // Stops at the first failing line, reporting it to `log`; true when all passed.
    bool run_script(std::istream& script, std::ostream& log);

    // A script command of a layer above the engine: called with the rest of
    // its line; it fails the line by throwing DriverError. Registered once at
    // start-up; a command of the engine's own cannot be replaced.
    using Command = std::function<void(UiDriver& driver, const std::string& rest)>;
    static void add_command(std::string name, Command command);

    UISystem& ui() const { return ui_; }

private:
    void check_clickable(std::string_view path, Vector2 at) const;

    World& world_;
    UISystem& ui_;
};

}  // namespace engine::ui
