/*
 * Wraps the engine's asynchronous scene load in the small interface that the game module polls.
 */
#include "client/game/level_scene_load.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace GameClient {
namespace {

class EngineSceneLoad final : public LevelSceneLoad {
public:
    explicit EngineSceneLoad(std::shared_ptr<engine::SceneLoad> load) : load_(std::move(load)) {
        // Held back before the wrapper is handed out, so the scene waits until allow_activation is
        // called. The load is dereferenced here and must not be null.
        load_->allow_activation = false;
    }
    float progress() const override { return load_->progress(); }
    bool failed() const override { return load_->error().has_value(); }
    void allow_activation() override { load_->allow_activation = true; }

private:
    std::shared_ptr<engine::SceneLoad> load_;
};

}  // namespace

std::shared_ptr<LevelSceneLoad> LoadEngineScene(engine::World& world, std::string_view name) {
    return std::make_shared<EngineSceneLoad>(world.scenes().load_async(name));
}

}  // namespace GameClient
