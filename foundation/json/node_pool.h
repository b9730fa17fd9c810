#pragma once
// Memory for nodes: per-thread free lists of 16-byte size classes, carved from chunks
// that are never given back. A JSON tree is many small nodes made and freed together;
// the lists make that cheap and keep the general heap free of the churn. A block freed
// on another thread simply joins that thread's list.
#include <cstddef>

namespace KorviPlugin::Data::Json::detail {

void* allocate_node(std::size_t size);
void free_node(void* block, std::size_t size) noexcept;

}  // namespace KorviPlugin::Data::Json::detail
