#pragma once
// Switching the developer console on and putting it into the World.
namespace engine {
class DebugGui;
class Object;
class World;
}  // namespace engine

namespace GameClient {

// Whether the console is on in this build when no option says otherwise:
// on in debug builds, off in release builds.
bool ConsoleOnByDefault();

// One object, kept across scene loads, with the console host and its menu,
// drawn through `gui`.
engine::Object& CreateConsole(engine::World& world, engine::DebugGui& gui);

}  // namespace GameClient
