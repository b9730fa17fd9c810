/*
 * Plays an animator controller: it keeps the parameter values and, for each layer, the current
 * state, the state fading in and one pending request. Calls such as play and cross_fade only
 * record a request. In update, each layer in turn applies its request, advances time and fires
 * clip events, completes a finished cross-fade, tries transitions if no request was applied, and
 * then calls the behaviours. Parameters are shared by all layers, so a trigger used up by one
 * layer is already cleared for the layers after it. sample_pose reads the result without advancing
 * anything, and a layer adds nothing until its first update has entered a state.
 */
#include "engine/animation/animator_state_machine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {
namespace {

// A state without a clip plays for one second, like an empty state.
constexpr float kEmptyStateLength = 1.0f;
// Shorter clips count as this long, so that time always advances finitely.
constexpr float kMinLength = 1e-4f;

const char* type_name(ParameterType type) {
    switch (type) {
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Rounds down rather than towards zero, so the result stays in the 0 to 1 range for negative times
// too: 2.25 gives 0.25 and -0.25 gives 0.75.
double fraction(double t) { return t - std::floor(t); }

// Every animator of a controller would find the same clip missing: say it once.
void warn_missing_clip(const std::string& controller, const std::string& clip) {
    static std::unordered_set<std::string> told;
    // The line break keeps the two names apart in the key, so "ab" with "c" is not taken for "a"
    // with "bc".
    if (told.insert(controller + '\n' + clip).second)
        log::warning("[Animation] clip '" + clip + "' of controller '" + controller + "' not found");
}

// Times are in plays of the state. An exit time of 1 or more counts from entry, so 2.5 means two
// and a half plays. Below 1, the whole rest of the loop counts, so with 0.9 a condition that first
// holds at 0.95 can still fire. The last line catches a step that jumps over that stretch: from
// 0.8 to 1.1 the fraction is only 0.1, but floor(0.2) = 0 is greater than floor(-0.1) = -1.
bool exit_time_reached(double prev, double time, float exit_time) {
    if (!(time > prev)) return false;  // frozen or not yet advanced
    if (exit_time >= 1.0f) return time >= exit_time;
    // Below one play the exit time comes round on every loop.
    if (fraction(time) >= exit_time) return true;
    return std::floor(time - exit_time) > std::floor(prev - exit_time);
}

}  // namespace

AnimatorStateMachine::AnimatorStateMachine(const BehaviourRegistry& behaviours) : registry_(behaviours) {}

AnimatorStateMachine::~AnimatorStateMachine() = default;

void AnimatorStateMachine::set_clip_resolver(ClipResolver resolver) {
    resolver_ = std::move(resolver);
    // Looks up the clips of the bound controller again, so the resolver and the controller may be
    // set in either order.
    resolve_clips();
}

void AnimatorStateMachine::set_event_handler(std::function<void(const AnimationEvent&)> handler) {
    on_event_ = std::move(handler);
}

// Keys carry a prefix such as "param:" or "state:", so a parameter and a state of the same name
// are reported separately.
void AnimatorStateMachine::warn_once(const std::string& key, const std::string& line) const {
    if (warned_.insert(key).second) log::warning(line);
}

// ---- controller binding --------------------------------------------------------------------

void AnimatorStateMachine::set_controller(std::shared_ptr<const AnimatorController> controller) {
    // Binding clears the layers, which update_layer and the running behaviour still refer to, so a
    // change asked for during an update waits until its end. The last call wins, which is why each
    // setter drops the other's pending value.
    if (updating_) {
        deferred_controller_ = std::move(controller);
        deferred_override_.reset();
        return;
    }
    bind(std::move(controller), nullptr);
}

void AnimatorStateMachine::set_override_controller(std::shared_ptr<const OverrideController> controller) {
    if (updating_) {
        deferred_override_ = std::move(controller);
        deferred_controller_.reset();
        return;
    }
    // A null override falls back to the controller already bound, which removes the override while
    // the states play on. The base is read before the next line, where the order of evaluating the
    // arguments is not fixed and `controller` may already be moved from.
    auto base = controller ? controller->base() : controller_;
    bind(std::move(base), std::move(controller));
}

void AnimatorStateMachine::leave_all() {
    for (int l = 0; l < layer_count(); ++l) {
        Layer& layer = layers_[l];
        // A layer that has not started has entered no state, so there is no on_enter to pair with
        // an on_exit.
        if (!layer.started) continue;
        if (layer.next.state >= 0) exit(l, layer.next);
        exit(l, layer.current);
    }
}

void AnimatorStateMachine::bind(std::shared_ptr<const AnimatorController> controller,
                                std::shared_ptr<const OverrideController> over) {
    // With the same base only the clips change: parameters, current states, times and running
    // fades are kept. A null controller does not count as the same base and goes on to clear
    // everything.
    bool same_base = controller && controller == controller_;
    override_ = std::move(over);
    if (same_base) {
        resolve_clips();
        return;
    }
    // Must come before the layers are cleared and controller_ is replaced, since the on_exit calls
    // need the old behaviours and read the old state data through controller_.
    leave_all();
    layers_.clear();
    values_.clear();
    controller_ = std::move(controller);
    if (!controller_) return;

    // One value per parameter, at the same index as in the controller. Conditions, blends and
    // speed parameters index this array directly.
    values_.resize(controller_->parameters().size());
    for (const AnimatorLayer& data : controller_->layers()) {
        Layer& layer = layers_.emplace_back();
        layer.states.resize(data.states.size());
        for (std::size_t s = 0; s < data.states.size(); ++s) {
            for (const std::string& type : data.states[s].behaviours) {
                auto behaviour = registry_.create(type);
                // A type that is not registered is left out with a warning, and the state still
                // plays with its other behaviours.
                if (behaviour) layer.states[s].behaviours.push_back(std::move(behaviour));
                else
                    warn_once("behaviour:" + type, "[Animation] state behaviour type '" + type + "' is not registered");
            }
        }
    }
    // Loads the parameter defaults and layer weights. No state is entered here; that happens in
    // the first update.
    rewind();
    resolve_clips();
}

void AnimatorStateMachine::resolve_clips() {
    if (!controller_) return;
    auto find = [&](const std::string& name) -> std::shared_ptr<const AnimationClip> {
        if (name.empty()) return nullptr;
        // The override table comes first, and the resolver is asked only for names it does not
        // replace.
        if (override_)
            if (auto clip = override_->get(name)) return clip;
        auto clip = resolver_ ? resolver_(name) : nullptr;
        // Without a resolver nothing is reported, because set_clip_resolver runs the whole lookup
        // again.
        if (!clip && resolver_) warn_missing_clip(controller_->name(), name);
        return clip;
    };
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayer& data = controller_->layers()[l];
        for (std::size_t s = 0; s < data.states.size(); ++s) {
            const AnimatorState& st = data.states[s];
            // Holds one entry for a plain state and one per motion for a blend, in the same order
            // as blend_weights. A clip that is not found keeps its place as null; dropping it
            // would pair the remaining clips with the wrong weights.
            auto& clips = layers_[l].states[s].clips;
            clips.clear();
            if (st.blend.empty()) clips.push_back(find(st.clip));
            else
                for (const BlendMotion& m : st.blend) clips.push_back(find(m.clip));
        }
    }
}

// ---- parameters ------------------------------------------------------------------------------

int AnimatorStateMachine::parameter(std::string_view name, ParameterType type) const {
    // Returns the index only when both the name and the type match, else warns once and returns
    // -1. The setters then change nothing and the getters return zero or false.
    int index = controller_ ? controller_->find_parameter(name) : -1;
    if (index < 0) {
        warn_once("param:" + std::string(name), "[Animation] Parameter '" + std::string(name) + "' does not exist");
        return -1;
    }
    ParameterType actual = controller_->parameters()[index].type;
    if (actual != type) {
        warn_once("param:" + std::string(name), "[Animation] Parameter '" + std::string(name) + "' is a " +
                                                    type_name(actual) + ", not a " + type_name(type));
        return -1;
    }
    return index;
}

void AnimatorStateMachine::set_float(std::string_view name, float value) {
    if (int i = parameter(name, ParameterType::Float); i >= 0) values_[i].f = value;
}
void AnimatorStateMachine::set_int(std::string_view name, int value) {
    if (int i = parameter(name, ParameterType::Int); i >= 0) values_[i].i = value;
}
void AnimatorStateMachine::set_bool(std::string_view name, bool value) {
    if (int i = parameter(name, ParameterType::Bool); i >= 0) values_[i].b = value;
}
void AnimatorStateMachine::set_trigger(std::string_view name) {
    // A trigger uses the same flag as a bool. It stays set until a transition that has it among
    // its conditions fires, or until reset_trigger or rewind clears it.
    if (int i = parameter(name, ParameterType::Trigger); i >= 0) values_[i].b = true;
}
void AnimatorStateMachine::reset_trigger(std::string_view name) {
    if (int i = parameter(name, ParameterType::Trigger); i >= 0) values_[i].b = false;
}
float AnimatorStateMachine::get_float(std::string_view name) const {
    int i = parameter(name, ParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}
int AnimatorStateMachine::get_int(std::string_view name) const {
    int i = parameter(name, ParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}
bool AnimatorStateMachine::get_bool(std::string_view name) const {
    int i = parameter(name, ParameterType::Bool);
    return i >= 0 && values_[i].b;
}
bool AnimatorStateMachine::is_trigger_set(std::string_view name) const {
    int i = parameter(name, ParameterType::Trigger);
    return i >= 0 && values_[i].b;
}
bool AnimatorStateMachine::has_parameter(std::string_view name) const {
    return controller_ && controller_->find_parameter(name) >= 0;
}
std::vector<AnimatorParameter> AnimatorStateMachine::parameters() const {
    return controller_ ? controller_->parameters() : std::vector<AnimatorParameter>{};
}

// ---- requests and queries ----------------------------------------------------------------

int AnimatorStateMachine::layer_index(std::string_view name) const {
    if (!controller_) return -1;
    const auto& layers = controller_->layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorStateMachine::set_layer_weight(int layer, float weight) {
    // The weight of layer 0 is stored like the others, but sample_pose gives that layer full
    // weight regardless.
    if (layer >= 0 && layer < layer_count()) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
    else warn_once("layer:" + std::to_string(layer), "[Animation] no layer " + std::to_string(layer));
}

float AnimatorStateMachine::layer_weight(int layer) const {
    return layer >= 0 && layer < layer_count() ? layers_[layer].weight : 0.0f;
}

const AnimatorState& AnimatorStateMachine::state_data(int layer, int state) const {
    return controller_->layers()[layer].states[state];
}

void AnimatorStateMachine::request(std::string_view state, int layer, Request r) {
    if (controller_) {
        const auto& layers = controller_->layers();
        // A negative layer means the first layer, in order, that has a state of this name.
        if (layer < 0) {
            for (std::size_t l = 0; l < layers.size() && r.state < 0; ++l)
                if ((r.state = layers[l].find_state(state)) >= 0) layer = static_cast<int>(l);
        } else if (layer < layer_count()) {
            r.state = layers[layer].find_state(state);
        }
    }
    if (r.state < 0) {
        warn_once("state:" + std::string(state), "[Animation] state '" + std::string(state) + "' not found");
        return;
    }
    // Each layer has a single slot, so a later request replaces one not yet applied. A request
    // made by a behaviour's on_update takes effect in the same update for a higher layer, and in
    // the next one for its own layer or a lower one.
    layers_[layer].request = r;
}

void AnimatorStateMachine::play(std::string_view state, int layer, std::optional<float> normalized_time) {
    // The time is passed on unfilled when absent, because apply_request treats "no time"
    // differently from 0: without a time, a state that is already playing goes on.
    request(state, layer, Request{-1, false, false, 0, normalized_time});
}

void AnimatorStateMachine::cross_fade(std::string_view state, float normalized_duration, int layer,
                                      float normalized_offset) {
    request(state, layer, Request{-1, true, true, std::max(0.0f, normalized_duration), normalized_offset});
}

void AnimatorStateMachine::cross_fade_in_fixed_time(std::string_view state, float seconds, int layer,
                                                    float normalized_offset) {
    request(state, layer, Request{-1, true, false, std::max(0.0f, seconds), normalized_offset});
}

std::string_view AnimatorStateMachine::current_state_name(int layer) const {
    // The name is a view into the controller's data, so it must not be kept beyond the binding of
    // that controller.
    if (layer < 0 || layer >= layer_count() || !layers_[layer].started) return {};
    return state_data(layer, layers_[layer].current.state).name;
}

double AnimatorStateMachine::normalized_time(int layer) const {
    if (layer < 0 || layer >= layer_count() || !layers_[layer].started) return 0;
    // Counts plays since the start of the state and is not wrapped: 2.25 is a quarter into the
    // third play.
    return layers_[layer].current.time;
}

float AnimatorStateMachine::current_state_length(int layer) const {
    if (layer < 0 || layer >= layer_count() || !layers_[layer].started) return 0;
    return state_length(layer, layers_[layer].current.state);
}

bool AnimatorStateMachine::is_in_transition(int layer) const {
    return layer >= 0 && layer < layer_count() && layers_[layer].next.state >= 0;
}

std::string_view AnimatorStateMachine::next_state_name(int layer) const {
    if (!is_in_transition(layer)) return {};
    return state_data(layer, layers_[layer].next.state).name;
}

float AnimatorStateMachine::transition_progress(int layer) const {
    if (!is_in_transition(layer)) return 0;
    const Layer& l = layers_[layer];
    // A fade of no length counts as finished, which also avoids dividing by zero.
    return l.duration > 0 ? std::min(1.0f, l.elapsed / l.duration) : 1.0f;
}

// ---- state timing ----------------------------------------------------------------------------

const std::vector<float>& AnimatorStateMachine::blend_weights(int layer, int state) const {
    const AnimatorState& st = state_data(layer, state);
    // All calls share this buffer, so the returned reference holds only until the next call. While
    // using it, call nothing that computes weights again, such as state_length or event_clip, for
    // another state.
    std::vector<float>& w = weights_;
    if (st.blend.empty()) {
        // A plain state gets a single weight of 1, so that callers handle it with the same loops
        // as a blend.
        w.assign(1, 1.0f);
        return w;
    }
    // Inverse squared distance to each motion's point; a motion at the point takes it all.
    float x = values_[st.blend_x].f, y = values_[st.blend_y].f;
    w.assign(st.blend.size(), 0.0f);
    float sum = 0;
    for (std::size_t i = 0; i < st.blend.size(); ++i) {
        float dx = x - st.blend[i].x, dy = y - st.blend[i].y;
        float d2 = dx * dx + dy * dy;
        // Avoids dividing by zero at the motion's own point. Weights already written for earlier
        // motions are cleared first, so the total stays 1.
        if (d2 < 1e-8f) {
            std::fill(w.begin(), w.end(), 0.0f);
            w[i] = 1;
            return w;
        }
        // For example, motions at distances 1 and 2 get 1 and 0.25; divided by the sum of 1.25,
        // these become 0.8 and 0.2.
        sum += w[i] = 1.0f / d2;
    }
    for (float& v : w) v /= sum;
    return w;
}

float AnimatorStateMachine::state_length(int layer, int state) const {
    const auto& clips = layers_[layer].states[state].clips;
    const std::vector<float>& w = blend_weights(layer, state);
    float length = 0;
    // The length is the weighted mean of the clips: 1 second at 0.8 and 2 seconds at 0.2 give 1.2
    // seconds. It follows the blend parameters, while the normalised time of the state is
    // unaffected.
    for (std::size_t i = 0; i < clips.size(); ++i) length += w[i] * (clips[i] ? clips[i]->length() : kEmptyStateLength);
    return std::max(length, kMinLength);
}

bool AnimatorStateMachine::state_loops(int layer, int state) const {
    const AnimatorState& st = state_data(layer, state);
    // The state's own setting wins. Otherwise the first clip decides for the whole blend, and a
    // missing first clip means no looping.
    if (st.loop) return *st.loop;
    const auto& clips = layers_[layer].states[state].clips;
    return !clips.empty() && clips.front() && clips.front()->loop();
}

float AnimatorStateMachine::state_speed(int layer, int state) const {
    const AnimatorState& st = state_data(layer, state);
    float s = st.speed * (st.speed_parameter >= 0 ? values_[st.speed_parameter].f : 1.0f);
    // A negative product becomes 0, so a state can stand still but does not play backwards.
    return s > 0 ? s : 0;
}

// The clip whose events a state fires: its clip, or the heaviest motion of a blend.
const AnimationClip* AnimatorStateMachine::event_clip(int layer, int state) const {
    const auto& clips = layers_[layer].states[state].clips;
    const std::vector<float>& w = blend_weights(layer, state);
    // On equal weights the first motion is taken. The result can be null when that motion's clip
    // was not found.
    auto heaviest = std::max_element(w.begin(), w.end()) - w.begin();
    return clips[heaviest].get();
}

// ---- update --------------------------------------------------------------------------------

StateContext AnimatorStateMachine::context(int layer, const Playing& p) {
    return StateContext{*this, animator_, layer, state_data(layer, p.state), p.time};
}

void AnimatorStateMachine::enter(int layer, Playing& p, int state, double time) {
    p.state = state;
    // State and time are set before the callbacks so that their context describes the new state.
    // Making prev equal to time keeps exit times from counting until the state has advanced.
    p.time = p.prev = time;
    for (auto& b : layers_[layer].states[state].behaviours) b->on_enter(context(layer, p));
}

void AnimatorStateMachine::exit(int layer, const Playing& p) {
    for (auto& b : layers_[layer].states[p.state].behaviours) b->on_exit(context(layer, p));
}

// Needs a state fading in. That state becomes the current one with its time kept and without a
// second on_enter, as it was entered when the fade began.
void AnimatorStateMachine::complete_transition(int layer) {
    Layer& l = layers_[layer];
    exit(layer, l.current);
    l.current = l.next;
    l.next = Playing{};
    l.elapsed = l.duration = 0;
}

void AnimatorStateMachine::start_transition(int layer, int state, float seconds, double offset) {
    Layer& l = layers_[layer];
    // Has to come before the comparison below, since it changes the current state. If C interrupts
    // a fade from A to B, A is left, B becomes current and the new fade runs from B to C.
    if (l.next.state >= 0) complete_transition(layer);  // an interrupted cross-fade ends where it was going
    if (state == l.current.state) {                     // a fade into itself restarts the state
        exit(layer, l.current);
        enter(layer, l.current, state, offset);
        return;
    }
    l.elapsed = 0;
    l.duration = seconds;
    enter(layer, l.next, state, offset);
    // With no duration the switch is immediate, but on_enter of the new state still runs before
    // on_exit of the old one.
    if (seconds <= 0) complete_transition(layer);
}

void AnimatorStateMachine::apply_request(int layer, const Request& r) {
    Layer& l = layers_[layer];
    if (r.cross_fade) {
        if (r.state == l.next.state) return;  // already fading into it
        // Turns a fraction of the current state's length into seconds: 0.25 of a 2 second state
        // gives 0.5 seconds.
        float seconds = r.normalized_duration ? r.duration * state_length(layer, l.current.state) : r.duration;
        start_transition(layer, r.state, seconds, r.time.value_or(0));
        return;
    }
    // Ends a running fade first, so that playing the state being faded into, with no time given,
    // simply makes it current and lets it go on.
    if (l.next.state >= 0) complete_transition(layer);
    if (r.state == l.current.state && !r.time) return;  // already playing: goes on
    exit(layer, l.current);
    enter(layer, l.current, r.state, r.time.value_or(0));
}

void AnimatorStateMachine::advance(int layer, Playing& p, float dt) {
    // Set even when the state stands still, so that exit_time_reached sees no progress and does
    // not fire.
    p.prev = p.time;
    float step = dt * speed_ * state_speed(layer, p.state);
    if (step <= 0) return;
    // Converts seconds into plays: a dt of 0.1 at state speed 2 with a length of 0.5 seconds adds
    // 0.4.
    p.time += step / state_length(layer, p.state);
    // A layer above the first with no weight keeps its time running but fires no events.
    if (layer > 0 && layers_[layer].weight <= 0) return;
    const AnimationClip* clip = event_clip(layer, p.state);
    if (!clip || !on_event_) return;
    // A looping state fires its clip's events on every loop, even when it loops a
    // clip that does not (and the other way round).
    clip->for_each_event(p.prev, p.time, state_loops(layer, p.state), on_event_);
}

// A transition without conditions passes, leaving only its exit time, if it has one, to hold it
// back.
bool AnimatorStateMachine::conditions_hold(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        const Value& v = values_[c.parameter];
        ParameterType type = controller_->parameters()[c.parameter].type;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v.b; break;
            case ConditionMode::IfNot: ok = !v.b; break;
            case ConditionMode::Greater: ok = type == ParameterType::Int ? v.i > c.threshold : v.f > c.threshold; break;
            case ConditionMode::Less: ok = type == ParameterType::Int ? v.i < c.threshold : v.f < c.threshold; break;
            // The threshold is stored as a float, so it is cut to an int to compare whole numbers
            // exactly.
            case ConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
            case ConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Fires at most one transition per call: any-state ones first, then those from the current state,
// each group in list order.
bool AnimatorStateMachine::try_transitions(int layer) {
    Layer& l = layers_[layer];
    const AnimatorLayer& data = controller_->layers()[layer];
    bool fading = l.next.state >= 0;
    auto fire = [&](const AnimatorTransition& t) {
        // Only the triggers of the transition that fires are used up. They are cleared before
        // start_transition, so a trigger set again by an on_enter or on_exit callback is not lost.
        for (const TransitionCondition& c : t.conditions)
            if (controller_->parameters()[c.parameter].type == ParameterType::Trigger) values_[c.parameter].b = false;
        start_transition(layer, t.to, t.duration, t.offset);
    };
    // During a cross-fade exit times count on the state fading in.
    const Playing& timed = fading ? l.next : l.current;
    for (const AnimatorTransition& t : data.transitions) {
        if (t.from != AnimatorTransition::kAnyState) continue;
        // Without this, an any-state transition would restart its target on every update for as
        // long as its conditions hold.
        if (t.to == l.current.state || t.to == l.next.state) continue;
        if (t.exit_time && !exit_time_reached(timed.prev, timed.time, *t.exit_time)) continue;
        if (!conditions_hold(t)) continue;
        fire(t);
        return true;
    }
    // Only any-state transitions may interrupt a cross-fade; the others wait until it has ended.
    if (fading) return false;
    for (const AnimatorTransition& t : data.transitions) {
        if (t.from != l.current.state) continue;
        if (t.exit_time && !exit_time_reached(l.current.prev, l.current.time, *t.exit_time)) continue;
        if (!conditions_hold(t)) continue;
        fire(t);
        return true;
    }
    return false;
}

void AnimatorStateMachine::call_update(int layer, const Playing& p, float dt) {
    for (auto& b : layers_[layer].states[p.state].behaviours) b->on_update(context(layer, p), dt);
}

void AnimatorStateMachine::update_layer(int index, float dt) {
    Layer& l = layers_[index];
    bool requested = false;
    if (!l.started) {
        // Set before entering, so that queries made from on_enter already see the current state.
        l.started = true;
        // A state played before the first update is where the layer starts.
        if (l.request && !l.request->cross_fade) {
            enter(index, l.current, l.request->state, l.request->time.value_or(0));
            l.request.reset();
            requested = true;
        } else {
            // A cross-fade asked for before the first update needs a state to fade from, so the
            // default state is entered first and the request is applied just below.
            enter(index, l.current, controller_->layers()[index].default_state, 0);
        }
    }
    if (l.request) {
        Request r = *l.request;
        // The slot is emptied before the request is applied, so a new request made by a callback
        // during it stays for the next update.
        l.request.reset();
        apply_request(index, r);
        requested = true;
    }
    advance(index, l.current, dt);
    if (l.next.state >= 0) {
        advance(index, l.next, dt);
        // The fade follows the overall speed but not the speed of either state, so it also stops
        // when speed_ is 0.
        l.elapsed += dt * speed_;
        // Completed before transitions are tried, so that they already start from the state that
        // has faded in.
        if (l.elapsed >= l.duration) complete_transition(index);
    }
    // Skipped in an update that applied a request, so a transition whose conditions hold cannot
    // replace the requested state at once.
    if (!requested) try_transitions(index);
    call_update(index, l.current, dt);
    if (l.next.state >= 0) call_update(index, l.next, dt);
}

void AnimatorStateMachine::update(float dt) {
    // A call from inside a behaviour is ignored, so the layers are not advanced twice in one
    // update.
    if (!controller_ || updating_) return;
    updating_ = true;
    for (int i = 0; i < layer_count(); ++i) update_layer(i, dt);
    // Cleared before the deferred change is applied, since the setters would otherwise only defer
    // it again.
    updating_ = false;
    if (deferred_controller_) {
        auto c = std::move(*deferred_controller_);
        deferred_controller_.reset();
        set_controller(std::move(c));
    } else if (deferred_override_) {
        auto o = std::move(*deferred_override_);
        deferred_override_.reset();
        set_override_controller(std::move(o));
    }
}

// Restores parameters and layer weights to their defaults and drops fades and requests. It does
// not call on_exit itself, and bind leaves the old states beforehand. The next update enters each
// layer afresh.
void AnimatorStateMachine::rewind() {
    if (!controller_) return;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const AnimatorParameter& p = controller_->parameters()[i];
        // A trigger starts unset whatever its default_bool says.
        values_[i] = Value{p.default_float, p.default_int, p.type == ParameterType::Bool && p.default_bool};
    }
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        Layer& layer = layers_[l];
        layer.weight = std::clamp(controller_->layers()[l].weight, 0.0f, 1.0f);
        layer.started = false;
        layer.current = layer.next = Playing{};
        layer.elapsed = layer.duration = 0;
        layer.request.reset();
    }
}

// ---- pose ----------------------------------------------------------------------------------

void AnimatorStateMachine::sample_state(int layer, const Playing& p, float weight, Pose& pose) const {
    if (weight <= 0) return;
    const auto& clips = layers_[layer].states[p.state].clips;
    const std::vector<float>& w = blend_weights(layer, p.state);
    bool loops = state_loops(layer, p.state);
    // A looping state wraps, so time 2.25 samples at 0.25, while one that does not loop holds its
    // last frame from 1 on.
    double cycle = loops ? fraction(p.time) : std::min(p.time, 1.0);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i] || w[i] <= 0) continue;
        // All motions of a blend share the same cycle, which keeps them in step whatever their
        // lengths: at 0.25, a 1 second clip is sampled at 0.25 seconds and a 2 second clip at 0.5.
        float t = static_cast<float>(cycle * clips[i]->length());
        for (const TransformTrack& track : clips[i]->tracks())
            pose.add(track.path, track.property, track.sample(t), weight * w[i]);
    }
}

void AnimatorStateMachine::sample_pose(Pose& pose) const {
    for (int i = 0; i < layer_count(); ++i) {
        const Layer& l = layers_[i];
        float layer_weight = i == 0 ? 1.0f : l.weight;
        if (!l.started || layer_weight <= 0) continue;
        // Is 0 when no fade is running, which gives the current state the full share. During a
        // fade the two shares add up to 1: at progress 0.3 they are 0.7 and 0.3.
        float progress = transition_progress(i);
        sample_state(i, l.current, 1.0f - progress, pose);
        if (l.next.state >= 0) sample_state(i, l.next, progress, pose);
        pose.end_layer(layer_weight);
    }
}

}  // namespace engine
