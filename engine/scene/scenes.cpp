/*
 * Finds, reads and activates scenes. Both load paths meet in activate, which empties the old
 * scene, installs the new one, builds its objects and then tells the listeners. A load asked for
 * while the world is busy is parked in pending_, and asynchronous loads queue in async_;
 * process_pending drains the first before the second. Parsing is finished before activate is
 * entered, so text that fails to parse leaves the current scene as it was.
 */
#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/builder.h"
#include "engine/scene/type_registry.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
constexpr const char* kSceneSuffix = ".scene.json";
}

Scenes::Scenes(World& world) : world_(world) {}

std::filesystem::path Scenes::folder() const { return world_.options().assets_root / "scenes"; }

void Scenes::add_source(std::string name, std::string text) { sources_[std::move(name)] = std::move(text); }

bool Scenes::can_load(std::string_view name) const {
    if (sources_.count(name)) return true;
    // The name becomes part of a file path, so it is checked before the disk is touched; sources
    // in memory skip the check because their names are only map keys.
    if (!is_valid_resource_path(name)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(folder() / (std::string(name) + kSceneSuffix), ec);
}

SceneData Scenes::read(std::string_view name) const {
    if (auto it = sources_.find(name); it != sources_.end())
        return SceneData::parse(it->second, std::string(name), "bundle:" + it->first, TypeRegistry::global(),
                                world_.resources());
    const std::filesystem::path file = folder() / (std::string(name) + kSceneSuffix);
    const std::string shown = file.lexically_normal().generic_string();
    if (!can_load(name)) throw LoadError(shown, "", "", "no scene named '" + std::string(name) + "'");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return SceneData::parse(text.str(), std::string(name), shown, TypeRegistry::global(), world_.resources());
}

// Reading comes first, so a LoadError reaches the caller even when activation is put off.
void Scenes::load(std::string_view name) { load(read(name)); }

void Scenes::load(SceneData data) {
    // Inside a frame, or from a hook of a scene or template being built: after
    // that (a template built outside a frame: at the end of the next frame).
    if (world_.in_frame() || activating_ || world_.building()) {
        // There is one slot: a second request before activation replaces the first, so the last
        // one asked for wins.
        pending_ = std::move(data);
        return;
    }
    activate(std::move(data));
    // Create hooks that ask for a load during activate land in pending_, since activating_ is set
    // then; the loop takes them up one after another.
    while (pending_) {
        SceneData next = std::move(*pending_);
        pending_.reset();
        activate(std::move(next));
    }
}

std::shared_ptr<SceneLoad> Scenes::load_async(std::string_view name) {
    auto op = std::shared_ptr<SceneLoad>(new SceneLoad(std::string(name)));
    async_.push_back(op);
    return op;
}

Scene& Scenes::active() const { return world_.active_scene(); }

Scenes::ListenerId Scenes::add_loaded_listener(std::function<void(Scene&)> listener) {
    listeners_.emplace_back(next_listener_, std::move(listener));
    return next_listener_++;
}

void Scenes::remove_loaded_listener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Scenes::process_pending() {
    while (pending_) {
        // The slot is emptied before activate, so that a request made by a hook is kept and not
        // wiped by the reset.
        SceneData data = std::move(*pending_);
        pending_.reset();
        activate(std::move(data));
    }
    // Asynchronous loads in the order asked; a held one holds those behind it.
    while (!async_.empty()) {
        // The reference stays good during activate: appending to a deque does not move its
        // elements, and the queue keeps its shared pointer until pop_front.
        SceneLoad& op = *async_.front();
        // A held load keeps its parsed data from frame to frame and is not read again.
        if (!op.data_ && !op.error_) {
            try {
                op.data_ = read(op.name_);
                op.progress_ = 0.9f;
            } catch (const LoadError& e) {
                log::error(std::string("[Engine] ") + e.what());
                op.error_ = e.what();
                op.done_ = true;
                async_.pop_front();
                continue;
            }
        }
        if (!op.allow_activation) break;
        SceneData data = std::move(*op.data_);
        op.data_.reset();
        activate(std::move(data));
        op.progress_ = 1.0f;
        op.done_ = true;
        async_.pop_front();
    }
}

void Scenes::activate(SceneData data) {
    activating_ = true;
    // The old scene is gone (its destroy hooks have run) before the new one's creates.
    Scene* old = &world_.active_scene();
    auto scene = std::make_unique<Scene>(world_, data.name);
    // Destroy hooks may create objects in the old scene; those go too, and
    // anything still left after a few rounds moves to the new scene.
    for (int round = 0; round < 4; ++round) world_.destroy_everything_in(old);
    for (std::size_t i = 0; i < world_.object_count(); ++i)
        if (Object& o = world_.object_at(i); &o.scene() == old) o.scene_ = scene.get();
    scene->load_index_ = ++load_count_;
    world_.active_scene_ = std::move(scene);
    Builder builder(world_);
    std::vector<const CompiledObject*> roots;
    for (const CompiledObject& r : data.roots) roots.push_back(&r);
    builder.build_file(roots, nullptr);
    builder.finish();
    world_.time_.mark_scene_loaded();
    activating_ = false;
    Scene& now = world_.active_scene();
    log::info("[Engine] scene '" + now.name() + "' loaded");
    // A copy, so a listener may add or remove listeners while the loop runs; one removed in this
    // pass is still called.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) {
        try {
            fn(now);
        } catch (const std::exception& e) {
            log::exception(std::string("[Engine] scene-loaded listener failed: ") + e.what());
        }
    }
}

}  // namespace engine
