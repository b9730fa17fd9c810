#pragma once
// Memory for nodes: per-thread free lists of 16-byte size classes, carved from chunks
// that are never given back. A JSON tree is many small nodes made and freed together;
// the lists make that cheap and keep the general heap free of the churn. A block freed
// on another thread simply joins that thread's list.
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define JSON_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JSON_NODE_POOL 0
#endif
#endif
#ifndef JSON_NODE_POOL
#define JSON_NODE_POOL 1
#endif

namespace KorviPlugin::Data::Json::detail {

inline constexpr std::size_t kPoolGrain = 16;
inline constexpr std::size_t kPoolClasses = 16;  // blocks up to 256 bytes

struct FreeBlock {
    FreeBlock* next;
};

// This thread's free lists, one per size class. Taking and giving back a block is a
// few instructions inline; only an empty list calls out (to carve a new chunk).
struct ThreadLists {
    FreeBlock* heads[kPoolClasses];
};
inline thread_local ThreadLists tls_lists{};

void* allocate_node_slow(std::size_t size);
void free_node_slow(void* block, std::size_t size) noexcept;

// Under the address sanitizer every node gets its own heap block, so that a use after
// free is caught.
inline void* allocate_node(std::size_t size) {
    const std::size_t size_class = (size - 1) / kPoolGrain;
    if (JSON_NODE_POOL && size != 0 && size_class < kPoolClasses) {
        FreeBlock*& head = tls_lists.heads[size_class];
        if (FreeBlock* block = head) {
            head = block->next;
            return block;
        }
    }
    return allocate_node_slow(size);
}

inline void free_node(void* block, std::size_t size) noexcept {
    const std::size_t size_class = (size - 1) / kPoolGrain;
    if (JSON_NODE_POOL && size != 0 && size_class < kPoolClasses) {
        auto* free_block = static_cast<FreeBlock*>(block);
        FreeBlock*& head = tls_lists.heads[size_class];
        free_block->next = head;
        head = free_block;
        return;
    }
    free_node_slow(block, size);
}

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
