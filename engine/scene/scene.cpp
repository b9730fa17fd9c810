/*
 * Collects a scene's root objects by scanning the world's whole object list, so each call costs a
 * full pass.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace engine {

std::vector<Object*> Scene::root_objects() const {
    std::vector<Object*> out;
    for (std::size_t i = 0; i < world_->object_count(); ++i) {
        Object& o = world_->object_at(i);
        if (&o.scene() == this && !o.parent()) out.push_back(&o);
    }
    return out;
}

}  // namespace engine
