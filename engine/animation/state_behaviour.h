#pragma once
// Behaviours attached to animator states by type name. Game code registers its
// behaviour types once; every animator makes its own instance for each state
// that names the type, and tells it when the state is entered, on every update
// while the state plays (also while it fades in or out) and when it is left.
// The exit call comes however the state is left: a transition, an interrupted
// cross-fade, a played state or a controller change.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Animator;
class AnimatorStateMachine;
struct AnimatorState;

struct StateContext {
    AnimatorStateMachine& machine;
    Animator* animator;  // the component running the machine; null for a machine used on its own
    int layer;
    const AnimatorState& state;
    double normalized_time;  // of this state: 0 at its start, 1 after one play, growing on
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void on_enter(const StateContext&) {}
    // `dt`: the frame time given to the animator, in seconds (not scaled by its speed).
    virtual void on_update(const StateContext&, float /*dt*/) {}
    virtual void on_exit(const StateContext&) {}
};

class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;

    // The registry animators use unless they are given another.
    static BehaviourRegistry& global();

    // Registers (or replaces) the type `type`.
    void add(std::string type, Factory factory);
    template <class T>
    void add(std::string type) {
        add(std::move(type), [] { return std::make_unique<T>(); });
    }
    void remove(std::string_view type);
    // A new instance, or null for a type nobody registered.
    std::unique_ptr<StateBehaviour> create(std::string_view type) const;

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
