#pragma once
// Object templates and scene files: JSON descriptions of objects with their
// components and children, checked in full when loaded and instantiated many
// times. The file format is described in engine/scene/README.md.
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/load_context.h"
#include "engine/scene/resources.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ComponentType;
class Template;
class TypeRegistry;

struct CompiledComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<FieldSetter> setters;
    const Json* source = nullptr;  // only while loading
};

// Changes a nested template's objects: `path` holds child indices from the
// nested root, `component` the component index (-1: none).
struct CompiledOverride {
    std::vector<int> path;
    int component = -1;
    const ComponentType* type = nullptr;
    std::vector<FieldSetter> setters;
    std::optional<bool> active;
};

struct CompiledObject {
    // For a nested template unset values keep the nested root's.
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    // The transform's type (null: plain Transform) and fields.
    CompiledComponent transform;
    std::vector<CompiledComponent> components;
    std::vector<CompiledObject> children;
    // Set when this object is an instance of another template; components and
    // children above are then added to that template's root.
    std::shared_ptr<const Template> nested;
    std::vector<CompiledOverride> overrides;
    const Json* overrides_source = nullptr;  // only while loading
};

class Template final : public Resource {
public:
    // Reads a template file's text; throws LoadError naming `file` on any problem.
    static std::shared_ptr<Template> parse(std::string_view text, const std::string& file, TypeRegistry& types,
                                           Resources& resources);

    const CompiledObject& root() const { return root_; }
    // The root object's name.
    const std::string& object_name() const { return *root_.name; }
    // False while the file is being loaded (a template cannot contain itself).
    bool ready() const { return ready_; }

private:
    friend class TemplateLoader;
    CompiledObject root_;
    bool ready_ = false;
};

// The content of a scene file.
struct SceneData {
    std::string name;
    std::string file;
    std::vector<CompiledObject> roots;

    // Throws LoadError naming `file` on any problem.
    static SceneData parse(std::string_view text, std::string name, const std::string& file, TypeRegistry& types,
                           Resources& resources);
};

// Registers the template type with a resource registry (done by Resources itself).
ResourceLoader template_loader(TypeRegistry& types);

}  // namespace engine
