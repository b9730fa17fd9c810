#pragma once
// Builds the objects of compiled templates and scenes into a World (used by
// World::instantiate and scene loading; not for game code).
#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <deque>

namespace engine {

struct Instantiation::Scope {
    std::vector<Object*> roots;
};

class Builder {
public:
    explicit Builder(World& world) : world_(world), instantiation_(world.resources()) {}

    // Builds one file's objects (a template root, or every root of a scene)
    // as one reference scope; no hook runs yet.
    std::vector<Object*> build_file(const std::vector<const CompiledObject*>& roots, Transform* parent);
    // Resolves references, settles active flags, then runs create (and enable)
    // for every built component depth first.
    void finish();

private:
    Object& build(const CompiledObject& node, Transform* parent, Instantiation::Scope& scope);
    void add_component(Object& object, const CompiledComponent& compiled, Instantiation::Scope& scope);
    static Trackable* resolve(const Instantiation::Scope& scope, const ReferenceTarget& target);

    World& world_;
    Instantiation instantiation_;
    std::deque<Instantiation::Scope> scopes_;
    std::vector<Object*> built_;
};

}  // namespace engine
