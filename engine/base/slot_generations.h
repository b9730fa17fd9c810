#pragma once
// Generational ids for a table whose rows are kept beside it (row index = slot):
// a freed slot is reused, and its generation moves on so that old ids stop matching.
#include <cstdint>
#include <vector>

namespace engine {

class SlotGenerations {
public:
    struct Slot {
        std::uint32_t index;
        std::uint32_t generation;
    };

    // A slot for a new row: the last freed one, else one past the end (the
    // caller then appends a row for it).
    Slot take() {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(generations_.size());
            generations_.push_back(0);
        }
        return {index, ++generations_[index]};
    }
    // Frees a taken slot; ids of its current generation no longer match.
    void release(std::uint32_t index) {
        ++generations_[index];
        free_.push_back(index);
    }
    bool matches(std::uint32_t index, std::uint32_t generation) const {
        return index < generations_.size() && generations_[index] == generation;
    }

private:
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
