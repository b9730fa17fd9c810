#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform,
// ordered components and (through the transform) children. Objects are made
// and owned by a World (World::create_object, World::instantiate) and live
// until destroyed; hold a Handle<Object> wherever a reference may outlive one.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/trigger_event.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class World;

class Object : public Trackable {
public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    Scene& scene() const { return *scene_; }

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    // 0..31; other values are refused (logged).
    int layer() const { return layer_; }
    void set_layer(int layer);

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    // Runs on_enable/on_disable through the subtree (depth first) where the
    // hierarchy state changes.
    void set_active(bool active);

    Transform& transform() const { return *transform_; }
    Object* parent() const;
    std::size_t child_count() const { return transform_->child_count(); }
    Object& child(std::size_t index) const { return transform_->child(index).object(); }
    // Descendant by slash path ("Body/Gun"); null when not found.
    Object* find(std::string_view path) const;

    // Adds a component; on_create runs at once, then on_enable when the object is active.
    template <class T, class... Args>
    T& add_component(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        static_assert(!std::is_base_of_v<Transform, T>, "use replace_transform for transforms");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        add_component(std::move(component));
        return ref;
    }
    Component& add_component(std::unique_ptr<Component> component);
    template <class T>
    T& get_or_add_component() {
        if (T* c = get_component<T>()) return *c;
        return add_component<T>();
    }
    // Replaces the transform by a derived one, which takes over its values,
    // place in the hierarchy and identity (handles to the old one reach the new one).
    template <class T>
    T& replace_transform() {
        static_assert(std::is_base_of_v<Transform, T>);
        auto t = std::make_unique<T>();
        T& ref = *t;
        replace_transform(std::move(t));
        return ref;
    }
    Transform& replace_transform(std::unique_ptr<Transform> transform);

    std::size_t component_count() const { return components_.size(); }
    Component& component(std::size_t index) const { return *components_[index]; }

    // First component that is a T, in add order (the transform first).
    template <class T>
    T* get_component() const {
        for (const auto& c : components_)
            if (T* t = component_cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void get_components(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (T* t = component_cast<T>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        get_components(out);
        return out;
    }
    // This object first, then its descendants depth first. Without
    // include_inactive, objects inactive in the hierarchy are skipped.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) return nullptr;
        if (T* t = get_component<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->object().get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) return;
        get_components(out);
        for (Transform* child : transform_->children())
            child->object().get_components_in_children(out, include_inactive);
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        get_components_in_children(out, include_inactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* get_component_in_parent(bool include_inactive = false) const {
        for (const Object* o = this; o; o = o->parent())
            if (include_inactive || o->active_in_hierarchy_)
                if (T* t = o->get_component<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components_in_parent(bool include_inactive = false) const {
        std::vector<T*> out;
        for (const Object* o = this; o; o = o->parent())
            if (include_inactive || o->active_in_hierarchy_) o->get_components(out);
        return out;
    }

    // Destroys the object and its children at the end of the frame, or after
    // `delay_seconds` of scaled time.
    void destroy(float delay_seconds = 0.0f);
    bool is_destroying() const { return destroying_; }

    // Keeps the object's root (and so the object) alive across scene loads.
    void keep_across_loads();

    // Calls the trigger hook of every created component (the physics module raises these).
    void send_trigger(TriggerEvent event, Collider& other);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class Builder;
    friend class Scenes;
    friend class ComponentList;

    Object(World& world, std::string name, std::unique_ptr<Transform> transform);
    void set_scene_recursive(Scene* scene);

    World* world_;
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool destroying_ = false;  // destroy requested
    bool dying_ = false;       // teardown under way (hooks of the destroy pass)
    std::size_t index_ = 0;    // position in the World's creation-order list
    std::uint64_t sequence_;   // creation sequence, the frame order of objects
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// --- Component lookups forwarded to the object ---
template <class T>
T* Component::get_component() const {
    return object_->get_component<T>();
}
template <class T>
T* Component::get_component_in_children(bool include_inactive) const {
    return object_->get_component_in_children<T>(include_inactive);
}
template <class T>
T* Component::get_component_in_parent(bool include_inactive) const {
    return object_->get_component_in_parent<T>(include_inactive);
}
template <class T>
std::vector<T*> Component::get_components() const {
    return object_->get_components<T>();
}
template <class T>
std::vector<T*> Component::get_components_in_children(bool include_inactive) const {
    return object_->get_components_in_children<T>(include_inactive);
}

}  // namespace engine
