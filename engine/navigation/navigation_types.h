#pragma once
// Makes the navigation components known to templates and scenes: NavMeshAgent,
// NavMeshSource and NavMeshVolume. The executable calls this once at start-up; calling it
// again changes nothing.
namespace engine {

class TypeRegistry;

void register_navigation_types(TypeRegistry& registry);

}  // namespace engine
