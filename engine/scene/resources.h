#pragma once
// Named resources. A resource is a file under the resources root
// (<assets>/resources) named by its path without the type's suffix:
//   Hero/Archer.template.json  -> template "Hero/Archer"
//   en/Data.json               -> text "en/Data"
//   ui/fade.curve.json         -> curve "ui/fade"
// Built-in types: templates (.template.json), curves (.curve.json) and text
// (.txt, .json, .bytes, .csv). Other modules add theirs (materials, meshes,
// clips, sounds) with add_type. Loaded resources are cached by file.
#include "engine/math/curve.h"
#include "engine/scene/async_operation.h"
#include "engine/scene/load_error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Resources;
class TypeRegistry;

class Resource {
public:
    virtual ~Resource() = default;
    // The path it was loaded by ("Hero/Archer").
    const std::string& resource_name() const { return name_; }
    const std::filesystem::path& source_file() const { return file_; }

private:
    friend class Resources;
    std::string name_;
    std::filesystem::path file_;
};

// The whole content of a text or binary file.
class TextResource : public Resource {
public:
    explicit TextResource(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class CurveResource : public Resource {
public:
    explicit CurveResource(Curve curve) : curve_(std::move(curve)) {}
    const Curve& curve() const { return curve_; }

private:
    Curve curve_;
};

// What a loader gets.
struct ResourceSource {
    std::string name;            // "Hero/Archer"
    std::filesystem::path file;  // full path
    std::string display_file;    // path for messages ("assets/resources/Hero/Archer.template.json")
    std::string bytes;           // file content
    Resources& resources;
};

// Makes a resource from its file; throws LoadError for bad content.
using ResourceLoader = std::function<std::shared_ptr<Resource>(const ResourceSource&)>;

template <class T>
class ResourceLoad final : public AsyncOperation {
public:
    bool is_done() const override { return done_; }
    float progress() const override { return done_ ? 1.0f : 0.0f; }
    // Null for a missing, wrong-typed or broken resource.
    const std::shared_ptr<T>& result() const { return result_; }

private:
    friend class Resources;
    std::shared_ptr<T> result_;
    bool done_ = false;
};

class Resources {
public:
    // Templates are read with the global type registry unless one is given.
    explicit Resources(std::filesystem::path root);
    Resources(std::filesystem::path root, TypeRegistry& types);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Adds a folder searched after the root and the folders added before it, for
    // content made at build time (placeholder sounds): a resource in an earlier
    // folder wins over one of the same name and type in a later one.
    void add_fallback_root(std::filesystem::path folder);

    // Registers a resource type by file suffix (".material.json"). Lookups try
    // suffixes in registration order.
    void add_type(std::string type_name, std::string suffix, ResourceLoader loader);
    bool has_type(std::string_view type_name) const;

    // The resource at `path` as a T; null when there is none of that type.
    // Broken content is logged and answers null.
    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(load_matching(path, &matches<T>, BrokenFiles::Skip));
    }
    // As load, but broken content throws LoadError (missing still answers null).
    template <class T>
    std::shared_ptr<T> load_or_throw(std::string_view path) {
        return std::static_pointer_cast<T>(load_matching(path, &matches<T>, BrokenFiles::Throw));
    }
    // Completes at the end of the frame (the World's step); routines can co_await it.
    template <class T>
    std::shared_ptr<ResourceLoad<T>> load_async(std::string_view path) {
        auto op = std::make_shared<ResourceLoad<T>>();
        pending_.push_back([this, op, p = std::string(path)] {
            op->result_ = load<T>(p);
            op->done_ = true;
        });
        return op;
    }
    // As load_async, for the first resource at `path` accepted by `matches`
    // (what load_matching would find).
    std::shared_ptr<ResourceLoad<Resource>> load_matching_async(std::string_view path,
                                                                bool (*matches)(const Resource&)) {
        auto op = std::make_shared<ResourceLoad<Resource>>();
        pending_.push_back([this, op, matches, p = std::string(path)] {
            op->result_ = load_matching(p, matches, BrokenFiles::Skip);
            op->done_ = true;
        });
        return op;
    }
    bool exists(std::string_view path) const;
    // Names of every resource file with this suffix, sorted.
    std::vector<std::string> names_with_suffix(std::string_view suffix) const;

    // Runs the asynchronous loads asked for so far.
    void finish_pending_loads();
    // Drops cached resources nobody else holds.
    void unload_unused();
    std::size_t cached_count() const { return cache_.size(); }

    // What a lookup does with a file that cannot be read: log it and go on to
    // the next candidate, or throw its LoadError.
    enum class BrokenFiles { Skip, Throw };
    // The first resource at `path` accepted by `matches`.
    std::shared_ptr<Resource> load_matching(std::string_view path, bool (*matches)(const Resource&),
                                            BrokenFiles broken);

    // Makes a resource of the registered type `type_name` from bytes that come
    // from elsewhere (an asset bundle); not cached. Null for an unknown type;
    // broken content throws LoadError.
    std::shared_ptr<Resource> load_from_bytes(std::string_view type_name, std::string name, std::string bytes);

    // For loaders that must be findable while they load (templates that
    // reference themselves): caches `resource` for the source's file now.
    void publish_early(const ResourceSource& source, std::shared_ptr<Resource> resource);

private:
    struct Type {
        std::string name;
        std::string suffix;
        ResourceLoader loader;
    };
    template <class T>
    static bool matches(const Resource& r) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, Resource>) return true;
        else return dynamic_cast<const T*>(&r) != nullptr;
    }
    std::vector<std::filesystem::path> search_roots() const;
    // The entry names of a folder (null when it is none). A folder is listed once
    // and the names kept while it is unchanged, so that the many suffixes and roots
    // a name is tried under cost one look at the folder instead of a failed file
    // lookup each.
    const std::unordered_set<std::string>* folder_names(const std::filesystem::path& folder) const;
    // The regular files root/path + suffix of the registered types, in type order.
    template <class F>
    void each_file(const std::filesystem::path& root, std::string_view path, F&& fn) const;
    struct FolderListing {
        std::uint64_t device = 0, inode = 0;
        std::int64_t seconds = 0, nanoseconds = 0;
        std::unordered_set<std::string> names;
    };
    std::shared_ptr<Resource> load_file(const Type& type, const std::string& name, const std::filesystem::path& file,
                                        BrokenFiles broken);

    std::filesystem::path root_;
    std::vector<std::filesystem::path> fallback_roots_;
    std::vector<Type> types_;
    mutable std::unordered_map<std::string, FolderListing> listings_;
    std::map<std::string, std::shared_ptr<Resource>> cache_;  // by file path
    std::vector<std::function<void()>> pending_;
};

// A resource path is relative, uses '/', and has no "." or ".." parts.
bool is_valid_resource_path(std::string_view path);

}  // namespace engine
