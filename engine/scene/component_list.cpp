/*
 * Keeps components sorted by object sequence, then component sequence, and lets members come and
 * go while a walk is running. Removal only nulls an entry and counts a hole, so positions stay put
 * until compact closes the gaps. Insertion does shift entries, so add moves the walk's cursor
 * along with them.
 */
#include "engine/scene/component_list.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <cassert>

namespace engine {

// Returns the first entry not less than the key, which may be a hole, another member or the end,
// so callers must check what they find.
std::size_t ComponentList::position_of(std::uint64_t object, std::uint64_t order) const {
    const auto it = std::lower_bound(
        entries_.begin(), entries_.end(), Entry{object, order, nullptr},
        [](const Entry& a, const Entry& b) { return a.object != b.object ? a.object < b.object : a.order < b.order; });
    return static_cast<std::size_t>(it - entries_.begin());
}

bool ComponentList::add(Component& c) {
    const std::uint64_t object = c.object().sequence_;
    const std::uint64_t order = c.sequence_;
    // Most additions are the newest components: they go last.
    std::size_t at = entries_.size();
    if (!entries_.empty() &&
        (entries_.back().object > object || (entries_.back().object == object && entries_.back().order >= order))) {
        at = position_of(object, order);
    }
    if (at < entries_.size() && entries_[at].object == object && entries_[at].order == order) {
        if (entries_[at].component) return false;
        // A hole keeps its sort key, so a component that returns before compaction gets its old
        // place without shifting anything. If that place is the one being visited, the current
        // walk does not call it again.
        entries_[at].component = &c;  // refill its own hole
        --holes_;
        return true;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{object, order, &c});
    // Inserted at or before the member being visited: that member moved up one.
    if (cursor_ != kNoWalk && at <= cursor_) ++cursor_;
    return true;
}

bool ComponentList::remove(Component& c) {
    const std::size_t at = position_of(c.object().sequence_, c.sequence_);
    if (at == entries_.size() || entries_[at].component != &c) return false;
    entries_[at].component = nullptr;
    ++holes_;
    return true;
}

bool ComponentList::contains(const Component& c) const {
    const std::size_t at = position_of(c.object().sequence_, c.sequence_);
    return at < entries_.size() && entries_[at].component == &c;
}

void ComponentList::remove_current() {
    assert(cursor_ < entries_.size() && entries_[cursor_].component);
    entries_[cursor_].component = nullptr;
    ++holes_;
}

void ComponentList::compact() {
    // Erasing shifts entries and would upset a running cursor, so walk calls this only after
    // resetting it.
    std::erase_if(entries_, [](const Entry& e) { return !e.component; });
    holes_ = 0;
}

}  // namespace engine
