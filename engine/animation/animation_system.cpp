/*
 * Steps the animators and clip players of a world and sets up the resource types they load from.
 * Enabled items register through add and leave through remove; the scheduled callback then walks
 * the animators first and the players second. Both lists may change while they are walked, so
 * stepping_ switches removal from erasing to blanking a slot. install_animation registers the
 * component types and loaders before it creates the service, and `of` falls back to it when the
 * world has none.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/animation/animation_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
void remove_from(std::vector<T*>& list, T& item, bool stepping) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    // Erasing here would shift later items down: if the item at index 0 removed itself, the next
    // one would move to 0 while the loop went on to 1, and would miss the frame.
    if (stepping) *it = nullptr;  // compacted after the step
    else list.erase(it);
}

}  // namespace

AnimationSystem::AnimationSystem(World& world)
    : world_(world), system_(world.schedule().add(Phase::Animation, "animation", [this](World& w) { step(w); })) {}

// The scheduled callback captures `this`, so it has to be removed before the object goes away.
AnimationSystem::~AnimationSystem() { world_.schedule().remove(system_); }

AnimationSystem& AnimationSystem::of(World& world) {
    if (auto* system = world.find_service<AnimationSystem>()) return *system;
    return install_animation(world);
}

namespace {

// Runs a parser that reports through an error text, turning a failure into the
// resource layer's load error.
template <class T, class Parse>
std::shared_ptr<Resource> parsed(const ResourceSource& source, Parse parse) {
    // Passing the address of this string makes the parser hand its message back, and the text
    // travels on in the LoadError.
    std::string error;
    std::optional<T> value = parse(&error);
    if (!value) throw LoadError(source.display_file, "", "", error);
    return std::make_shared<T>(std::move(*value));
}

}  // namespace

AnimationSystem& install_animation(World& world) {
    register_animation_types(TypeRegistry::global());
    Resources& resources = world.resources();
    resources.add_type("animation clip", ".clip.json", [](const ResourceSource& s) {
        return parsed<AnimationClip>(s, [&](std::string* e) {
            // A clip is named by the last part of its resource name, while the two controller
            // loaders below pass the whole name.
            return AnimationClip::from_json(s.bytes, std::filesystem::path(s.name).filename().string(), e);
        });
    });
    resources.add_type("animator controller", ".controller.json", [](const ResourceSource& s) {
        return parsed<AnimatorController>(
            s, [&](std::string* e) { return AnimatorController::from_json(s.bytes, s.name, e); });
    });
    resources.add_type("override controller", ".override.json", [](const ResourceSource& s) {
        return parsed<OverrideController>(s, [&](std::string* e) {
            // The base controller and the clips are loaded through the same resources while the
            // override itself is still loading.
            return OverrideController::from_json(
                s.bytes, s.name,
                [&](std::string_view n) -> std::shared_ptr<const AnimatorController> {
                    return s.resources.load<AnimatorController>(n);
                },
                [&](std::string_view n) -> std::shared_ptr<const AnimationClip> {
                    return s.resources.load<AnimationClip>(n);
                },
                e);
        });
    });
    return world.emplace_service<AnimationSystem>(world);
}

void AnimationSystem::add(Animator& animator) {
    // The search makes a repeated add harmless, so an item is not stepped twice a frame through a
    // second entry.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}
void AnimationSystem::remove(Animator& animator) { remove_from(animators_, animator, stepping_); }
void AnimationSystem::add(ClipPlayer& player) {
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}
void AnimationSystem::remove(ClipPlayer& player) { remove_from(players_, player, stepping_); }

void AnimationSystem::step(World& world) {
    const Time& time = world.time();
    // Covers both loops, since an animator's step may also remove a clip player. The loops use
    // indices and read the size again each time because an append can reallocate the vector.
    stepping_ = true;
    // Items enabled during the step are appended and run this frame as well.
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (animators_[i]) animators_[i]->step(time.delta_time(), time.unscaled_delta_time());
    for (std::size_t i = 0; i < players_.size(); ++i)
        if (players_[i]) players_[i]->step(time.delta_time());
    stepping_ = false;
    // The blanked slots can be dropped now that no loop depends on the positions.
    std::erase(animators_, nullptr);
    std::erase(players_, nullptr);
}

}  // namespace engine
