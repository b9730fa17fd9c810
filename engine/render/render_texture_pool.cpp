/*
 * Keeps temporary targets in two lists: get() moves one from the free list, or makes it, and
 * release() moves it back. Calling end_frame() ages only the free ones, so a target still held is
 * not dropped.
 */
#include "engine/render/render_texture_pool.h"

#include <algorithm>

namespace engine {

TexturePtr RenderTexturePool::get(int width, int height, bool depth) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto it = std::find_if(free_.begin(), free_.end(), [&](const Free& f) {
        return f.texture->width() == width && f.texture->height() == height && f.texture->has_depth() == depth;
    });
    TexturePtr t;
    if (it != free_.end()) {
        t = std::move(it->texture);
        free_.erase(it);
    } else {
        t = Texture::render_target(width, height, depth, "temporary");
    }
    in_use_.push_back(t);
    return t;
}

void RenderTexturePool::release(const TexturePtr& texture) {
    auto it = std::find(in_use_.begin(), in_use_.end(), texture);
    if (it == in_use_.end()) return;
    free_.push_back({std::move(*it), 0});
    in_use_.erase(it);
}

void RenderTexturePool::end_frame(int keep_frames) {
    for (Free& f : free_) ++f.idle_frames;
    // With keep_frames at 3, a target goes at the fourth end_frame() after its release.
    std::erase_if(free_, [&](const Free& f) { return f.idle_frames > keep_frames; });
}

}  // namespace engine
