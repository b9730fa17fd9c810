/*
 * Implements the scene object's own state and hands lifecycle work such as activation, adding
 * components and destruction to its World. Hierarchy queries go through the transform, which the
 * object owns as its first component and also reaches through a raw pointer. Replacing the
 * transform therefore has to update both, along with the links held by its parent and children.
 */
#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

#include <atomic>

namespace engine {

namespace {
// Atomic: objects may be built off the main thread.
std::atomic<std::uint64_t> g_object_sequence{0};
}  // namespace

// The transform must not be null. It goes in at index 0, the slot replace_transform later
// overwrites. Relaxed ordering is enough for the counter because only unique, increasing numbers
// are needed.
Object::Object(World& world, std::string name, std::unique_ptr<Transform> transform)
    : world_(&world), name_(std::move(name)), sequence_(g_object_sequence.fetch_add(1, std::memory_order_relaxed) + 1) {
    transform->object_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

Object::~Object() {
    // Components go in reverse add order; the transform (first) goes last.
    while (!components_.empty()) components_.pop_back();
}

void Object::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        log::error("[Engine] layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

void Object::set_active(bool active) {
    // Setting the same value again does not reach the World, so no activation pass runs for it.
    if (active_self_ == active) return;
    active_self_ = active;
    world_->refresh_activation(*this);
}

Object* Object::parent() const {
    Transform* p = transform_->parent();
    return p ? &p->object() : nullptr;
}

Object* Object::find(std::string_view path) const {
    Transform* t = transform_->find(path);
    return t ? &t->object() : nullptr;
}

Component& Object::add_component(std::unique_ptr<Component> component) {
    // The reference is taken before the move empties the pointer.
    Component& ref = *component;
    world_->add_component_to(*this, std::move(component));
    return ref;
}

Transform& Object::replace_transform(std::unique_ptr<Transform> transform) {
    Transform* old = transform_;
    Transform& t = *transform;
    t.object_ = this;
    t.copy_from(*old);
    // Handles to the old transform now resolve to the new one. The old one holds the new one's
    // former slot and releases that when it is destroyed below.
    t.take_identity(*old);
    if (Transform* p = old->parent_) {
        // The new transform takes the old one's entry in place, so sibling order is unchanged.
        for (Transform*& sibling : p->children_)
            if (sibling == old) sibling = &t;
        t.parent_ = p;
    }
    t.children_ = std::move(old->children_);
    for (Transform* c : t.children_) c->parent_ = &t;
    old->parent_ = nullptr;
    transform_ = &t;
    // This assignment destroys the old transform, so everything read from it and every pointer to
    // it must be dealt with before this line.
    components_[0] = std::move(transform);
    t.mark_dirty();
    world_->created(t);
    return t;
}

void Object::destroy(float delay_seconds) { world_->destroy(*this, delay_seconds); }

// Starts from the root, so the whole tree moves to the persistent scene, not just this object's
// branch.
void Object::keep_across_loads() { transform_->root().object().set_scene_recursive(&world_->persistent_scene()); }

void Object::set_scene_recursive(Scene* scene) {
    scene_ = scene;
    for (Transform* c : transform_->children()) c->object().set_scene_recursive(scene);
}

void Object::send_trigger(TriggerEvent event, Collider& other) {
    // Indexing with a fresh size check stays valid if a hook adds a component and the vector
    // reallocates.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Skips components whose on_create has not been reached or whose on_destroy has already
        // run.
        if (!c->created_ || c->destroyed_) continue;
        // The try block sits inside the loop, so a hook that throws a std::exception is logged and
        // the remaining components still get the event.
        try {
            switch (event) {
                case TriggerEvent::Enter: c->on_trigger_enter(other); break;
                case TriggerEvent::Stay: c->on_trigger_stay(other); break;
                case TriggerEvent::Exit: c->on_trigger_exit(other); break;
            }
        } catch (const std::exception& e) {
            log::exception("[Engine] trigger hook on '" + name_ + "' failed: " + e.what());
        }
    }
}

}  // namespace engine
