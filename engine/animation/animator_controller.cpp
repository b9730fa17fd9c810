/*
 * Turns JSON documents into animator controllers and override controllers, and answers their
 * lookups by name. For a controller, ControllerReader fills parameters first and then each layer's
 * states, default state and transitions, because later parts refer to earlier ones by name and
 * store the index found. A problem anywhere in the reader is thrown as a ParseError, and
 * AnimatorController::from_json turns it into a message and an empty result. An override
 * controller holds its base and a map from placeholder names to replacement clips.
 */
#include "engine/animation/animator_controller.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/json_util.h"
#include "engine/base/log.h"

namespace engine {

// A linear search that returns the first match, or -1. The index is what layers and transitions
// store, so states must not be reordered once these are set.
int AnimatorLayer::find_state(std::string_view state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::find_parameter(std::string_view name) const {
    auto it = parameter_index_.find(std::string(name));
    return it == parameter_index_.end() ? -1 : it->second;
}

// The returned index stays valid because parameters are appended at the end. Adding a name a
// second time would point the index at the newer entry and leave the older one out of reach by
// name; ControllerReader rejects duplicates before it calls this.
int AnimatorController::add_parameter(AnimatorParameter parameter) {
    int index = static_cast<int>(parameters_.size());
    parameter_index_[parameter.name] = index;
    parameters_.push_back(std::move(parameter));
    return index;
}

AnimatorLayer& AnimatorController::add_layer(std::string name, float weight) {
    AnimatorLayer& layer = layers_.emplace_back();
    layer.name = std::move(name);
    layer.weight = weight;
    return layer;
}

// A null clip removes the entry, so the map holds no null values and a null from get means there
// is no override.
void OverrideController::set(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    if (clip) overrides_[name] = std::move(clip);
    else overrides_.erase(name);
}

std::shared_ptr<const AnimationClip> OverrideController::get(std::string_view name) const {
    auto it = overrides_.find(name);
    return it == overrides_.end() ? nullptr : it->second;
}

std::optional<OverrideController> OverrideController::from_json(
    std::string_view text, std::string_view name,
    const std::function<std::shared_ptr<const AnimatorController>(std::string_view)>& find_controller,
    const std::function<std::shared_ptr<const AnimationClip>(std::string_view)>& find_clip, std::string* error) {
    using nlohmann::json;
    json doc = json::parse(text, nullptr, false);
    auto fail = [&](const std::string& why) {
        json_util::report(error, "override controller '" + std::string(name) + "': " + why);
        return std::nullopt;
    };
    if (!doc.is_object() || !doc.contains("controller") || !doc["controller"].is_string())
        return fail("needs a \"controller\" name");
    std::string base_name = doc["controller"].get<std::string>();
    // The base comes from the caller's lookup, and without it the whole override fails, unlike a
    // missing clip below.
    auto base = find_controller(base_name);
    if (!base) return fail("controller '" + base_name + "' not found");
    OverrideController result(std::move(base));
    if (auto clips = doc.find("clips"); clips != doc.end()) {
        if (!clips->is_object()) return fail("\"clips\" must map placeholder names to clip names");
        for (const auto& [placeholder, clip_name] : clips->items()) {
            if (!clip_name.is_string()) return fail("\"clips\" must map placeholder names to clip names");
            auto clip = find_clip(clip_name.get<std::string>());
            // A missing clip is logged and loading goes on. The null then reaches set, which
            // leaves the placeholder without an override.
            if (!clip)
                log::error("[Animation] override controller '" + std::string(name) + "': clip '" +
                           clip_name.get<std::string>() + "' not found");
            result.set(placeholder, std::move(clip));
        }
    }
    return result;
}

namespace {

using nlohmann::json;

// Thrown from any depth of the reader to abandon the document. It carries just the problem; the
// controller's name is added where it is caught.
struct ParseError {
    std::string what;
};

std::optional<ParameterType> parse_parameter_type(std::string_view s) {
    if (s == "float") return ParameterType::Float;
    if (s == "int") return ParameterType::Int;
    if (s == "bool") return ParameterType::Bool;
    if (s == "trigger") return ParameterType::Trigger;
    return std::nullopt;
}

std::optional<ConditionMode> parse_mode(std::string_view s) {
    if (s == "if") return ConditionMode::If;
    if (s == "if_not") return ConditionMode::IfNot;
    if (s == "greater") return ConditionMode::Greater;
    if (s == "less") return ConditionMode::Less;
    if (s == "equals") return ConditionMode::Equals;
    if (s == "not_equal") return ConditionMode::NotEqual;
    return std::nullopt;
}

// Tells whether a condition mode makes sense for a parameter type. A trigger can just be tested
// with "if", a bool with "if" or "if_not", and a float with "greater" or "less". An int takes the
// four comparing modes, so "equals" passes on an int and is rejected on a float.
bool mode_fits(ConditionMode mode, ParameterType type) {
    switch (type) {
        case ParameterType::Trigger: return mode == ConditionMode::If;
        case ParameterType::Bool: return mode == ConditionMode::If || mode == ConditionMode::IfNot;
        case ParameterType::Float: return mode == ConditionMode::Greater || mode == ConditionMode::Less;
        case ParameterType::Int: return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    }
    return false;
}

// A missing key, a value that is not a string and an `obj` that is not an object all come back as
// an empty string. Callers therefore need one test for emptiness, and a state written as a bare
// number fails for lacking a name.
std::string text(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Fills one controller in place, and keeps a reference to it, so the controller must outlive the
// reader. Call parameters before layer: states and transitions look up parameter names as they are
// read.
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& c) : c_(c) {}

    void parameters(const json& list) {
        if (!list.is_array()) throw ParseError{"\"parameters\" must be an array"};
        for (const json& p : list) {
            AnimatorParameter param;
            param.name = text(p, "name");
            auto type = parse_parameter_type(text(p, "type"));
            if (param.name.empty() || !type)
                throw ParseError{"a parameter needs \"name\" and a \"type\" of float, int, bool or trigger"};
            // Each parameter is added at the end of its own pass, so this lookup sees the ones
            // before it in the list.
            if (c_.find_parameter(param.name) >= 0) throw ParseError{"parameter '" + param.name + "' appears twice"};
            param.type = *type;
            // The JSON type of the default decides which fields are set, not the declared
            // parameter type. A number fills both the float and the int field: 2.7 gives 2.7 and
            // 2.
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) param.default_bool = d->get<bool>();
                else if (d->is_number()) {
                    param.default_float = d->get<float>();
                    // Read as a double so that large whole numbers survive: 16777217 is exact in a
                    // double but would round to 16777216 in a float.
                    param.default_int = static_cast<int>(d->get<double>());
                }
            }
            c_.add_parameter(std::move(param));
        }
    }

    // Reads one layer in a fixed order: states, then the default state, then transitions, since
    // the last two are resolved against the finished state list. A failure partway leaves a
    // half-filled layer in the controller, which from_json then discards.
    void layer(const json& l) {
        float weight = static_cast<float>(json_util::number(l, "weight").value_or(1));
        AnimatorLayer& layer = c_.add_layer(text(l, "name"), weight);
        auto states = l.find("states");
        if (states == l.end() || !states->is_array() || states->empty())
            throw ParseError{"layer '" + layer.name + "' needs \"states\""};
        for (const json& s : *states) layer.states.push_back(state(s));
        // Compares each state with those before it. A repeated name has to be refused because
        // find_state would reach just the first of the two.
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (layer.states[i].name == layer.states[j].name)
                    throw ParseError{"state '" + layer.states[i].name + "' appears twice in layer '" + layer.name +
                                     "'"};
        std::string def = text(l, "default");
        // Without a named default the first state is used, and it exists because an empty list was
        // refused above. An unknown name gives -1 and fails on the next line.
        layer.default_state = def.empty() ? 0 : layer.find_state(def);
        if (layer.default_state < 0) throw ParseError{"default state '" + def + "' does not exist"};
        if (auto ts = l.find("transitions"); ts != l.end()) {
            if (!ts->is_array()) throw ParseError{"\"transitions\" must be an array"};
            for (const json& t : *ts) layer.transitions.push_back(transition(layer, t));
        }
    }

private:
    AnimatorController& c_;

    // Resolves a key to the index of a float parameter. A missing key reads as an empty name,
    // which no parameter can have, so it fails the same way as an unknown name.
    int float_parameter(const json& obj, const char* key, const std::string& state) {
        std::string name = text(obj, key);
        int index = c_.find_parameter(name);
        if (index < 0 || c_.parameters()[index].type != ParameterType::Float)
            throw ParseError{"state '" + state + "': \"" + key + "\" must name a float parameter"};
        return index;
    }

    // Reads one state. The name comes first because the later error messages quote it; an empty
    // clip is accepted here, whereas each blend motion must name one.
    AnimatorState state(const json& s) {
        AnimatorState st;
        st.name = text(s, "name");
        if (st.name.empty()) throw ParseError{"a state needs a \"name\""};
        st.clip = text(s, "clip");
        st.speed = static_cast<float>(json_util::number(s, "speed").value_or(1));
        // Testing for the key first makes the field optional, yet once present it must name a
        // float parameter.
        if (s.contains("speed_parameter")) st.speed_parameter = float_parameter(s, "speed_parameter", st.name);
        // A value that is missing or not a boolean leaves the loop setting as AnimatorState
        // initialises it.
        if (auto loop = s.find("loop"); loop != s.end() && loop->is_boolean()) st.loop = loop->get<bool>();
        // A blend needs both axis parameters and at least one motion. A motion without "x" or "y"
        // sits at 0 on that axis.
        if (auto b = s.find("blend"); b != s.end()) {
            st.blend_x = float_parameter(*b, "x", st.name);
            st.blend_y = float_parameter(*b, "y", st.name);
            auto motions = b->find("motions");
            if (motions == b->end() || !motions->is_array() || motions->empty())
                throw ParseError{"state '" + st.name + "': a blend needs \"motions\""};
            for (const json& m : *motions) {
                BlendMotion motion{text(m, "clip"), static_cast<float>(json_util::number(m, "x").value_or(0)),
                                   static_cast<float>(json_util::number(m, "y").value_or(0))};
                if (motion.clip.empty()) throw ParseError{"state '" + st.name + "': every motion needs a \"clip\""};
                st.blend.push_back(std::move(motion));
            }
        }
        if (auto bs = s.find("behaviours"); bs != s.end()) {
            const ParseError bad{"state '" + st.name + "': \"behaviours\" must be an array of type names"};
            if (!bs->is_array()) throw bad;
            for (const json& b : *bs) {
                if (!b.is_string()) throw bad;
                // The type name is stored as written; whether such a behaviour exists is not
                // checked at this point.
                st.behaviours.push_back(b.get<std::string>());
            }
        }
        return st;
    }

    // Reads one transition, turning state and parameter names into indices. The layer's states
    // must be complete by then, or a transition to a later state would be reported as unknown.
    AnimatorTransition transition(const AnimatorLayer& layer, const json& t) {
        AnimatorTransition tr;
        std::string from = text(t, "from");
        std::string to = text(t, "to");
        // Leaving out "from" means the same as "*". The target has no such wildcard: a missing
        // "to" is an empty name, which matches no state and fails below.
        if (from.empty() || from == "*") tr.from = AnimatorTransition::kAnyState;
        else if ((tr.from = layer.find_state(from)) < 0)
            throw ParseError{"transition from unknown state '" + from + "'"};
        if ((tr.to = layer.find_state(to)) < 0) throw ParseError{"transition to unknown state '" + to + "'"};
        // Stays unset when the field is absent, which the final check tells apart from an exit
        // time of 0.
        if (auto e = json_util::number(t, "exit_time")) tr.exit_time = static_cast<float>(*e);
        // A negative duration becomes 0, while the offset on the next line is kept as given.
        tr.duration = std::max(0.0f, static_cast<float>(json_util::number(t, "duration").value_or(0)));
        tr.offset = static_cast<float>(json_util::number(t, "offset").value_or(0));
        if (auto cs = t.find("conditions"); cs != t.end()) {
            if (!cs->is_array()) throw ParseError{"\"conditions\" must be an array"};
            for (const json& c : *cs) {
                TransitionCondition cond;
                std::string name = text(c, "parameter");
                cond.parameter = c_.find_parameter(name);
                if (cond.parameter < 0) throw ParseError{"condition on unknown parameter '" + name + "'"};
                auto mode = parse_mode(text(c, "mode"));
                // The parameter index was checked just above and the mode is tested before it is
                // read, so the order of these checks matters.
                if (!mode || !mode_fits(*mode, c_.parameters()[cond.parameter].type))
                    throw ParseError{"condition on '" + name + "' has a mode that does not fit its type"};
                cond.mode = *mode;
                cond.threshold = static_cast<float>(json_util::number(c, "value").value_or(0));
                tr.conditions.push_back(cond);
            }
        }
        // With neither conditions nor an exit time, nothing would say when the transition should
        // happen, so it is refused.
        if (tr.conditions.empty() && !tr.exit_time)
            throw ParseError{"transition '" + from + "' -> '" + to + "' needs a condition or an exit time"};
        return tr;
    }
};

}  // namespace

std::optional<AnimatorController> AnimatorController::from_json(std::string_view text_in, std::string_view name,
                                                                std::string* error) {
    json doc = json::parse(text_in, nullptr, false);
    AnimatorController controller{std::string(name)};
    try {
        if (!doc.is_object()) throw ParseError{"not a JSON object"};
        ControllerReader reader(controller);
        // Parameters are read before layers wherever they stand in the document. They may be
        // absent, but then any condition, blend or speed parameter fails its lookup.
        if (auto p = doc.find("parameters"); p != doc.end()) reader.parameters(*p);
        auto layers = doc.find("layers");
        if (layers == doc.end() || !layers->is_array() || layers->empty()) throw ParseError{"needs \"layers\""};
        for (const json& l : *layers) reader.layer(l);
    } catch (const ParseError& e) {
        json_util::report(error, "controller '" + std::string(name) + "': " + e.what);
        // The partly filled controller is a local and is dropped here, so the caller gets a
        // complete controller or nothing.
        return std::nullopt;
    }
    return controller;
}

}  // namespace engine
