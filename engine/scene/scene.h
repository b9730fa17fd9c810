#pragma once
// A scene: the set of root objects loaded together (and their children).
// The World has one active scene at a time plus the set of objects kept
// across loads. Objects created at run time join the active scene.
#include <string>
#include <vector>

namespace engine {

class Object;
class World;

class Scene {
public:
    Scene(World& world, std::string name, bool keeps_across_loads = false)
        : world_(&world), name_(std::move(name)), persistent_(keeps_across_loads) {}

    const std::string& name() const { return name_; }
    // Root objects of this scene in creation order.
    std::vector<Object*> root_objects() const;
    // True for the set of objects kept across scene loads.
    bool keeps_across_loads() const { return persistent_; }
    World& world() const { return *world_; }
    // Sequence number of the load that made this scene (0 for the initial empty scene).
    int load_index() const { return load_index_; }

private:
    friend class Scenes;
    World* world_;
    std::string name_;
    bool persistent_;
    int load_index_ = 0;
};

}  // namespace engine
