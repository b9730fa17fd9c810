#pragma once
// Base of every component. A component belongs to one Object for its whole
// life and is called by the World through the hooks below.
//
// Life of a component:
//   on_create   once, at once when its object is instantiated or it is added
//               (for a template or scene: after every object and component of
//               it exists and all fields are set), whether or not the object is active
//   on_enable   after create when active and enabled, then whenever it becomes so
//   on_start    once, in the PendingStarts phase before its first update, only
//               while active and enabled; never inside instantiate or add
//   on_fixed_update / on_update / on_late_update   every fixed step / frame while
//               active, enabled and started
//   on_disable  whenever it stops being active and enabled (routines stop here)
//   on_destroy  once, at the end of the frame in which it or its object was destroyed
// Do not call the base implementation of on_update, on_late_update or
// on_fixed_update: the base implementations tell the World that a component
// has no such hook, which spares it the call every frame.
#include "engine/scene/collider_fwd.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/timed_calls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;
class Time;
class Transform;
class World;

class Component : public Trackable {
public:
    Component();
    virtual ~Component();

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // Switching a component runs on_enable/on_disable on change only.
    void set_enabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool is_active_and_enabled() const { return live_; }
    bool is_started() const { return started_; }
    // Destroy was requested (it takes effect at the end of the frame).
    bool is_destroying() const { return destroying_; }

    // Destroys this component at the end of the frame, or after `delay_seconds` of scaled time.
    void destroy(float delay_seconds = 0.0f);

    // Lookups forwarded to the object.
    template <class T>
    T* get_component() const;
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    T* get_component_in_parent(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components() const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;

    // Routines. Starting needs an enabled component on an active object; a
    // refused start logs a warning and returns an empty handle.
    RoutineHandle start_routine(Routine routine);
    void stop_routine(const RoutineHandle& handle);
    void stop_all_routines();

    // Delayed and repeating calls on scaled time; they survive disable and
    // deactivation and end when the component is destroyed.
    CallHandle call_later(float delay_seconds, std::function<void()> fn);
    CallHandle call_repeating(float delay_seconds, float interval_seconds, std::function<void()> fn);
    void cancel_call(CallHandle handle);
    void cancel_all_calls();
    bool has_pending_calls() const;

protected:
    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_start() {}
    virtual void on_update() { wants_ &= static_cast<std::uint8_t>(~kWantsUpdate); }
    virtual void on_late_update() { wants_ &= static_cast<std::uint8_t>(~kWantsLateUpdate); }
    virtual void on_fixed_update() { wants_ &= static_cast<std::uint8_t>(~kWantsFixedUpdate); }
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // Raised by the physics module on the components of both objects.
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_stay(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}

    // The application was paused (true) or resumed (false), gained or lost focus, or is quitting.
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_focus(bool /*focused*/) {}
    virtual void on_application_quit() {}

private:
    friend class Object;
    friend class World;
    friend class Transform;
    friend class RoutineScheduler;
    friend class Builder;
    friend class ComponentList;

    static constexpr std::uint8_t kWantsUpdate = 1;
    static constexpr std::uint8_t kWantsLateUpdate = 2;
    static constexpr std::uint8_t kWantsFixedUpdate = 4;

    // Brings live_ in line with created/enabled/active and runs enable/disable.
    void refresh_live();

    Object* object_ = nullptr;
    // Creation sequence: the frame order of the components of one object.
    std::uint64_t sequence_;
    std::uint32_t routine_count_ = 0;
    std::uint8_t wants_ = kWantsUpdate | kWantsLateUpdate | kWantsFixedUpdate;
    std::uint8_t listed_ = 0;  // the World's hook lists it is in (kWants... bits)
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool start_queued_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;     // on_destroy has run
    bool is_transform_ = false;  // transforms have no enable/start/update life
};

}  // namespace engine
