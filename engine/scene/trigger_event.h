#pragma once
// The phases of a trigger contact, as the physics module reports them and the
// components' trigger hooks receive them: the first step two bodies touch
// (Enter), every later step they still touch (Stay), the step they part (Exit).
namespace engine {

enum class TriggerEvent { Enter, Stay, Exit };

}  // namespace engine
