/*
 * Hands out table slots whose generation changes on both acquire and release, so a handle to an
 * earlier occupant no longer matches.
 */
#include "engine/scene/handle.h"

namespace engine {
namespace detail {

constinit HandleTable handle_table;

std::uint32_t HandleTable::acquire(Trackable* target, std::uint32_t& generation) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({nullptr, 0});
    }
    Slot& s = slots_[slot];
    if (++s.generation == 0) s.generation = 1;
    s.target = target;
    generation = s.generation;
    return slot;
}

void HandleTable::release(std::uint32_t slot) {
    Slot& s = slots_[slot];
    s.target = nullptr;
    // Zero is skipped on wrap-around because it marks a handle that was never set.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(slot);
}

}  // namespace detail

void Trackable::take_identity(Trackable& other) {
    // After the swap each object still owns exactly one slot, which its destructor releases.
    std::swap(slot_, other.slot_);
    std::swap(generation_, other.generation_);
    detail::handle_table.rebind(slot_, this);
    detail::handle_table.rebind(other.slot_, &other);
}

}  // namespace engine
