#pragma once
// The physics module defines engine::Collider (a Component); the scene core
// only passes it to the trigger hooks.
namespace engine {
class Collider;
}
