#pragma once
// Writes a sampled pose onto the transforms of an object's children, finding
// each child path once.
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/scene/handle.h"

namespace engine {

class Transform;

class PoseBinding {
public:
    // Sets the local position, rotation (Euler degrees) and scale that `pose`
    // holds on the children of `root` named by their paths ("" is `root`).
    // Paths that name no child are skipped.
    void apply(Transform& root, const Pose& pose);
    // Forgets the found children (after the hierarchy changed).
    void reset() { children_.clear(); }

private:
    Transform* child(Transform& root, const std::string& path);

    // A handful of animated children per object: searched in order.
    std::vector<std::pair<std::string, Handle<Transform>>> children_;
};

}  // namespace engine
