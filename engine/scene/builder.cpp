/*
 * Builds compiled object trees in two phases. build_file() creates objects, transforms and
 * components and runs their field setters, while references are only recorded, because their
 * targets may not exist yet. finish() then resolves those references, computes the active flags
 * and reports the components to the world. Each file and each nested template has its own scope,
 * against whose roots its reference paths are read. Call finish() after the last build_file().
 */
#include "engine/scene/builder.h"

#include "engine/scene/type_registry.h"

namespace engine {

void Instantiation::defer(const ReferenceTarget& target, std::function<void(Trackable*)> assign) {
    // Stores the scope current while the setter runs, since scope_ will have moved on by the time
    // finish() resolves it.
    fixups_.push_back({scope_, target, std::move(assign)});
}

std::vector<Object*> Builder::build_file(const std::vector<const CompiledObject*>& roots, Transform* parent) {
    // scopes_ is a deque, so this reference and the pointers in the fixups survive when nested
    // templates append more scopes.
    Instantiation::Scope& scope = scopes_.emplace_back();
    for (const CompiledObject* r : roots) scope.roots.push_back(&build(*r, parent, scope));
    return scope.roots;
}

void Builder::add_component(Object& object, const CompiledComponent& compiled, Instantiation::Scope& scope) {
    std::unique_ptr<Component> c = compiled.type->create();
    Component* raw = c.get();
    // The owner and enabled flag are in place before the setters run.
    raw->object_ = &object;
    raw->enabled_ = compiled.enabled;
    object.components_.push_back(std::move(c));
    instantiation_.scope_ = &scope;
    void* target = compiled.type->target(raw);
    for (const FieldSetter& s : compiled.setters) s(target, instantiation_);
}

Object& Builder::build(const CompiledObject& node, Transform* parent, Instantiation::Scope& scope) {
    Object* o;
    // A nested template is built first, in its own scope; the optional fields below then overwrite
    // its root only where this node sets them. With nested templates inside each other, the
    // outermost value is applied last and wins.
    if (node.nested) {
        Instantiation::Scope& inner = scopes_.emplace_back();
        o = &build(node.nested->root(), parent, inner);
        inner.roots = {o};
        if (node.name) o->name_ = *node.name;
    } else {
        std::unique_ptr<Transform> t;
        if (node.transform.type) t.reset(static_cast<Transform*>(node.transform.type->create().release()));
        else t = std::make_unique<Transform>();
        o = &world_.make_object(std::move(t), *node.name);
        if (parent) {
            o->transform_->attach(parent, parent->child_count());
            o->scene_ = &parent->object().scene();
        }
        // Nested roots were already added by the inner build() call, so each object is listed
        // once.
        built_.push_back(o);
    }
    if (node.tag) o->tag_ = *node.tag;
    if (node.layer) o->layer_ = *node.layer;
    if (node.active) o->active_self_ = *node.active;
    Transform& t = *o->transform_;
    if (node.position) t.local_position_ = *node.position;
    if (node.rotation) t.local_rotation_ = node.rotation->normalized();
    if (node.scale) t.local_scale_ = *node.scale;
    t.dirty_ = false;
    t.mark_dirty();
    // A nested build leaves scope_ pointing at the inner scope, so it is set back before this
    // node's setters run.
    instantiation_.scope_ = &scope;
    if (node.transform.type) {
        void* target = node.transform.type->target(&t);
        for (const FieldSetter& s : node.transform.setters) s(target, instantiation_);
    }
    // Overrides must run before this node's own components and children are added. Path {0, 2}
    // means the third child of the first child; an empty path means the root itself.
    for (const CompiledOverride& ov : node.overrides) {
        Object* target = o;
        for (int i : ov.path) target = &target->child(static_cast<std::size_t>(i));
        if (ov.active) target->active_self_ = *ov.active;
        if (ov.component >= 0) {
            instantiation_.scope_ = &scope;
            void* p = ov.type->target(&target->component(static_cast<std::size_t>(ov.component)));
            for (const FieldSetter& s : ov.setters) s(p, instantiation_);
        }
    }
    for (const CompiledComponent& c : node.components) add_component(*o, c, scope);
    for (const CompiledObject& child : node.children) build(child, o->transform_, scope);
    return *o;
}

// The first path index picks a root, the rest pick children, and a negative component means the
// object itself. A negative index becomes huge when cast and fails the range test. On nullptr,
// finish() skips the assignment.
Trackable* Builder::resolve(const Instantiation::Scope& scope, const ReferenceTarget& target) {
    if (target.path.empty() || static_cast<std::size_t>(target.path[0]) >= scope.roots.size()) return nullptr;
    Object* o = scope.roots[static_cast<std::size_t>(target.path[0])];
    for (std::size_t i = 1; i < target.path.size(); ++i) {
        const auto index = static_cast<std::size_t>(target.path[i]);
        if (index >= o->child_count()) return nullptr;
        o = &o->child(index);
    }
    if (target.component < 0) return o;
    const auto index = static_cast<std::size_t>(target.component);
    return index < o->component_count() ? &o->component(index) : nullptr;
}

void Builder::finish() {
    for (const auto& f : instantiation_.fixups_)
        if (Trackable* t = resolve(*f.scope, f.target)) f.assign(t);
    instantiation_.fixups_.clear();
    // Built objects are in depth-first order: parents settle before children.
    for (Object* o : built_) {
        const Object* p = o->parent();
        o->active_in_hierarchy_ = o->active_self_ && (p ? p->active_in_hierarchy_ : true);
    }
    // Hooks start only now, with references and active flags settled for the whole batch.
    ++world_.building_;
    for (Object* o : built_)
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            if (!c.created_) world_.created(c);
        }
    --world_.building_;
}

}  // namespace engine
