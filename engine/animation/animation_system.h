#pragma once
// The World's Animation phase: steps every enabled animator and clip player once
// a frame, in the order they were enabled.
//
// install_animation() sets a World up for animation: the resource types
// (.clip.json, .controller.json, .override.json), the components for templates
// and this system.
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

AnimationSystem& install_animation(World& world);

// Registers Animator and ClipPlayer (and their enumerations) for templates.
void register_animation_types();

}  // namespace engine
