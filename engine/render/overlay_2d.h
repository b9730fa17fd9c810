#pragma once
// A queue of 2-D batches drawn in sort order (stable: equal orders keep their
// submission order). The UI canvas submits here during a frame; the render
// phase flushes it over the cameras' image.
#include <vector>

#include "engine/render/device.h"

namespace engine {

class Overlay2D {
public:
    // Copies the batch's vertices and indices; texture, shader and properties
    // must outlive the next flush().
    void submit(const Batch2D& batch);
    // Draws every queued batch into the device's current target, then empties the queue.
    void flush(RenderDevice& device);
    std::size_t size() const { return items_.size(); }
    void clear();

private:
    struct Item {
        std::size_t first_vertex, vertex_count, first_index, index_count;
        Batch2D batch;  // spans re-pointed into the pools at flush
    };
    std::vector<Vertex2D> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Item> items_;
};

}  // namespace engine
