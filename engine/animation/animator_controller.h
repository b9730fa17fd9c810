#pragma once
// Animator controllers as data: parameters, layers of states, transitions and
// the behaviour types attached to states. Loaded from JSON:
//   {"parameters": [{"name": "run", "type": "bool"}, {"name": "moveSpeed", "type": "float", "default": 1}],
//    "layers": [{"name": "Base", "weight": 1, "default": "idle",
//      "states": [{"name": "idle", "clip": "stand0"},
//                 {"name": "run", "clip": "run0", "speed_parameter": "moveSpeed", "behaviours": ["RunState"]},
//                 {"name": "strafe", "blend": {"x": "angle", "y": "direction",
//                    "motions": [{"clip": "walk0", "x": 0, "y": 1}, {"clip": "back0", "x": 0, "y": -1}]}}],
//      "transitions": [{"from": "idle", "to": "run", "conditions": [{"parameter": "run", "mode": "if"}],
//                       "duration": 0.1},
//                      {"from": "*", "to": "death", "conditions": [{"parameter": "dead", "mode": "if"}]},
//                      {"from": "attack", "to": "idle", "exit_time": 0.9, "duration": 0.1}]}]}
// "from": "*" is a transition from any state. Override controllers map the clip
// names a base controller uses (its placeholders) to other clips.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/resources.h"

namespace engine {

class AnimationClip;

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float default_float = 0;
    int default_int = 0;
    bool default_bool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = -1;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;  // compared with float and int parameters
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index in the layer, or kAnyState
    int to = 0;
    std::vector<TransitionCondition> conditions;  // all must hold
    std::optional<float> exit_time;               // normalised time of the source state
    float duration = 0;                           // seconds of cross-fade
    float offset = 0;                             // normalised start time of the destination
};

// One motion of a 2-D blend: a clip placed at a point of the parameter plane.
struct BlendMotion {
    std::string clip;
    float x = 0;
    float y = 0;
};

struct AnimatorState {
    std::string name;
    std::string clip;                // clip (or override placeholder) name; "" with a blend or for an empty state
    std::vector<BlendMotion> blend;  // a 2-D blend when not empty
    int blend_x = -1;                // float parameters that place the blend point
    int blend_y = -1;
    float speed = 1;
    int speed_parameter = -1;             // float parameter multiplying `speed`, or -1
    std::optional<bool> loop;             // overrides the clip's own loop flag
    std::vector<std::string> behaviours;  // behaviour type names
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;  // default weight (0..1)
    int default_state = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // any-state ones are tried first, then in file order

    int find_state(std::string_view state) const;
};

// As a named resource: "<name>.controller.json" under the resources root.
class AnimatorController : public Resource {
public:
    // Parses and checks a controller document; returns nothing when it is
    // malformed (unknown states or parameters, wrong kinds), with the problem in
    // `error` when given, else logged ("[Animation] ...").
    static std::optional<AnimatorController> from_json(std::string_view text, std::string_view name,
                                                       std::string* error = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    int find_parameter(std::string_view name) const;

    // Building controllers in code (tests, tools). Indices follow the order of adding.
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}
    int add_parameter(AnimatorParameter parameter);
    AnimatorLayer& add_layer(std::string name, float weight = 1);

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::unordered_map<std::string, int> parameter_index_;
};

// A controller seen through a table of replaced clips: a state whose clip name
// is a key of the table plays the mapped clip instead. An override controller is
// built over a plain controller, never over another override.
// As a named resource: "<name>.override.json".
class OverrideController : public Resource {
public:
    explicit OverrideController(std::shared_ptr<const AnimatorController> base) : base_(std::move(base)) {}

    // Parses {"controller": "Hero/base", "clips": {"death": "Hero/hero01_death", ...}},
    // finding the named controller and clips through the lookups. Returns nothing
    // when the document is malformed or its base is missing (reported like
    // AnimatorController::from_json); a missing clip is logged and leaves its
    // placeholder as it is.
    static std::optional<OverrideController> from_json(
        std::string_view text, std::string_view name,
        const std::function<std::shared_ptr<const AnimatorController>(std::string_view)>& find_controller,
        const std::function<std::shared_ptr<const AnimationClip>(std::string_view)>& find_clip,
        std::string* error = nullptr);

    const std::shared_ptr<const AnimatorController>& base() const { return base_; }

    // Replaces the placeholder clip `name`; an empty clip removes the override so
    // that the placeholder's own clip plays again.
    void set(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    // The replacement for `name`, or null when it is not overridden.
    std::shared_ptr<const AnimationClip> get(std::string_view name) const;
    const std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& overrides() const {
        return overrides_;
    }

private:
    std::shared_ptr<const AnimatorController> base_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> overrides_;
};

}  // namespace engine
