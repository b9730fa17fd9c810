#pragma once
// Identity of CPU-side resources (meshes, textures) that devices mirror on the GPU.
// Each resource gets an id that is never reused and a version that grows with
// every change; a device re-uploads when the version differs from its copy and
// frees its copy once the resource is gone (see take_released()).
#include <cstdint>
#include <vector>

namespace engine {

class GpuResource {
public:
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }

protected:
    GpuResource();
    GpuResource(const GpuResource& other);
    GpuResource& operator=(const GpuResource& other);
    ~GpuResource();
    void touch() { ++version_; }

private:
    std::uint64_t id_;
    std::uint32_t version_ = 1;
};

// Ids of resources destroyed since the last call (main thread). Every device
// drains it at the start of a frame; a device that missed an id keeps its copy
// until it is destroyed itself, which is harmless.
std::vector<std::uint64_t> take_released_gpu_resources();

}  // namespace engine
