/*
 * Binds the template fields of the three navigation components to their code and registers the
 * components by name. Most fields go through a setter, so a value from a template has the same
 * effects as a call; the vertices and triangles of a source are bound to the members themselves.
 */
#include "engine/navigation/navigation_types.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/scene/type_registry.h"

namespace engine {

void NavMeshAgent::describe(TypeBuilder<NavMeshAgent>& t) {
    t.property("speed", &NavMeshAgent::set_speed)
        .property("angular_speed", &NavMeshAgent::set_angular_speed)
        .property("acceleration", &NavMeshAgent::set_acceleration)
        .property("stopping_distance", &NavMeshAgent::set_stopping_distance)
        .property("auto_braking", &NavMeshAgent::set_auto_braking)
        .property("radius", &NavMeshAgent::set_radius)
        .property("height", &NavMeshAgent::set_height)
        .property("avoidance_priority", &NavMeshAgent::set_avoidance_priority)
        .property("area_mask", &NavMeshAgent::set_area_mask)
        .property("stopped", &NavMeshAgent::set_stopped);
}

void NavMeshSource::describe(TypeBuilder<NavMeshSource>& t) {
    // set_box_size goes through set_box, so giving "box_size" makes the source a box, while
    // "box_center" alone does not. The triangle fields leave `box_` as it is.
    t.property("box_size", &NavMeshSource::set_box_size)
        .property("box_center", &NavMeshSource::set_box_center)
        .field("vertices", &NavMeshSource::vertices_)
        .field("triangles", &NavMeshSource::indices_);
}

void NavMeshVolume::describe(TypeBuilder<NavMeshVolume>& t) {
    t.property("size", &NavMeshVolume::set_size)
        .property("center", &NavMeshVolume::set_center)
        .property("area", &NavMeshVolume::set_area);
}

void register_navigation_types(TypeRegistry& registry) {
    registry.add_component<NavMeshAgent>("NavMeshAgent");
    registry.add_component<NavMeshSource>("NavMeshSource");
    registry.add_component<NavMeshVolume>("NavMeshVolume");
}

}  // namespace engine
