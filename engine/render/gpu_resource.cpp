#include "engine/render/gpu_resource.h"

namespace engine {
namespace {
std::uint64_t g_next_id = 1;
// Never destroyed: resources held by other statics are destroyed at exit, in no set order.
std::vector<std::uint64_t>& released() {
    static auto* ids = new std::vector<std::uint64_t>();
    return *ids;
}
}  // namespace

GpuResource::GpuResource() : id_(g_next_id++) {}
// A copy is a new resource with its own GPU mirror.
GpuResource::GpuResource(const GpuResource&) : id_(g_next_id++) {}
GpuResource& GpuResource::operator=(const GpuResource&) {
    touch();
    return *this;
}
GpuResource::~GpuResource() { released().push_back(id_); }

std::vector<std::uint64_t> take_released_gpu_resources() {
    std::vector<std::uint64_t> out;
    out.swap(released());
    return out;
}

}  // namespace engine
