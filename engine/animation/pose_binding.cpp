/*
 * Writes each pose value to the child its path names, trying a list of remembered handles before
 * searching the hierarchy.
 */
#include "engine/animation/pose_binding.h"

#include "engine/scene/transform.h"

namespace engine {

Transform* PoseBinding::child(Transform& root, const std::string& path) {
    if (path.empty()) return &root;
    auto it = children_.begin();
    while (it != children_.end() && it->first != path) ++it;
    if (it != children_.end())
        if (Transform* t = it->second.get()) return t;
    // Reached for a new path or when the remembered handle yields null; the old entry is then
    // refilled, so a path has one entry at most. Misses are not stored, so a child added later is
    // still found.
    Transform* found = root.find(path);
    if (!found) return nullptr;
    if (it != children_.end()) it->second = Handle<Transform>(found);
    else children_.emplace_back(path, Handle<Transform>(found));
    return found;
}

void PoseBinding::apply(Transform& root, const Pose& pose) {
    for (const auto& [key, v] : pose.values()) {
        Transform* t = child(root, key.first);
        if (!t) continue;
        Vector3 value{v[0], v[1], v[2]};
        switch (key.second) {
            case TrackProperty::Position: t->set_local_position(value); break;
            case TrackProperty::Rotation: t->set_local_euler_angles(value); break;
            case TrackProperty::Scale: t->set_local_scale(value); break;
        }
    }
}

}  // namespace engine
