#pragma once
// Loading scenes by name. A scene is the file <assets>/scenes/<Name>.scene.json.
// Loading one destroys every object of the active scene (objects kept across
// loads stay), then builds the new scene's objects and runs their creates,
// then raises the scene-loaded notice; starts follow in the next frame.
// Loads asked for during a frame take effect at its end.
#include "engine/scene/async_operation.h"
#include "engine/scene/template.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class World;

// An asynchronous scene load. It reads the scene file at the end of the frame
// it was asked in (progress then 0.9) and activates the scene at the end of a
// frame in which activation is allowed (progress then 1, done).
class SceneLoad final : public AsyncOperation {
public:
    bool is_done() const override { return done_; }
    float progress() const override { return progress_; }
    // When false the load holds at 0.9 until it is set to true again.
    bool allow_activation = true;
    const std::string& scene_name() const { return name_; }
    // Set when the file could not be read (the load is then done and nothing changed).
    const std::optional<std::string>& error() const { return error_; }

private:
    friend class Scenes;
    explicit SceneLoad(std::string name) : name_(std::move(name)) {}
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    std::optional<SceneData> data_;
    std::optional<std::string> error_;
};

class Scenes {
public:
    using ListenerId = std::uint64_t;

    explicit Scenes(World& world);

    std::filesystem::path folder() const;
    // Adds a scene held in memory (from a downloaded override bundle); it takes
    // the place of a file of the same name.
    void add_source(std::string name, std::string text);
    // Whether a scene of this name exists.
    bool can_load(std::string_view name) const;
    // Reads the scene now (throws LoadError when it is missing or broken, and
    // nothing changes); activates it now outside a frame, else at the frame's
    // end (asked from a create hook of a scene being loaded: right after it).
    void load(std::string_view name);
    std::shared_ptr<SceneLoad> load_async(std::string_view name);
    // Activates already read scene data (as load does).
    void load(SceneData data);

    Scene& active() const;
    // Loads completed so far.
    int load_count() const { return load_count_; }

    // The scene-loaded notice: called after a scene's objects are created.
    ListenerId add_loaded_listener(std::function<void(Scene&)> listener);
    void remove_loaded_listener(ListenerId id);

    // The World calls this at the end of every frame.
    void process_pending();

private:
    SceneData read(std::string_view name) const;
    void activate(SceneData data);

    World& world_;
    std::map<std::string, std::string, std::less<>> sources_;
    std::optional<SceneData> pending_;
    std::deque<std::shared_ptr<SceneLoad>> async_;
    std::vector<std::pair<ListenerId, std::function<void(Scene&)>>> listeners_;
    ListenerId next_listener_ = 1;
    int load_count_ = 0;
    bool activating_ = false;
};

}  // namespace engine
