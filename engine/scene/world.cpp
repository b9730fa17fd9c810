/*
 * Owns the game's objects and drives them frame by frame. A component enters through created(),
 * which runs its create hook and then lets refresh_live() settle whether it is live;
 * run_pending_starts() later marks it started, and the hook lists that run_hook() walks take only
 * components that are both. destroy() merely queues a handle, and run_destroys() does the work at
 * the end of step(), so pointers stay usable for the rest of the frame. destroy_now() leaves null
 * slots in objects_, which loops over it have to skip until compact_objects() closes them. A
 * std::exception thrown by a hook is logged and the pass goes on with the next component.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/scene/builder.h"
#include "engine/scene/pools.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/settings/settings.h"

#include <algorithm>

namespace engine {
namespace {

// Head of a chain: each World keeps the value it replaced in previous_current_ and puts it back
// when it ends.
World* g_current = nullptr;

WorldOptions resolved(WorldOptions o) {
    // generated_root is settled first because it depends on whether the caller gave an
    // assets_root, which can no longer be told once the default is filled in. With assets_root
    // "data" and no generated root the result is "data/generated"; with both empty it is the files
    // service's folder.
    if (o.generated_root.empty())
        o.generated_root = o.assets_root.empty() ? files::generated_assets_path() : o.assets_root / "generated";
    if (o.assets_root.empty()) o.assets_root = files::streaming_assets_path();
    return o;
}

void log_hook_failure(const char* hook, const Component& c, const std::exception& e) {
    log::exception(std::string("[Engine] ") + hook + " of a component on '" + c.name() + "' failed: " + e.what());
}

}  // namespace

World::World(WorldOptions options)
    : options_(resolved(std::move(options))),
      previous_current_(g_current),
      routines_(*this),
      timed_calls_(*this),
      active_scene_(std::make_unique<Scene>(*this, "")),
      persistent_scene_(std::make_unique<Scene>(*this, "(kept across loads)", true)),
      resources_(std::make_unique<Resources>(options_.assets_root / "resources")),
      scenes_(std::make_unique<Scenes>(*this)),
      pools_(std::make_unique<Pools>(*this)) {
    // Set only once the members exist, so while they are being constructed World::current() still
    // returns the previous World.
    g_current = this;
}

World::~World() {
    // Silences tree_changed(), so the listener is not told about a tree that is being taken apart.
    tearing_down_ = true;
    // Hooks may create objects while others are destroyed; a few rounds settle it.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        // Goes by index because a hook may append to objects_ and move its storage. Only roots are
        // picked, as destroy_now() takes the whole subtree with them.
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            Object* o = objects_[i].get();
            if (o && !o->dying_ && !o->parent()) destroy_now(*o);
        }
        // Without this the null slots would keep objects_ from ever being empty, and the remaining
        // rounds would run for nothing.
        compact_objects();
    }
    routines_.stop_everything();
    objects_.clear();
    pools_.reset();
    scenes_.reset();
    resources_.reset();
    while (!services_.empty()) services_.pop_back();
    if (g_current == this) g_current = previous_current_;
}

World* World::current() { return g_current; }

// emplace_service() calls this after constructing the new instance, so the old service of that
// type is still there while the new one's constructor runs.
void World::remove_service(const std::type_info& type) {
    std::erase_if(services_, [&](const auto& s) { return s.first == std::type_index(type); });
}

// --- objects ---

Object& World::make_object(std::unique_ptr<Transform> transform, std::string name) {
    auto object = std::unique_ptr<Object>(new Object(*this, std::move(name), std::move(transform)));
    Object& ref = *object;
    ref.scene_ = active_scene_.get();
    // index_ is the object's slot in objects_, which lets destroy_now() free it without a search;
    // compact_objects() must renumber it whenever slots move.
    ref.index_ = objects_.size();
    objects_.push_back(std::move(object));
    return ref;
}

Object& World::create_object(std::string name, Transform* parent) {
    return create_object_with(std::make_unique<Transform>(), std::move(name), parent);
}

Object& World::create_object_with(std::unique_ptr<Transform> transform, std::string name, Transform* parent) {
    Object& o = make_object(std::move(transform), std::move(name));
    if (parent) {
        // Joins as the last sibling. Scene and activation are copied from the parent before
        // created() runs, so the create hook sees the final state and an object made under an
        // inactive parent starts out inactive.
        o.transform_->attach(parent, parent->child_count());
        o.scene_ = &parent->object().scene();
        o.active_in_hierarchy_ = parent->object().active_in_hierarchy_;
    }
    created(*o.transform_);
    return o;
}

Object& World::instantiate(const Template& source, const InstantiateOptions& options) {
    Builder builder(*this);
    // One source goes in, so element 0 is its root. The placement and active flag below are
    // written between build_file() and finish(), because the create hooks are meant to find them
    // already set.
    Object& root = *builder.build_file({&source.root()}, options.parent)[0];
    if (options.position || options.rotation) {
        Transform& t = root.transform();
        // The setter takes both values, so one that was not given is filled with the current one:
        // with only a position set, the rotation passes through unchanged.
        t.set_position_and_rotation(options.position.value_or(t.position()), options.rotation.value_or(t.rotation()));
    }
    // Writes the flag directly, so this line starts no activation pass of its own.
    if (options.active) root.active_self_ = *options.active;
    builder.finish();
    return root;
}

void World::add_component_to(Object& object, std::unique_ptr<Component> component) {
    // The owner must be set before created(), since the hook and the failure log both reach the
    // object through the component.
    component->object_ = &object;
    Component& c = *component;
    object.components_.push_back(std::move(component));
    created(c);
}

void World::created(Component& c) {
    // Set before the hook, so a component whose create hook throws still gets its destroy hook
    // later. refresh_live() comes last, so create runs before the component can go live.
    c.created_ = true;
    if (c.is_transform_) tree_changed(*c.object_);
    try {
        c.on_create();
    } catch (const std::exception& e) {
        log_hook_failure("create", c, e);
    }
    c.refresh_live();
}

void World::queue_start(Component& c) {
    c.start_queued_ = true;
    // A handle, not a pointer: the component may be freed before the queue is worked off, and
    // run_pending_starts() then finds null and skips it.
    pending_starts_.emplace_back(&c);
}

void World::refresh_activation(Object& root) {
    // First settle every flag of the subtree, then run the hooks depth first,
    // so hooks see the final state.
    std::vector<Object*> changed;
    auto visit = [&](auto& self, Object& o, bool parent_active) -> void {
        const bool now = o.active_self_ && parent_active;
        // An unchanged flag ends the descent, because descendants depend only on it and on their
        // own flags. If a parent is switched off, a child that was already off by itself is left
        // alone together with everything below it.
        if (now == o.active_in_hierarchy_) return;
        o.active_in_hierarchy_ = now;
        changed.push_back(&o);
        for (Transform* c : o.transform_->children()) self(self, c->object(), now);
    };
    Object* parent = root.parent();
    // A root has no parent and counts as standing under an active one.
    visit(visit, root, parent ? parent->active_in_hierarchy_ : true);
    if (!changed.empty()) tree_changed(root);
    // The raw pointers hold during the hooks because destroy() only queues. The inner loop goes by
    // index, as a hook may add components to the object.
    for (Object* o : changed)
        for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->refresh_live();
}

void World::destroy(Object& object, float delay_seconds) {
    if (delay_seconds > 0.0f) {
        // Captures a handle, so the call does nothing if the object is gone by then. The object is
        // not marked meanwhile, so a destroy without delay can still overtake this one.
        timed_calls_.add(nullptr, delay_seconds, 0.0f, [h = Handle<Object>(object)] {
            if (Object* o = h.get()) o->destroy();
        });
        return;
    }
    // A repeated request in the same frame is dropped, so the queue holds the object once.
    if (object.destroying_) return;
    object.destroying_ = true;
    pending_object_destroys_.emplace_back(object);
}

void World::destroy(Component& component, float delay_seconds) {
    // Code such as refresh_activation() and destroy_now() uses transform_ without a null check, so
    // an object must keep its transform for as long as it lives.
    if (component.is_transform_) {
        log::error("[Engine] the transform of '" + component.name() + "' cannot be destroyed; destroy the object");
        return;
    }
    if (delay_seconds > 0.0f) {
        timed_calls_.add(nullptr, delay_seconds, 0.0f, [h = Handle<Component>(component)] {
            if (Component* c = h.get()) c->destroy();
        });
        return;
    }
    if (component.destroying_) return;
    component.destroying_ = true;
    pending_component_destroys_.emplace_back(component);
}

void World::destroy_now(Object& root) {
    // Stops a hook that leads back here from destroying the same subtree twice.
    if (root.dying_) return;
    std::vector<Object*> subtree;
    auto collect = [&](auto& self, Object& o) -> void {
        subtree.push_back(&o);
        for (Transform* c : o.transform_->children()) self(self, c->object());
    };
    collect(collect, root);
    // The whole subtree is marked before the first hook runs, so destroy() calls made by hooks on
    // these objects return early and run_destroys() leaves their components to this function.
    for (Object* o : subtree) o->dying_ = o->destroying_ = true;
    // Disable pass, then destroy pass, both depth first; components may still
    // reach each other until every hook has run.
    for (Object* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->refresh_live();
    for (Object* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that never got its create hook gets no destroy hook either. destroyed_
            // is set ahead of the call, so the hook cannot run a second time.
            if (!c.created_ || c.destroyed_) continue;
            c.destroyed_ = true;
            try {
                c.on_destroy();
            } catch (const std::exception& e) {
                log_hook_failure("destroy", c, e);
            }
        }
    }
    // Reported while root still has its parent; after detach() there would be no way to find it.
    if (Object* parent = root.parent()) tree_changed(*parent);
    root.transform_->detach();
    // Parents were collected before their children, so going backwards frees children first: A
    // with children B and C is collected as A, B, C and freed as C, B, A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object* o = *it;
        // Children were freed first; the transform must not point at them.
        o->transform_->children_.clear();
        // Only empties the slot. Erasing it here would shift later objects and make their index_
        // wrong, and would upset callers that are looping over objects_.
        objects_[o->index_].reset();
    }
    dead_objects_ = true;
}

void World::destroy_component_now(Component& c) {
    c.destroyed_ = true;
    c.refresh_live();
    try {
        if (c.created_) c.on_destroy();
    } catch (const std::exception& e) {
        log_hook_failure("destroy", c, e);
    }
    // The list belongs to the object, so the reference outlives c. Erasing the entry frees c,
    // which must not be touched afterwards.
    auto& list = c.object_->components_;
    std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::compact_objects() {
    if (!dead_objects_) return;
    // Keeps the remaining order, and with it the creation order that searches rely on. Slots A,
    // null, C become A, C, and C's index_ goes from 2 to 1.
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o; });
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->index_ = i;
    dead_objects_ = false;
}

void World::run_destroys() {
    // Destroy hooks may destroy more; those go in the same frame.
    for (int round = 0; round < 16; ++round) {
        // After 16 rounds, requests that are still coming in stay queued for the next frame, so
        // hooks that keep destroying new objects cannot hold up this one forever.
        if (pending_object_destroys_.empty() && pending_component_destroys_.empty()) break;
        // The queue is moved out before it is walked, because destroy hooks may append to the
        // member and invalidate the iteration. Their requests are picked up by the next round.
        auto components = std::move(pending_component_destroys_);
        pending_component_destroys_.clear();
        for (const auto& h : components)
            if (Component* c = h.get(); c && !c->object_->dying_) destroy_component_now(*c);
        auto objects = std::move(pending_object_destroys_);
        pending_object_destroys_.clear();
        for (const auto& h : objects)
            if (Object* o = h.get()) destroy_now(*o);
    }
    compact_objects();
}

// Unlike destroy(), this runs the hooks and frees the memory at once. Only roots are compared with
// the scene; children go with their root.
void World::destroy_everything_in(Scene* scene) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        Object* o = objects_[i].get();
        if (o && o->scene_ == scene && !o->parent()) destroy_now(*o);
    }
    compact_objects();
}

Object* World::find(std::string_view name_or_path) const {
    // The leading slash is dropped before the search for separators, so "/Canvas" is a plain name
    // that matches at any depth, while "/Canvas/Panel" splits into the root "Canvas" and the rest
    // "Panel".
    if (!name_or_path.empty() && name_or_path.front() == '/') name_or_path.remove_prefix(1);
    const std::size_t slash = name_or_path.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : objects_)
            if (o && o->active_in_hierarchy_ && o->name_ == name_or_path) return o.get();
        return nullptr;
    }
    const std::string_view first = name_or_path.substr(0, slash);
    const std::string_view rest = name_or_path.substr(slash + 1);
    for (const auto& o : objects_) {
        if (!o || o->parent() || o->name_ != first || !o->active_in_hierarchy_) continue;
        // A root with the right name but without the rest of the path does not end the search, so
        // a later root of the same name still gets its turn.
        if (Object* found = o->find(rest); found && found->active_in_hierarchy_) return found;
    }
    return nullptr;
}

Object* World::find_with_tag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o && o->active_in_hierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<Object*> World::find_all_with_tag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (o && o->active_in_hierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// --- frame ---

void World::relist(Component& c) {
    if (c.is_transform_) return;
    // The hook lists need a live component that has started, whereas the kind lists below need
    // only a live one.
    const bool runs = c.live_ && c.started_;
    for (int h = 0; h < 3; ++h) {
        const std::uint8_t bit = kHookBits[h];
        // listed_ mirrors membership in the three hook lists, so a component is neither added
        // twice nor removed from a list it is not in. Both must change together.
        const bool listed = c.listed_ & bit;
        if (runs && (c.wants_ & bit) && !listed) {
            hook_lists_[h].add(c);
            c.listed_ |= bit;
        } else if (!runs && listed) {
            hook_lists_[h].remove(c);
            c.listed_ &= static_cast<std::uint8_t>(~bit);
        }
    }
    for (const auto& kind : kinds_) {
        if (!c.live_) {
            kind->members.remove(c);
        } else if (kind->matches(c)) {
            kind->members.add(c);
        }
    }
}

void World::unlist(Component& c) {
    for (int h = 0; h < 3; ++h)
        if (c.listed_ & kHookBits[h]) hook_lists_[h].remove(c);
    c.listed_ = 0;
    // Asks each kind list to drop the component without consulting matches.
    for (const auto& kind : kinds_) kind->members.remove(c);
}

ComponentList& World::kind_list(const std::type_info& type, bool (*matches)(Component&)) const {
    for (const auto& kind : kinds_)
        if (kind->type == type) return kind->members;
    // First request for this type: one scan collects the components that are live now, and
    // relist() keeps the list current from then on.
    auto kind = std::make_unique<KindList>(KindList{std::type_index(type), matches, {}});
    for (const auto& o : objects_) {
        if (!o) continue;
        for (const auto& c : o->components_)
            if (c->live_ && matches(*c)) kind->members.add(*c);
    }
    // KindList sits behind a unique_ptr, so the returned reference stays valid when kinds_ grows.
    kinds_.push_back(std::move(kind));
    return kinds_.back()->members;
}

void World::run_hook(Hook hook) {
    const int h = static_cast<int>(hook);
    const std::uint8_t bit = kHookBits[h];
    ComponentList& list = hook_lists_[h];
    // Components started or enabled during the pass join as the list's rules say;
    // objects created now are not started yet, so they wait for the next frame.
    list.walk([&](Component& c) {
        try {
            switch (hook) {
                case Hook::Update: c.on_update(); break;
                case Hook::LateUpdate: c.on_late_update(); break;
                case Hook::FixedUpdate: c.on_fixed_update(); break;
            }
        } catch (const std::exception& e) {
            log_hook_failure("update", c, e);
        }
        // The base implementation ran: the component has no such hook.
        if (!(c.wants_ & bit) && list.current() == &c) {
            // The first call thus serves as a probe, and the component costs nothing in later
            // frames. With its wants_ bit gone, relist() does not add it again.
            list.remove_current();
            c.listed_ &= static_cast<std::uint8_t>(~bit);
        }
    });
}

void World::run_pending_starts() {
    // Moved out first, so components queued by a start hook wait for the next frame's pass.
    auto pending = std::move(pending_starts_);
    pending_starts_.clear();
    for (const auto& h : pending) {
        Component* c = h.get();
        if (!c) continue;
        // Cleared before the checks, so a component that is not live now can be queued again
        // later.
        c->start_queued_ = false;
        if (c->started_ || !c->live_) continue;
        // Marked and listed before the hook, so start runs once even if it throws, and the
        // component gets its first update in this same frame.
        c->started_ = true;
        relist(*c);
        try {
            c->on_start();
        } catch (const std::exception& e) {
            log_hook_failure("start", *c, e);
        }
    }
}

void World::step(float unscaled_delta_seconds) {
    in_frame_ = true;
    time_.begin_frame(unscaled_delta_seconds);
    schedule_.run(Phase::Input, *this);

    fixed_accumulator_ += time_.delta_time_;
    const double fixed = time_.fixed_delta_time_;
    // Runs as many fixed steps as the elapsed time covers and carries the rest over: with a fixed
    // delta of 0.02, a frame of 0.05 gives two steps and leaves 0.01. The small tolerance lets a
    // sum that rounding left just short of a step still count. The fixed delta must be above zero
    // for the loop to end.
    while (fixed_accumulator_ + 1e-9 >= fixed) {
        fixed_accumulator_ -= fixed;
        time_.fixed_time_ += fixed;
        time_.in_fixed_step_ = true;
        schedule_.run(Phase::FixedUpdate, *this, [this] { run_hook(Hook::FixedUpdate); });
        schedule_.run(Phase::Physics, *this);
        time_.in_fixed_step_ = false;
    }

    schedule_.run(Phase::PendingStarts, *this, [this] { run_pending_starts(); });
    schedule_.run(Phase::Update, *this, [this] { run_hook(Hook::Update); });
    schedule_.run(Phase::Routines, *this, [this] { routines_.resume_after_update(); });
    schedule_.run(Phase::Animation, *this);
    schedule_.run(Phase::Navigation, *this);
    schedule_.run(Phase::LateUpdate, *this, [this] { run_hook(Hook::LateUpdate); });
    schedule_.run(Phase::TimedCalls, *this, [this] { timed_calls_.run_due(); });
    schedule_.run(Phase::Render, *this);
    schedule_.run(Phase::EndOfFrame, *this, [this] { routines_.resume_at_end_of_frame(); });
    schedule_.run(Phase::Destroys, *this, [this] { run_destroys(); });
    in_frame_ = false;
    // Loads and scene changes wait until the destroys are done and in_frame_ is off, so no hook
    // pass is under way when they replace objects.
    resources_->finish_pending_loads();
    scenes_->process_pending();
}

void World::each_live_component(const std::function<void(Component&)>& fn) {
    // Both loops go by index and read the size anew, so objects and components added by a handler
    // are visited too. live_ is checked just before each call, as an earlier handler may have
    // disabled the component.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        Object* o = objects_[i].get();
        if (!o || !o->active_in_hierarchy_) continue;
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            if (!c.live_) continue;
            try {
                fn(c);
            } catch (const std::exception& e) {
                log_hook_failure("application event", c, e);
            }
        }
    }
}

// The stored settings are written whenever the application may not come back: a
// paused or background application can be ended without notice, and at quit
// nothing else would save changes made since the last save (balances granted
// after the save file was written). After the hooks, so their changes are kept.
void World::send_application_pause(bool paused) {
    each_live_component([paused](Component& c) { c.on_application_pause(paused); });
    if (paused) settings::save();
}

void World::send_application_focus(bool focused) {
    each_live_component([focused](Component& c) { c.on_application_focus(focused); });
    if (!focused) settings::save();
}

void World::send_application_quit() {
    each_live_component([](Component& c) { c.on_application_quit(); });
    settings::save();
}

}  // namespace engine
