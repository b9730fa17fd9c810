#pragma once
// Scenes of primitives described in JSON, for stand-in levels and render
// checks until real models and scene files exist:
//
// {"camera": {"position": [x,y,z], "rotation": [pitch,yaw,roll], "fov": 60,
//             "background": "#RRGGBB"},
//  "light": {"rotation": [50, -30, 0], "color": "#FFFFFF", "intensity": 1},
//  "ambient": "#595966",
//  "objects": [{"name": "Hero", "kind": "hero", "position": [0,0,0]},
//              {"name": "Crate", "primitive": "box", "color": "#AA7744", "scale": [2,1,1],
//               "shader": "Lit/Transparent", "alpha": 0.5, "rotation": [0,45,0]}]}
//
// "kind" takes primitive, colour and scale from the palette; explicit fields
// override them. Angles are Euler degrees.
#include <filesystem>
#include <string_view>

namespace engine {

class World;

// Creates the objects in `world`; returns how many objects it made, or -1
// (with a log line) when the text is malformed.
int build_stand_in_scene(World& world, std::string_view json);
int load_stand_in_scene(World& world, const std::filesystem::path& path);

}  // namespace engine
