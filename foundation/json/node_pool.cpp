#include "foundation/json/node_pool.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace KorviPlugin::Data::Json::detail {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 16;  // blocks up to 256 bytes
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct ThreadLists {
    FreeBlock* heads[kClasses];
};

// Chunks stay listed here for the whole run, so no block is ever unreachable.
struct Chunks {
    std::mutex mutex;
    std::vector<void*> list;
};

Chunks& chunks() {
    static Chunks* all = new Chunks;
    return *all;
}

thread_local ThreadLists tls_lists{};

FreeBlock* refill(std::size_t size_class) {
    const std::size_t block = (size_class + 1) * kGrain;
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
    for (std::size_t i = count; i-- > 0;) {
        auto* free_block = reinterpret_cast<FreeBlock*>(bytes + i * block);
        free_block->next = head;
        head = free_block;
    }
    return head;
}

}  // namespace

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

void* allocate_node(std::size_t size) {
    // Under the address sanitizer every node gets its own heap block, so that a use
    // after free is caught.
    if (!JSON_NODE_POOL || size == 0) return ::operator new(size);
    const std::size_t size_class = (size - 1) / kGrain;
    if (size_class >= kClasses) return ::operator new(size);
    FreeBlock*& head = tls_lists.heads[size_class];
    if (!head) head = refill(size_class);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void free_node(void* block, std::size_t size) noexcept {
    if (!JSON_NODE_POOL || size == 0) return ::operator delete(block);
    const std::size_t size_class = (size - 1) / kGrain;
    if (size_class >= kClasses) return ::operator delete(block);
    auto* free_block = static_cast<FreeBlock*>(block);
    FreeBlock*& head = tls_lists.heads[size_class];
    free_block->next = head;
    head = free_block;
}

}  // namespace KorviPlugin::Data::Json::detail
