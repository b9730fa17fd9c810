/*
 * Turns template and scene JSON into trees of CompiledObject that hold compiled setters instead of
 * text. FileLoader works in two passes: read_object builds the tree and keeps pointers into the
 * JSON, then compile_fields turns those into setters, once set_roots has told the resolver where
 * the tree is. References are stored as child indexes plus a component index, counted over a
 * nested template's content first and an instance's additions after. The JSON must therefore
 * outlive the second pass, and the tree must not move between set_roots and its end.
 */
#include "engine/scene/template.h"

#include "engine/base/log.h"
#include "engine/scene/type_registry.h"

#include <algorithm>
#include <initializer_list>

namespace engine {
namespace {

bool is_comment(const std::string& key) { return key.rfind("//", 0) == 0; }

bool one_of(const std::string& key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string join_path(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

Json parse_json(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        throw LoadError(file, "", "", std::string("invalid JSON: ") + e.what());
    }
}

// Turns one file's JSON into compiled objects: first the structure (objects,
// component types, nested templates), then every field, so that references
// can point anywhere in the file.
enum class FileKind { Template, Scene };

// Holds one LoadContext for the whole file. Its object_path and field are updated as the loader
// moves on, so that an error can name its place; code added here has to keep them current.
class FileLoader {
public:
    FileLoader(const std::string& file, TypeRegistry& types, Resources& resources, FileKind kind)
        : context_(file, types, resources), template_file_(kind == FileKind::Template) {
        // Stands in for objects that write no transform, so that they too count one at index 0.
        transform_type_ = types.find(typeid(Transform));
        // The lambda holds this, so a loader must stay where it was built.
        context_.resolver = [this](std::string_view path, const std::type_info* component, const LoadContext&) {
            return resolve(path, component);
        };
    }

    // Builds one object and, by recursion, its children. Field values of components and overrides
    // stay raw JSON here, because a reference may point to an object not read yet.
    CompiledObject read_object(const Json& j, const std::string& parent_path, const std::string& default_name) {
        context_.object_path = parent_path;
        context_.field.clear();
        if (!j.is_object()) context_.fail("an object must be a JSON object, got " + j.dump());
        CompiledObject n;
        const bool nested = j.contains("template");
        if (j.contains("name")) n.name = fields::read_string(j["name"], context_);
        if (nested) {
            const std::string name = fields::read_string(j["template"], context_);
            auto t = context_.resources.load_or_throw<Template>(name);
            if (!t) context_.fail("no template named '" + name + "'");
            // A template is published before it is filled, so one met while still loading is not
            // ready: if A nests B and B nests A, the inner lookup of A ends here instead of
            // recursing without end.
            if (!t->ready()) context_.fail("template '" + name + "' contains itself");
            n.nested = t;
        } else if (!n.name) {
            // Only plain objects get the default; an unnamed instance takes the name of its
            // template's root through effective_name.
            n.name = default_name;
        }
        const std::string path = join_path(parent_path, effective_name(n));
        context_.object_path = path;
        for (const auto& [key, value] : j.items()) {
            if (is_comment(key)) continue;
            context_.field.clear();
            // overrides is refused on a plain object, as there is no template to walk. components
            // and children pass here and are read below.
            if (!one_of(key, {"name", "template", "tag", "layer", "active", "position", "rotation", "scale",
                              "components", "children", "overrides"}) ||
                (key == "overrides" && !nested))
                context_.fail("unknown key '" + key + "'");
            context_.field = key;
            if (key == "tag") n.tag = fields::read_string(value, context_);
            else if (key == "layer") n.layer = static_cast<int>(fields::read_integer(value, context_, 0, 31));
            else if (key == "active") n.active = fields::read_bool(value, context_);
            else if (key == "position") n.position = fields::read_vector3(value, context_);
            else if (key == "rotation") n.rotation = fields::read_quaternion(value, context_);
            else if (key == "scale") n.scale = fields::read_vector3(value, context_);
            else if (key == "overrides") {
                if (!value.is_array()) fields::fail_type(value, context_, "a list of overrides");
                n.overrides_source = &value;
            }
        }
        context_.field.clear();
        // Plain objects get definite values. An instance leaves absent keys empty, so that a
        // missing key can be told from one given with the default value.
        if (!nested) {
            if (!n.tag) n.tag = "Untagged";
            if (!n.layer) n.layer = 0;
            if (!n.active) n.active = true;
        }
        if (j.contains("components")) {
            const Json& list = j["components"];
            if (!list.is_array()) fields::fail_type(list, context_, "a list of components");
            for (const Json& entry : list) {
                context_.object_path = path;
                context_.field.clear();
                if (!entry.is_object() || !entry.contains("type"))
                    context_.fail("a component needs a \"type\", got " + entry.dump());
                const std::string type_name = fields::read_string(entry["type"], context_);
                const ComponentType* type = context_.types.find(type_name);
                if (!type) context_.fail("unknown component type '" + type_name + "'");
                CompiledComponent c{type, true, {}, &entry};
                // The transform has a slot of its own, outside components, and keeps index 0 in
                // effective_components wherever it stands in the list.
                if (type->is_transform) {
                    if (nested) context_.fail("an instance of a template keeps that template's transform");
                    if (n.transform.type) context_.fail("more than one transform");
                    n.transform = c;
                } else {
                    n.components.push_back(c);
                }
            }
        }
        if (j.contains("children")) {
            const Json& list = j["children"];
            if (!list.is_array()) fields::fail_type(list, context_, "a list of objects");
            for (const Json& child : list) n.children.push_back(read_object(child, path, "Object"));
        }
        return n;
    }

    // Compiles every field below `n` (whose path is `path`).
    void compile_fields(CompiledObject& n, const std::string& path) {
        context_.object_path = path;
        if (n.transform.type) compile_component(n.transform);
        for (CompiledComponent& c : n.components) compile_component(c);
        if (n.overrides_source) compile_overrides(n, path);
        // Children go last, since the recursion overwrites object_path. Those that come from the
        // template were compiled when it was loaded.
        for (CompiledObject& child : n.children) compile_fields(child, join_path(path, effective_name(child)));
    }

    void set_roots(std::vector<const CompiledObject*> roots) { roots_ = std::move(roots); }
    LoadContext& context() { return context_; }

private:
    static const std::string& effective_name(const CompiledObject& n) {
        if (n.name) return *n.name;
        // The recursion ends because a plain object has a name after read_object and a nested
        // template is ready, so the chain has no loop.
        return effective_name(n.nested->root());
    }

    // Lists children in the order the stored indexes count: with A and B in the template and C
    // added by the instance, C has index 2.
    static void effective_children(const CompiledObject& n, std::vector<const CompiledObject*>& out) {
        if (n.nested) effective_children(n.nested->root(), out);
        for (const CompiledObject& c : n.children) out.push_back(&c);
    }

    // Lists components in index order, the transform at 0: a template with one further component
    // and an instance adding another give these indexes 1 and 2.
    void effective_components(const CompiledObject& n, std::vector<const ComponentType*>& out) const {
        if (n.nested) effective_components(n.nested->root(), out);
        else out.push_back(n.transform.type ? n.transform.type : transform_type_);
        for (const CompiledComponent& c : n.components) out.push_back(c.type);
    }

    // Child indices of `path` below `from`, or an error naming the missing part.
    const CompiledObject& walk(const CompiledObject& from, std::string_view path, std::vector<int>& indices,
                               const std::string& whole) const {
        // An empty path matches from itself and adds no index. Otherwise each part adds one: with
        // Body as first child and Arm as third child of Body, Body/Arm adds 0 and 2. Among
        // children of equal name the first wins.
        const CompiledObject* node = &from;
        while (!path.empty()) {
            const std::size_t slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            std::vector<const CompiledObject*> children;
            effective_children(*node, children);
            const CompiledObject* next = nullptr;
            for (std::size_t i = 0; i < children.size() && !next; ++i) {
                if (effective_name(*children[i]) == part) {
                    next = children[i];
                    indices.push_back(static_cast<int>(i));
                }
            }
            if (!next) context_.fail("reference to '" + whole + "': no object '" + std::string(part) + "'");
            node = next;
            // npos + 1 wraps to 0, so without this break the same part would be looked up again
            // one level down.
            if (slash == std::string_view::npos) break;
            path.remove_prefix(slash + 1);
        }
        return *node;
    }

    // Returns the index of the first component for which is_a holds, so with several matches the
    // order in effective_components decides. The miss path has no return and relies on fail not
    // coming back.
    int find_component(const CompiledObject& n, const std::type_info& type, const std::string& whole) const {
        std::vector<const ComponentType*> list;
        effective_components(n, list);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->is_a(type)) return static_cast<int>(i);
        const ComponentType* wanted = context_.types.find(type);
        context_.fail("reference to '" + whole + "': the object has no " +
                      (wanted ? "'" + wanted->name + "'" : std::string("matching")) + " component");
    }

    // Paths differ by file kind. In a template they start below the single root, whose index 0 is
    // put in front: Body as first child gives {0, 0}, and an empty path means the root. In a scene
    // the first part names a root object: Door as third root with Handle as its first child gives
    // {2, 0} for Door/Handle. The target's component keeps its default when no component type is
    // asked for.
    ReferenceTarget resolve(std::string_view path, const std::type_info* component) const {
        const std::string whole(path);
        ReferenceTarget target;
        const CompiledObject* node = nullptr;
        if (template_file_) {
            target.path.push_back(0);
            node = &walk(*roots_[0], path, target.path, whole);
        } else {
            const std::size_t slash = path.find('/');
            const std::string_view first = path.substr(0, slash);
            for (std::size_t i = 0; i < roots_.size() && !node; ++i) {
                if (effective_name(*roots_[i]) == first) {
                    node = roots_[i];
                    target.path.push_back(static_cast<int>(i));
                }
            }
            if (!node) context_.fail("reference to '" + whole + "': no root object '" + std::string(first) + "'");
            if (slash != std::string_view::npos) node = &walk(*node, path.substr(slash + 1), target.path, whole);
        }
        if (component) target.component = find_component(*node, *component, whole);
        return target;
    }

    void compile_component(CompiledComponent& c) {
        const std::string type_name = c.type->name;
        for (const auto& [key, value] : c.source->items()) {
            if (key == "type" || is_comment(key)) continue;
            context_.field = type_name + "." + key;
            // enabled is taken before the field lookup, so a field of that name in a type would
            // not be reached.
            if (key == "enabled") {
                c.enabled = fields::read_bool(value, context_);
                continue;
            }
            const FieldInfo* f = c.type->field(key);
            if (!f) context_.fail("unknown field");
            c.setters.push_back(f->compile(value, context_));
        }
        context_.field.clear();
        // The JSON is freed when the load returns, so no pointer to it may remain.
        c.source = nullptr;
    }

    void compile_overrides(CompiledObject& n, const std::string& path) {
        const std::string template_name = n.nested->resource_name();
        for (const Json& entry : *n.overrides_source) {
            context_.object_path = path;
            context_.field = "overrides";
            if (!entry.is_object()) fields::fail_type(entry, context_, "an override object");
            CompiledOverride o;
            std::string target_path;
            for (const auto& [key, value] : entry.items())
                if (!is_comment(key) && !one_of(key, {"path", "active", "component", "fields"}))
                    context_.fail("unknown key '" + key + "' in an override");
            if (entry.contains("path")) target_path = fields::read_string(entry["path"], context_);
            // Starts at the template's root, so an override cannot reach children the instance
            // adds. o.path has no leading root index, unlike a path from resolve; without a path
            // key it stays empty and means the root.
            const CompiledObject& target = walk(n.nested->root(), target_path, o.path, target_path);
            if (entry.contains("active")) o.active = fields::read_bool(entry["active"], context_);
            if (entry.contains("component")) {
                const std::string type_name = fields::read_string(entry["component"], context_);
                const ComponentType* type = context_.types.find(type_name);
                if (!type) context_.fail("unknown component type '" + type_name + "'");
                std::vector<const ComponentType*> list;
                effective_components(target, list);
                for (std::size_t i = 0; i < list.size() && o.component < 0; ++i)
                    if (list[i]->is_a(type->type)) o.component = static_cast<int>(i);
                if (o.component < 0)
                    context_.fail("object '" + target_path + "' of template '" + template_name + "' has no '" +
                                  type_name + "' component");
                // This is the type found, which may differ from the one named where is_a accepts
                // it; the fields are then looked up on the type found.
                o.type = list[static_cast<std::size_t>(o.component)];
                if (entry.contains("fields")) {
                    const Json& fields_json = entry["fields"];
                    if (!fields_json.is_object()) fields::fail_type(fields_json, context_, "an object of fields");
                    for (const auto& [key, value] : fields_json.items()) {
                        if (is_comment(key)) continue;
                        context_.field = type_name + "." + key;
                        const FieldInfo* f = o.type->field(key);
                        if (!f) context_.fail("unknown field");
                        // References in these values resolve in the file being loaded, not inside
                        // the template, as context_ belongs to this loader.
                        o.setters.push_back(f->compile(value, context_));
                    }
                }
            } else if (entry.contains("fields")) {
                context_.fail("an override with fields needs a \"component\"");
            }
            n.overrides.push_back(std::move(o));
        }
        context_.field.clear();
        n.overrides_source = nullptr;
    }

    LoadContext context_;
    bool template_file_;
    const ComponentType* transform_type_;
    std::vector<const CompiledObject*> roots_;
};

std::string default_template_name(const std::string& file) {
    std::string name = std::filesystem::path(file).filename().string();
    // Cuts at the first dot: props/Door.x.json gives Door. Without a dot find returns npos and
    // substr keeps the whole name.
    return name.substr(0, name.find('.'));
}

}  // namespace

// Fills a template from its text (kept apart so the loader can publish the
// template before its content exists).
class TemplateLoader {
public:
    static void fill(Template& t, std::string_view text, const std::string& file, const std::string& default_name,
                     TypeRegistry& types, Resources& resources) {
        const Json j = parse_json(text, file);
        FileLoader loader(file, types, resources, FileKind::Template);
        t.root_ = loader.read_object(j, "", default_name);
        loader.set_roots({&t.root_});
        loader.compile_fields(t.root_, *t.root_.name);
        // Set last: a template whose loading threw an exception never gets here and stays unready.
        t.ready_ = true;
    }
};

std::shared_ptr<Template> Template::parse(std::string_view text, const std::string& file, TypeRegistry& types,
                                          Resources& resources) {
    auto t = std::make_shared<Template>();
    TemplateLoader::fill(*t, text, file, default_template_name(file), types, resources);
    return t;
}

// The returned loader keeps a reference to types, which must outlive it.
ResourceLoader template_loader(TypeRegistry& types) {
    return [&types](const ResourceSource& source) -> std::shared_ptr<Resource> {
        auto t = std::make_shared<Template>();
        // Must come before fill, so that a template that nests itself meets its own unready entry
        // and is stopped in read_object.
        source.resources.publish_early(source, t);
        const std::size_t slash = source.name.rfind('/');
        TemplateLoader::fill(*t, source.bytes, source.display_file,
                             slash == std::string::npos ? source.name : source.name.substr(slash + 1), types,
                             source.resources);
        return t;
    };
}

SceneData SceneData::parse(std::string_view text, std::string name, const std::string& file, TypeRegistry& types,
                           Resources& resources) {
    const Json j = parse_json(text, file);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        throw LoadError(file, "", "", "a scene is an object with a list \"objects\"");
    for (const auto& [key, value] : j.items())
        if (!is_comment(key) && key != "objects") throw LoadError(file, "", "", "unknown key '" + key + "'");
    SceneData scene{std::move(name), file, {}};
    FileLoader loader(file, types, resources, FileKind::Scene);
    scene.roots.reserve(j["objects"].size());
    for (const Json& o : j["objects"]) scene.roots.push_back(loader.read_object(o, "", "Object"));
    // Addresses are taken only after the last push_back; growth of the vector could otherwise move
    // the objects.
    std::vector<const CompiledObject*> roots;
    for (const CompiledObject& r : scene.roots) roots.push_back(&r);
    loader.set_roots(roots);
    // An unnamed root is an instance, as read_object names all others, so nested is set here.
    for (CompiledObject& r : scene.roots) loader.compile_fields(r, r.name ? *r.name : r.nested->object_name());
    return scene;
}

}  // namespace engine
