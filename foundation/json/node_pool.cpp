/*
 * Refills a thread's empty free list and serves requests the lists do not take. A chunk is cut
 * into blocks of one class; the first is returned, the rest stay with the calling thread. Threads
 * share just the chunk registry, hence its mutex.
 */
#include "foundation/json/node_pool.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace KorviPlugin::Data::Json::detail {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// Chunks stay listed here for the whole run, so no block is ever unreachable.
struct Chunks {
    std::mutex mutex;
    std::vector<void*> list;
};

Chunks& chunks() {
    // Never deleted, so no destructor at exit drops the list.
    static Chunks* all = new Chunks;
    return *all;
}

FreeBlock* refill(std::size_t size_class) {
    const std::size_t block = (size_class + 1) * kPoolGrain;
    void* chunk = std::malloc(kChunkBytes);
    if (!chunk) throw std::bad_alloc();
    {
        Chunks& all = chunks();
        std::lock_guard lock(all.mutex);
        all.list.push_back(chunk);
    }
    auto* bytes = static_cast<char*>(chunk);
    const std::size_t count = kChunkBytes / block;
    FreeBlock* head = nullptr;
    // Linked from the last block down, so addresses are handed out ascending. Class 2: 65536 / 48
    // gives 1365 blocks, 16 bytes unused.
    for (std::size_t i = count; i-- > 0;) {
        auto* free_block = reinterpret_cast<FreeBlock*>(bytes + i * block);
        free_block->next = head;
        head = free_block;
    }
    return head;
}

}  // namespace

void* allocate_node_slow(std::size_t size) {
    const std::size_t size_class = (size - 1) / kPoolGrain;
    // Must mirror the test in free_node, or a block would return to the wrong allocator.
    if (!JSON_NODE_POOL || size == 0 || size_class >= kPoolClasses) return ::operator new(size);
    // The list of this class is empty: carve a new chunk.
    FreeBlock*& head = tls_lists.heads[size_class];
    head = refill(size_class);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void free_node_slow(void* block, std::size_t) noexcept { ::operator delete(block); }

}  // namespace KorviPlugin::Data::Json::detail
