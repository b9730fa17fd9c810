/*
 * Maps type names to factories; create() calls the factory each time and hands the result to the
 * caller.
 */
#include "engine/animation/state_behaviour.h"

namespace engine {

BehaviourRegistry& BehaviourRegistry::global() {
    // Built on first use, so registrations during static initialisation find it ready.
    static BehaviourRegistry registry;
    return registry;
}

void BehaviourRegistry::add(std::string type, Factory factory) { factories_[std::move(type)] = std::move(factory); }

void BehaviourRegistry::remove(std::string_view type) { factories_.erase(std::string(type)); }

std::unique_ptr<StateBehaviour> BehaviourRegistry::create(std::string_view type) const {
    auto it = factories_.find(std::string(type));
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine
