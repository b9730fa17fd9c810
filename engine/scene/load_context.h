#pragma once
// What field compilers see while a template or scene file is loaded, and what
// compiled fields see while an instance is built.
#include "engine/scene/load_error.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Resources;
class Trackable;
class TypeRegistry;
class Instantiation;

using Json = nlohmann::ordered_json;

// An object or component inside a template or scene, found by position:
// `path` holds child indices from the file's roots (the first one picks the
// root), `component` the component index or -1 for the object itself.
struct ReferenceTarget {
    std::vector<int> path;
    int component = -1;
};

// Writes one compiled field into its target (a component or record).
using FieldSetter = std::function<void(void* target, Instantiation& instantiation)>;

class LoadContext {
public:
    using Resolver = std::function<ReferenceTarget(std::string_view path, const std::type_info* component,
                                                   const LoadContext& context)>;

    LoadContext(std::string file, TypeRegistry& types, Resources& resources)
        : types(types), resources(resources), file_(std::move(file)) {}

    TypeRegistry& types;
    Resources& resources;
    // Where the loader is, for error messages.
    std::string object_path;
    std::string field;
    // Set by the loader: turns a reference path into a target, or fails.
    Resolver resolver;

    const std::string& file() const { return file_; }
    [[noreturn]] void fail(const std::string& problem) const { throw LoadError(file_, object_path, field, problem); }
    // `component` null asks for the object itself.
    ReferenceTarget resolve(std::string_view path, const std::type_info* component) const {
        if (!resolver) fail("references are not possible here");
        return resolver(path, component, *this);
    }

private:
    std::string file_;
};

// The state of one instantiation (a template or a scene) while it is built.
class Instantiation {
public:
    // Asks for `assign` to receive the referenced object or component once
    // every object of the instantiation exists.
    void defer(const ReferenceTarget& target, std::function<void(Trackable*)> assign);
    // The resources of the World being built into.
    Resources& resources() const { return *resources_; }

private:
    friend class Builder;
    struct Scope;
    explicit Instantiation(Resources& resources) : resources_(&resources) {}
    struct Fixup {
        Scope* scope;
        ReferenceTarget target;
        std::function<void(Trackable*)> assign;
    };
    Resources* resources_;
    Scope* scope_ = nullptr;
    std::vector<Fixup> fixups_;
};

}  // namespace engine
