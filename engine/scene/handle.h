#pragma once
// Weak handles to scene objects and components. Every Trackable owns a slot in
// one process-wide table; a handle stores (slot, generation) and reads as null
// once its target is gone, even when the slot has been reused since.
// The table is used from the main thread only.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Trackable;

namespace detail {

class HandleTable {
public:
    struct Slot {
        Trackable* target = nullptr;
        std::uint32_t generation = 0;
    };

    // Returns the slot; `generation` receives its current generation (never 0).
    std::uint32_t acquire(Trackable* target, std::uint32_t& generation);
    // Frees the slot: handles to it read as null from now on.
    void release(std::uint32_t slot);
    // Points a slot at another target, keeping its generation (used when a
    // component takes over another one's identity).
    void rebind(std::uint32_t slot, Trackable* target) { slots_[slot].target = target; }

    Trackable* resolve(std::uint32_t slot, std::uint32_t generation) const {
        if (slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.target : nullptr;
    }
    std::size_t live_count() const { return slots_.size() - free_.size(); }

private:
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

extern HandleTable handle_table;

}  // namespace detail

// Base of everything a Handle can point at (objects and components).
class Trackable {
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    std::uint32_t handle_slot() const { return slot_; }
    std::uint32_t handle_generation() const { return generation_; }

protected:
    Trackable() { slot_ = detail::handle_table.acquire(this, generation_); }
    ~Trackable() { detail::handle_table.release(slot_); }
    // Takes over `other`'s slot so that handles to it now reach this; `other`
    // gets a fresh slot.
    void take_identity(Trackable& other);

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            slot_ = target->handle_slot();
            generation_ = target->handle_generation();
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
        : slot_(other.slot()), generation_(other.generation()) {}

    // The target, or null once it has been destroyed.
    T* get() const {
        Trackable* t = detail::handle_table.resolve(slot_, generation_);
        return t ? static_cast<T*>(t) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True for a handle that was never set (as opposed to one whose target died).
    bool empty() const { return generation_ == 0; }
    void reset() { slot_ = generation_ = 0; }

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// Handle to the same target viewed as U, empty when the target is not a U.
template <class U, class T>
Handle<U> handle_cast(const Handle<T>& h) {
    return Handle<U>(dynamic_cast<U*>(h.get()));
}

}  // namespace engine
