#pragma once
// The running state of one animator: parameter values, the playing state of
// every layer, cross-fades, clip timing, events and state behaviours. Headless
// this is all an animator does; the pose it samples only positions children.
//
// One update, per layer in order: the default state is entered on the first
// update; a state asked for with play() or cross_fade() since the last update
// is applied; the playing states advance (speed 0 freezes their time, their
// events and their exit times) and fire the events they pass; a finished
// cross-fade completes; then, unless a state was asked for, the first transition
// that holds starts (any-state transitions first, then those of the current
// state, in file order; at most one per update and layer; the triggers it tests
// are consumed). While a cross-fade runs only any-state transitions may
// interrupt it. Any-state transitions never lead to the state already playing.
// Requests made during an update (from events or behaviours) apply at the next.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

// Finds a clip by name (the named-resource registry, in the engine); null when
// there is none.
using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(std::string_view name)>;

class AnimatorStateMachine {
public:
    explicit AnimatorStateMachine(const BehaviourRegistry& behaviours = BehaviourRegistry::global());
    ~AnimatorStateMachine();  // destroys its behaviours without exit calls
    AnimatorStateMachine(const AnimatorStateMachine&) = delete;
    AnimatorStateMachine& operator=(const AnimatorStateMachine&) = delete;

    void set_clip_resolver(ClipResolver resolver);
    // Called for every event the playing states pass (on layers of weight > 0).
    void set_event_handler(std::function<void(const AnimationEvent&)> handler);
    // The component handed to behaviours in their context.
    void set_animator(Animator* animator) { animator_ = animator; }

    // Changes the controller. All behaviours of the old one are told the states
    // they were in are left; the new one starts in its default states at the next
    // update with default parameter values. Changing only the override over the
    // same base keeps the playing states and parameter values.
    void set_controller(std::shared_ptr<const AnimatorController> controller);
    void set_override_controller(std::shared_ptr<const OverrideController> controller);
    // The plain controller underneath (also while an override is set).
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    const std::shared_ptr<const OverrideController>& override_controller() const { return override_; }

    // Parameters. Unknown names or names of another kind log one warning per name
    // and are ignored; getters then answer 0 / false.
    void set_float(std::string_view name, float value);
    void set_int(std::string_view name, int value);
    void set_bool(std::string_view name, bool value);
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    float get_float(std::string_view name) const;
    int get_int(std::string_view name) const;
    bool get_bool(std::string_view name) const;
    bool is_trigger_set(std::string_view name) const;
    bool has_parameter(std::string_view name) const;
    std::vector<AnimatorParameter> parameters() const;

    // Plays `state` (layer -1: the first layer that has it). Without a time a
    // state already playing goes on; with one it restarts there (normalised).
    void play(std::string_view state, int layer = -1, std::optional<float> normalized_time = std::nullopt);
    // Cross-fades into `state` over `normalized_duration` lengths of the state
    // playing now, or over `seconds`; it starts at `normalized_offset`.
    void cross_fade(std::string_view state, float normalized_duration, int layer = -1, float normalized_offset = 0);
    void cross_fade_in_fixed_time(std::string_view state, float seconds, int layer = -1, float normalized_offset = 0);

    // Playback speed multiplier, >= 0 (negative values count as 0).
    void set_speed(float speed) { speed_ = speed > 0 ? speed : 0; }
    float speed() const { return speed_; }

    int layer_count() const { return static_cast<int>(layers_.size()); }
    int layer_index(std::string_view name) const;    // -1 when there is none
    void set_layer_weight(int layer, float weight);  // clamped to 0..1
    float layer_weight(int layer) const;

    // The state playing on `layer` (during a cross-fade: the one fading out);
    // "" before the first update or without a controller.
    std::string_view current_state_name(int layer = 0) const;
    bool is_current_state(std::string_view state, int layer = 0) const { return current_state_name(layer) == state; }
    double normalized_time(int layer = 0) const;      // of the current state
    float current_state_length(int layer = 0) const;  // seconds of one play at speed 1
    bool is_in_transition(int layer = 0) const;
    std::string_view next_state_name(int layer = 0) const;  // "" when not in a cross-fade
    float transition_progress(int layer = 0) const;         // 0..1, 0 when not in a cross-fade

    // Advances by `dt` seconds of frame time (scaled by the speed).
    void update(float dt);
    // Back to the start: every layer enters its default state again at the next
    // update, parameters take their default values, layer weights their file
    // values, and pending requests are dropped. Behaviours are not told.
    void rewind();

    // Adds the transform tracks of the playing states, blended by cross-fade
    // progress, blend weights and layer weights.
    void sample_pose(Pose& pose) const;

private:
    struct BoundState {
        std::vector<std::shared_ptr<const AnimationClip>> clips;  // one per motion (or the single clip)
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };
    struct Playing {
        int state = -1;
        double time = 0;  // normalised
        double prev = 0;  // normalised time before this update's step
    };
    struct Request {
        int state = -1;
        bool cross_fade = false;
        bool normalized_duration = false;
        float duration = 0;
        std::optional<float> time;
    };
    struct Layer {
        float weight = 1;
        bool started = false;
        Playing current;
        Playing next;  // state -1 when no cross-fade runs
        float elapsed = 0;
        float duration = 0;
        std::optional<Request> request;
        std::vector<BoundState> states;
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    const BehaviourRegistry& registry_;
    ClipResolver resolver_;
    std::function<void(const AnimationEvent&)> on_event_;
    Animator* animator_ = nullptr;
    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const OverrideController> override_;
    std::vector<Layer> layers_;
    std::vector<Value> values_;
    float speed_ = 1;
    bool updating_ = false;
    std::optional<std::shared_ptr<const AnimatorController>> deferred_controller_;
    std::optional<std::shared_ptr<const OverrideController>> deferred_override_;
    mutable std::unordered_set<std::string> warned_;
    mutable std::vector<float> weights_;  // scratch of blend_weights()

    void bind(std::shared_ptr<const AnimatorController> controller, std::shared_ptr<const OverrideController> over);
    void resolve_clips();
    void leave_all();
    void warn_once(const std::string& key, const std::string& line) const;
    int parameter(std::string_view name, ParameterType type) const;
    const AnimatorState& state_data(int layer, int state) const;
    void request(std::string_view state, int layer, Request r);

    // Per-state timing: blend weights of its motions, length, loop.
    // The weights live in `weights_` until the next call: every playing state
    // asks several times a frame, and a list made each time costs an allocation.
    const std::vector<float>& blend_weights(int layer, int state) const;
    float state_length(int layer, int state) const;
    bool state_loops(int layer, int state) const;
    float state_speed(int layer, int state) const;
    const AnimationClip* event_clip(int layer, int state) const;

    void update_layer(int index, float dt);
    void advance(int layer, Playing& p, float dt);
    void enter(int layer, Playing& p, int state, double time);
    void exit(int layer, const Playing& p);
    void complete_transition(int layer);
    void start_transition(int layer, int state, float seconds, double offset);
    void apply_request(int layer, const Request& r);
    bool try_transitions(int layer);
    bool conditions_hold(const AnimatorTransition& t) const;
    void call_update(int layer, const Playing& p, float dt);
    StateContext context(int layer, const Playing& p);
    void sample_state(int layer, const Playing& p, float weight, Pose& pose) const;
};

}  // namespace engine
