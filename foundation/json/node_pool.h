#pragma once
// Memory for nodes: per-thread free lists of 16-byte size classes, carved from chunks
// that are never given back. A JSON tree is many small nodes made and freed together;
// the lists make that cheap and keep the general heap free of the churn. A block freed
// on another thread simply joins that thread's list.
#include <cstddef>
#include <new>

namespace KorviPlugin::Data::Json::detail {

void* allocate_node(std::size_t size);
void free_node(void* block, std::size_t size) noexcept;

// A standard allocator over the same lists, for the small arrays inside nodes (child
// and name lists); larger arrays go to the general heap.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocate_node(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { free_node(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace KorviPlugin::Data::Json::detail
