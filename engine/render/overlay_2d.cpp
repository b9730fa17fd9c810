/*
 * Batches are gathered into shared pools by submit() and drawn by flush(), which sorts them,
 * points each at its slice of the pools and empties the queue.
 */
#include "engine/render/overlay_2d.h"

#include <algorithm>

namespace engine {

void Overlay2D::submit(const Batch2D& batch) {
    if (batch.vertices.empty() || batch.indices.empty()) return;
    Item item{vertices_.size(), batch.vertices.size(), indices_.size(), batch.indices.size(), batch};
    // The caller's spans are dropped and offsets kept instead, because the pools may reallocate as
    // later batches arrive; flush() makes the spans once the pools have stopped growing.
    item.batch.vertices = {};
    item.batch.indices = {};
    vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
    indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    items_.push_back(item);
}

void Overlay2D::flush(RenderDevice& device) {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.batch.sort_order < b.batch.sort_order; });
    for (Item& item : items_) {
        item.batch.vertices = std::span(vertices_).subspan(item.first_vertex, item.vertex_count);
        item.batch.indices = std::span(indices_).subspan(item.first_index, item.index_count);
        device.draw_2d(item.batch);
    }
    clear();
}

void Overlay2D::clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
