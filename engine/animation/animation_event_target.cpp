/*
 * Keeps a list of handlers by function name and delivers clip events to them. send_animation_event
 * offers an event to each target on an object, and each target runs its one handler for that name,
 * if it has one.
 */
#include "engine/animation/animation_event_target.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace engine {

bool AnimationEventTarget::receive_animation_event(const AnimationEvent& event) const {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [&](const auto& h) { return h.first == event.function; });
    if (it == handlers_.end()) return false;
    auto handler = it->second;  // a copy: the handler may register or remove handlers
    handler(event);
    return true;
}

void AnimationEventTarget::on_animation_event(std::string function,
                                              std::function<void(const AnimationEvent&)> handler) {
    // Dropping the old entry first keeps one handler per name, so the lookup can stop at its first
    // match. It must also come before `function` is moved from.
    remove_animation_event(function);
    handlers_.emplace_back(std::move(function), std::move(handler));
}

void AnimationEventTarget::on_animation_event(std::string function, std::function<void()> handler) {
    on_animation_event(std::move(function), [h = std::move(handler)](const AnimationEvent&) { h(); });
}

void AnimationEventTarget::remove_animation_event(std::string_view function) {
    std::erase_if(handlers_, [&](const auto& h) { return h.first == function; });
}

void send_animation_event(const Object& object, const AnimationEvent& event, std::unordered_set<std::string>& warned) {
    bool received = false;
    for (AnimationEventTarget* target : object.get_components<AnimationEventTarget>())
        received |= target->receive_animation_event(event);
    // insert reports true just the first time a name enters the set, so later unreceived events of
    // that name stay quiet for as long as the caller keeps the set.
    if (!received && warned.insert(event.function).second)
        log::warning("[Animation] event '" + event.function + "' on '" + object.name() + "' has no receiver");
}

}  // namespace engine
