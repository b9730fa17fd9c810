#pragma once
// The animator component: a state machine (parameters, states, cross-fades,
// behaviours, clip events) run in the frame's Animation phase, with the pose of
// its clips' transform tracks written onto the object's children. Clip events
// go to the AnimationEventTarget components of the same object.
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/animation/animator_state_machine.h"
#include "engine/animation/pose_binding.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class Animator : public Component, public AnimatorStateMachine {
public:
    enum class UpdateMode { ScaledTime, UnscaledTime };

    Animator();

    // Template fields: controller (a controller resource), override_controller (an
    // override controller resource, which brings its own base), speed,
    // update_mode ("ScaledTime" or "UnscaledTime"), apply_pose, keep_state_on_disable.
    static void describe(TypeBuilder<Animator>& t);

    // Time the animator follows: scaled game time (default) or real time.
    void set_update_mode(UpdateMode mode) { update_mode_ = mode; }
    UpdateMode update_mode() const { return update_mode_; }
    // Whether the animator keeps its states and parameters while disabled (default
    // off: re-enabled, it starts again from the default states; behaviours are not
    // told about the states they were in).
    void set_keep_state_on_disable(bool keep) { keep_state_on_disable_ = keep; }
    bool keep_state_on_disable() const { return keep_state_on_disable_; }
    // Whether clip tracks move the children (default on).
    void set_apply_pose(bool apply) { apply_pose_ = apply; }
    bool apply_pose() const { return apply_pose_; }

    // One step of the Animation phase; called by the engine for every active and
    // enabled animator, after routines and before navigation.
    void step(float scaled_dt, float unscaled_dt);

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

private:
    UpdateMode update_mode_ = UpdateMode::ScaledTime;
    bool apply_pose_ = true;
    bool keep_state_on_disable_ = false;
    PoseBinding binding_;
    Pose pose_;
    std::unordered_set<std::string> unreceived_;
};

}  // namespace engine
