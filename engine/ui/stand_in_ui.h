#pragma once
// Canvases described in JSON, for test scenes and scripted runs until the
// game's UI templates exist. One file is one root canvas:
//
// {"name": "Canvas", "sort_order": 0,
//  "nodes": [{"name": "Play", "anchors": [[0.5, 0], [0.5, 0]], "pivot": [0.5, 0.5],
//             "pos": [0, 200], "size": [360, 110], "stretch": false,
//             "image": {"sprite": "Atlas_Menu/Btn_Green", "type": "sliced|simple|filled",
//                       "color": "#FFFFFF", "fill": 0.5, "raycast": true, "grey": false},
//             "text": {"value": "Play 开始", "size": 40, "color": "#FFFFFF",
//                      "align": "MiddleCenter", "wrap": true, "best_fit": false},
//             "button": {}, "toggle": {"on": true}, "slider": {"min": 0, "max": 1, "value": 0.5},
//             "input": {"limit": 0, "placeholder": "Name"}, "group": {"alpha": 1},
//             "mask": true, "scroll": {"horizontal": false, "vertical": true},
//             "layout": {"kind": "vertical|horizontal|grid", "spacing": 8, "padding": [l, r, t, b],
//                        "cell": [w, h]},
//             "fit": "vertical|horizontal|both",
//             "repeat": 3,
//             "children": [...]}]}
//
// A "repeat" node is made that many times, named "<name>0", "<name>1", ...,
// with "{i}" in its texts replaced by the copy's number. A scroll node's first
// child is its content; a slider's first child its fill.
#include <filesystem>
#include <string_view>

namespace engine {
class World;
class Object;
}  // namespace engine

namespace engine::ui {

// The canvas object, or null (with a log line) when the text is malformed.
Object* build_stand_in_ui(World& world, std::string_view json);
Object* load_stand_in_ui(World& world, const std::filesystem::path& path);

}  // namespace engine::ui
