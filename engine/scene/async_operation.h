#pragma once
// Work that completes over later frames (resource and scene loads). Routines
// can co_await a std::shared_ptr to one.
#include <memory>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool is_done() const = 0;
    // 0..1; a scene load held before activation stays at 0.9.
    virtual float progress() const = 0;
};

}  // namespace engine
