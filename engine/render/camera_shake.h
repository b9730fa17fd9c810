#pragma once
// Camera shake: a component beside a Camera that jolts the view (not the
// transform, so follow code keeps working on the true pose). Each shake is a
// run of `count` back-and-forth kicks in random directions; kick k has the
// amplitude distance x (1 - decay)^k and lasts 1 / speed seconds.
#include <functional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/system/random.h"

namespace engine {

struct ShakeParams {
    int count = 2;                             // kicks
    Vector3 position_amount = Vector3::one();  // per-axis weights of the position kick (camera axes)
    Vector3 rotation_amount = Vector3::one();  // per-axis weights of the rotation kick (degrees per unit)
    float distance = 0.1f;                     // amplitude of the first kick, world units
    float speed = 50;                          // kicks per second
    float decay = 0.2f;                        // fraction of amplitude lost per kick, 0..1
    float screen_factor = 0;                   // scales the whole shake (0 counts as 1)
    bool follow_time_scale = true;             // scaled time (slow motion slows it) or real time
};

class CameraShaker : public Component {
public:
    void shake(const ShakeParams& params, std::function<void()> on_done = {});
    // Starts a shake on every active shaker; returns how many shook.
    static int shake_all(World& world, const ShakeParams& params, std::function<void()> on_done = {});

    bool shaking() const { return !shakes_.empty(); }
    // The current offset in the camera's own axes, and the extra rotation.
    Vector3 position_offset() const { return position_offset_; }
    Quaternion rotation_offset() const { return rotation_offset_; }

protected:
    void on_late_update() override;
    void on_disable() override;

private:
    struct Shake {
        ShakeParams params;
        std::function<void()> on_done;
        float elapsed = 0;
        int kick = -1;
        Vector3 direction, turn;
    };
    std::vector<Shake> shakes_;
    Vector3 position_offset_;
    Quaternion rotation_offset_;
    Random random_{17};
};

}  // namespace engine
