#pragma once
// The load of a run's scene as the game module drives it: progress from 0 to 1,
// held at 0.9 until activation is allowed.
#include <memory>
#include <string_view>

namespace engine {
class World;
}

namespace GameClient {

class LevelSceneLoad {
public:
    virtual ~LevelSceneLoad() = default;
    // 0..1; 0.9 while the read scene waits for activation.
    virtual float progress() const = 0;
    // The load ended without a scene (it could not be read).
    virtual bool failed() const = 0;
    // Lets the read scene replace the active one (at the end of a frame).
    virtual void allow_activation() = 0;
};

// An asynchronous engine load of the named scene with activation held back.
std::shared_ptr<LevelSceneLoad> LoadEngineScene(engine::World& world, std::string_view name);

}  // namespace GameClient
