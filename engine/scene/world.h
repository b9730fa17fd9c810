#pragma once
// The World: the objects of the running game and the frame loop.
//
// step(dt) runs one frame in the order of schedule.h. Objects are visited in
// creation order and their components in add order. Destroys requested during
// a frame take effect at its end; a scene load requested during a frame runs
// after the destroys.
#include "engine/scene/component_list.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/schedule.h"
#include "engine/scene/time.h"
#include "engine/scene/timed_calls.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Pools;
class Resources;
class Scenes;
class Template;

struct WorldOptions {
    // Content root: named resources under <assets>/resources, scenes under <assets>/scenes.
    // Empty: the streaming-assets folder (engine::files).
    std::filesystem::path assets_root;
    // What the build made (placeholder sounds, atlases, wrapped files); the
    // systems that use it search its resources/ folder behind <assets>/resources
    // (install_audio, add_ui_resource_types, the executable). Empty: the files
    // service's generated-assets folder with the default assets root, else
    // <assets_root>/generated. The World fills both in.
    std::filesystem::path generated_root;
};

struct InstantiateOptions {
    Transform* parent = nullptr;
    // World placement of the root; unset keeps the template's local values.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    // Overrides the root's own active flag.
    std::optional<bool> active;
};

class World {
public:
    explicit World(WorldOptions options = {});
    // Destroys every object (disable and destroy hooks run), then the services.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently constructed World that is still alive (for static game
    // facades); null when there is none.
    static World* current();

    // --- objects ---
    // A new active root object (or child of `parent`, keeping local values) with a plain Transform.
    Object& create_object(std::string name = "Object", Transform* parent = nullptr);
    // The same with a derived transform (for example the UI's rectangle transform).
    template <class T>
    Object& create_object_with_transform(std::string name, Transform* parent = nullptr) {
        return create_object_with(std::make_unique<T>(), std::move(name), parent);
    }
    Object& create_object_with(std::unique_ptr<Transform> transform, std::string name, Transform* parent);
    void destroy(Object& object, float delay_seconds = 0.0f);
    void destroy(Component& component, float delay_seconds = 0.0f);
    // Builds the template's objects; every field and reference is set before
    // any create hook runs, then creates (and enables) run depth first.
    Object& instantiate(const Template& source, const InstantiateOptions& options = {});

    // Objects in creation order (including ones destroyed this frame).
    std::size_t object_count() const { return objects_.size(); }
    Object& object_at(std::size_t index) const { return *objects_[index]; }
    // First active object with this name, or with a slash path from a root
    // ("Canvas/Panel/Button").
    Object* find(std::string_view name_or_path) const;
    Object* find_with_tag(std::string_view tag) const;
    std::vector<Object*> find_all_with_tag(std::string_view tag) const;
    // Components of type T on objects active in the hierarchy, in creation order.
    template <class T>
    T* find_component(bool include_inactive = false) const {
        for (const auto& o : objects_)
            if (include_inactive || o->active_in_hierarchy())
                if (T* t = o->get_component<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> find_components(bool include_inactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (include_inactive || o->active_in_hierarchy()) o->get_components(out);
        return out;
    }

    // Components of type T that are active and enabled, in creation order: the same as
    // find_components<T>() filtered by is_active_and_enabled, without visiting every
    // object. The first call for a type starts a list of that kind, kept up to date
    // on every enable and disable from then on.
    template <class T>
    std::vector<T*> live_components() const {
        static_assert(std::is_base_of_v<Component, T>);
        std::vector<T*> out;
        kind_list(typeid(T), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }).collect(out);
        return out;
    }

    // --- tree changes ---
    // Told of an object whose place in the tree (parent, sibling order) or activation
    // changed, or which gained a transform (component null), or one of whose components
    // started or stopped being active and enabled (that component). One listener per
    // World (the UI, which lays out again only what changed); it is called often, so
    // it must be cheap, and must not change the tree itself.
    using TreeListener = std::function<void(Object&, Component*)>;
    void set_tree_listener(TreeListener listener) { tree_listener_ = std::move(listener); }

    // --- frame ---
    // Runs one frame; `unscaled_delta_seconds` is the real time since the previous one.
    void step(float unscaled_delta_seconds);
    bool in_frame() const { return in_frame_; }
    // True while a template or scene is being built (its create hooks run).
    bool building() const { return building_ > 0; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    FrameSchedule& schedule() { return schedule_; }
    RoutineScheduler& routines() { return routines_; }
    TimedCalls& timed_calls() { return timed_calls_; }

    // --- scenes and resources ---
    Scenes& scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }
    Pools& pools() { return *pools_; }
    const WorldOptions& options() const { return options_; }
    Scene& active_scene() const { return *active_scene_; }
    Scene& persistent_scene() const { return *persistent_scene_; }

    // --- application events (sent to active and enabled components; a pause, a
    // focus loss and the quit then save the stored settings) ---
    void send_application_pause(bool paused);
    void send_application_focus(bool focused);
    void send_application_quit();
    // Asks the executable to end the run after this frame.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // --- services: one instance per type that modules attach to the World
    // (a physics world, an input state). Destroyed after every object, in
    // reverse order of creation.
    template <class T, class... Args>
    T& emplace_service(Args&&... args) {
        auto holder = std::make_unique<ServiceHolder<T>>(std::forward<Args>(args)...);
        T& ref = holder->value;
        remove_service(typeid(T));
        services_.emplace_back(std::type_index(typeid(T)), std::move(holder));
        return ref;
    }
    template <class T>
    T* find_service() const {
        for (const auto& [type, holder] : services_)
            if (type == std::type_index(typeid(T))) return &static_cast<ServiceHolder<T>*>(holder.get())->value;
        return nullptr;
    }

private:
    friend class Component;
    friend class Object;
    friend class Transform;
    friend class Scenes;
    friend class Builder;

    struct ServiceBase {
        virtual ~ServiceBase() = default;
    };
    template <class T>
    struct ServiceHolder : ServiceBase {
        template <class... Args>
        explicit ServiceHolder(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };
    void remove_service(const std::type_info& type);

    enum class Hook { Update, LateUpdate, FixedUpdate };
    static constexpr std::uint8_t kHookBits[3] = {Component::kWantsUpdate, Component::kWantsLateUpdate,
                                                  Component::kWantsFixedUpdate};
    // Brings the hook lists and kind lists in line with the component's state.
    void relist(Component& component);
    // Takes the component out of every list (it is being freed).
    void unlist(Component& component);
    struct KindList {
        std::type_index type;
        bool (*matches)(Component&);
        ComponentList members;
    };
    ComponentList& kind_list(const std::type_info& type, bool (*matches)(Component&)) const;
    void run_hook(Hook hook);
    void run_pending_starts();
    void run_destroys();
    void each_live_component(const std::function<void(Component&)>& fn);
    void queue_start(Component& component);

    // Called by Object/Component/Transform.
    Object& make_object(std::unique_ptr<Transform> transform, std::string name);
    void register_object(Object& object);
    void add_component_to(Object& object, std::unique_ptr<Component> component);
    void created(Component& component);
    void refresh_activation(Object& root);
    void tree_changed(Object& object, Component* component = nullptr) {
        if (tree_listener_ && !tearing_down_) tree_listener_(object, component);
    }
    // Destroys a subtree at once: disable hooks, destroy hooks, memory.
    void destroy_now(Object& object);
    void destroy_component_now(Component& component);
    void compact_objects();
    void destroy_everything_in(Scene* scene);

    WorldOptions options_;
    World* previous_current_;
    Time time_;
    FrameSchedule schedule_;
    RoutineScheduler routines_;
    TimedCalls timed_calls_;
    // Per hook (Update, LateUpdate, FixedUpdate): the live, started components that
    // override it. Declared before the objects, which leave them as they go.
    ComponentList hook_lists_[3];
    mutable std::vector<std::unique_ptr<KindList>> kinds_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Handle<Component>> pending_starts_;
    std::vector<Handle<Object>> pending_object_destroys_;
    std::vector<Handle<Component>> pending_component_destroys_;
    std::unique_ptr<Scene> active_scene_;
    std::unique_ptr<Scene> persistent_scene_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Scenes> scenes_;
    std::unique_ptr<Pools> pools_;
    std::vector<std::pair<std::type_index, std::unique_ptr<ServiceBase>>> services_;
    TreeListener tree_listener_;
    double fixed_accumulator_ = 0.0;
    bool in_frame_ = false;
    int building_ = 0;
    bool quit_requested_ = false;
    bool dead_objects_ = false;  // objects_ holds freed entries to compact
    bool tearing_down_ = false;
};

}  // namespace engine
