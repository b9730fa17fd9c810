#pragma once
// TEMPORARY: stands in for engine/math until it lands (the same alias the
// renderer uses meanwhile); replaced then.
#include <glm/vec2.hpp>

namespace engine {
using Vec2 = glm::vec2;
}  // namespace engine
