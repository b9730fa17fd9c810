#pragma once
// Temporary render targets, reused across passes and frames: take one for a
// pass, give it back when done. Targets unused for a few frames are dropped.
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class RenderTexturePool {
public:
    // A target of that size (at least 1 x 1); its content is undefined.
    TexturePtr get(int width, int height, bool depth = false);
    // Gives a target from get() back; anything else is ignored.
    void release(const TexturePtr& texture);
    // Ages free targets; those free for more than `keep_frames` frames are dropped.
    void end_frame(int keep_frames = 3);
    std::size_t free_count() const { return free_.size(); }
    std::size_t in_use_count() const { return in_use_.size(); }

private:
    struct Free {
        TexturePtr texture;
        int idle_frames = 0;
    };
    std::vector<Free> free_;
    std::vector<TexturePtr> in_use_;
};

}  // namespace engine
