#pragma once
// The World's Animation phase: steps every enabled animator and clip player once
// a frame, in the order they were enabled.
//
// install_animation() sets a World up for animation: the resource types
// (.clip.json, .controller.json, .override.json) and this system. The executable
// calls it once after making the World, before loading scenes.
#include <vector>

#include "engine/scene/schedule.h"

namespace engine {

class Animator;
class ClipPlayer;
class World;

class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The World's system; installed on first use.
    static AnimationSystem& of(World& world);

    void add(Animator& animator);
    void remove(Animator& animator);
    void add(ClipPlayer& player);
    void remove(ClipPlayer& player);

private:
    void step(World& world);

    World& world_;
    SystemId system_;
    std::vector<Animator*> animators_;  // null entries were removed during a step
    std::vector<ClipPlayer*> players_;
    bool stepping_ = false;
};

// Also registers the components in the global type registry.
AnimationSystem& install_animation(World& world);

}  // namespace engine
