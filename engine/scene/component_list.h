#pragma once
// Components in frame order: objects in creation order, each object's components in
// add order. The World keeps one list per update hook (the components that override
// it and may run it now) and one per component kind that systems look up every frame,
// so that a frame visits what has work instead of every object.
//
// Members are added and removed at once, also during a walk: a member added after the
// one being visited (in frame order) is visited in the same walk, one added before it
// waits for the next; a removed one is skipped. Removal leaves a hole that the end of
// the next walk (or a collect) closes, so a walk never shifts under its own cursor
// except for insertions, which it accounts for.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentList {
public:
    // False when the component is already a member.
    bool add(Component& component);
    // False when it is no member.
    bool remove(Component& component);
    bool contains(const Component& component) const;
    std::size_t size() const { return entries_.size() - holes_; }
    bool empty() const { return size() == 0; }

    // Calls fn(Component&) on each member in order (see the rules above).
    template <class F>
    void walk(F&& fn) {
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
            if (Component* c = entries_[cursor_].component) fn(*c);
        }
        cursor_ = kNoWalk;
        if (holes_ > 0) compact();
    }
    // The members in order, as T (every member must be one).
    template <class T>
    void collect(std::vector<T*>& out) const {
        out.reserve(out.size() + size());
        for (const Entry& e : entries_)
            if (e.component) out.push_back(static_cast<T*>(e.component));
    }
    // The member being visited by a walk, or null.
    Component* current() const { return cursor_ < entries_.size() ? entries_[cursor_].component : nullptr; }
    // Removes the member being visited (it stays visited).
    void remove_current();

private:
    static constexpr std::size_t kNoWalk = static_cast<std::size_t>(-1);
    struct Entry {
        std::uint64_t object;  // creation sequence of the object
        std::uint64_t order;   // creation sequence of the component
        Component* component;  // null: a hole
    };
    std::size_t position_of(std::uint64_t object, std::uint64_t order) const;
    void compact();

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    std::size_t cursor_ = kNoWalk;
};

}  // namespace engine
