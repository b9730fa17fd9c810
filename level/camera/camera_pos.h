#pragma once
// A camera of the intro cut-scene with its place in the sequence and the
// seconds it is held.
#include <cstdint>

#include "engine/scene/handle.h"

namespace engine {
class Camera;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Games {

struct CameraPos {
    engine::Handle<engine::Camera> Camera;
    std::int32_t Index = 0;
    float time = 0;

    static void describe(engine::TypeBuilder<CameraPos>& t);
};

}  // namespace Games
