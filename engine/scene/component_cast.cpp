/*
 * Answers whether a component is of a target type from a direct-mapped cache per thread, running
 * the caller's test only on a miss.
 */
#include "engine/scene/component_cast.h"

#include <cstdint>

namespace engine::detail {
namespace {

struct KindEntry {
    const std::type_info* dynamic_type = nullptr;
    const std::type_info* target = nullptr;
    bool result = false;
};

constexpr std::size_t kCacheSize = 1024;  // power of two
thread_local KindEntry kind_cache[kCacheSize];

}  // namespace

bool is_kind_cached(const Component* c, const std::type_info& dynamic_type, const std::type_info& target,
                    KindTest test) {
    const auto a = reinterpret_cast<std::uintptr_t>(&dynamic_type);
    const auto b = reinterpret_cast<std::uintptr_t>(&target);
    // Pairs that share an index overwrite each other. Both addresses are compared below, so a
    // collision costs a repeated test, never a wrong answer.
    KindEntry& e = kind_cache[((a >> 4) ^ (b >> 3) ^ (a >> 13)) & (kCacheSize - 1)];
    if (e.dynamic_type == &dynamic_type && e.target == &target) return e.result;
    e = {&dynamic_type, &target, test(c)};
    return e.result;
}

}  // namespace engine::detail
