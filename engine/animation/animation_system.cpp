#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
void remove_from(std::vector<T*>& list, T& item, bool stepping) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    if (stepping) *it = nullptr;  // compacted after the step
    else list.erase(it);
}

}  // namespace

AnimationSystem::AnimationSystem(World& world)
    : world_(world), system_(world.schedule().add(Phase::Animation, "animation", [this](World& w) { step(w); })) {}

AnimationSystem::~AnimationSystem() { world_.schedule().remove(system_); }

AnimationSystem& AnimationSystem::of(World& world) {
    if (auto* system = world.find_service<AnimationSystem>()) return *system;
    return world.emplace_service<AnimationSystem>(world);
}

void AnimationSystem::add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}
void AnimationSystem::remove(Animator& animator) { remove_from(animators_, animator, stepping_); }
void AnimationSystem::add(ClipPlayer& player) {
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}
void AnimationSystem::remove(ClipPlayer& player) { remove_from(players_, player, stepping_); }

void AnimationSystem::step(World& world) {
    const Time& time = world.time();
    stepping_ = true;
    // Items enabled during the step are appended and run this frame as well.
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (animators_[i]) animators_[i]->step(time.delta_time(), time.unscaled_delta_time());
    for (std::size_t i = 0; i < players_.size(); ++i)
        if (players_[i]) players_[i]->step(time.delta_time());
    stepping_ = false;
    std::erase(animators_, nullptr);
    std::erase(players_, nullptr);
}

}  // namespace engine
