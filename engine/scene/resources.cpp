/*
 * Turns a resource name into a loaded object by trying each root folder in order and, within it,
 * each registered suffix in registration order. Cached folder listings rule out absent files, then
 * load_file answers from the cache or reads the bytes and runs the type's loader. Caching is by
 * file path, so one name can have several entries, one for each suffix or root. Asynchronous
 * requests are queued as closures and go through the same lookup when finish_pending_loads runs.
 */
#include "engine/scene/resources.h"

#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::shared_ptr<Resource> load_text(const ResourceSource& source) {
    return std::make_shared<TextResource>(source.bytes);
}

std::shared_ptr<Resource> load_curve(const ResourceSource& source) {
    Json j;
    try {
        j = Json::parse(source.bytes);
    } catch (const Json::parse_error& e) {
        // Rethrown as LoadError because load_file handles just that type; a raw parse error would
        // escape the skip-and-log path.
        throw LoadError(source.display_file, "", "", std::string("invalid JSON: ") + e.what());
    }
    LoadContext context(source.display_file, TypeRegistry::global(), source.resources);
    return std::make_shared<CurveResource>(fields::read_curve(j, context));
}

}  // namespace

bool is_valid_resource_path(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    // Checks each part between slashes. For "Hero/Archer" (11 characters) the parts start at 0 and
    // 5, then start becomes 12 and the loop ends. "a//b" fails on its empty middle part, and
    // "a/../b" on "..", which keeps names from climbing out of a root.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

Resources::Resources(std::filesystem::path root) : Resources(std::move(root), TypeRegistry::global()) {}

Resources::Resources(std::filesystem::path root, TypeRegistry& types) : root_(std::move(root)) {
    // Order matters: for a name with both a .template.json and a .txt file, a lookup that accepts
    // any type finds the template. The given registry serves templates; load_curve uses the global
    // one.
    add_type("template", ".template.json", template_loader(types));
    add_type("curve", ".curve.json", load_curve);
    for (const char* suffix : {".txt", ".json", ".bytes", ".csv"}) add_type("text", suffix, load_text);
}

void Resources::add_fallback_root(std::filesystem::path folder) {
    // Paths are compared as spelled, without asking the file system, so two spellings of one
    // folder count as two roots.
    if (folder != root_ && std::find(fallback_roots_.begin(), fallback_roots_.end(), folder) == fallback_roots_.end())
        fallback_roots_.push_back(std::move(folder));
}

std::vector<std::filesystem::path> Resources::search_roots() const {
    std::vector<std::filesystem::path> roots{root_};
    roots.insert(roots.end(), fallback_roots_.begin(), fallback_roots_.end());
    return roots;
}

const std::unordered_set<std::string>* Resources::folder_names(const std::filesystem::path& folder) const {
    struct stat info {};
    // The folder's time is read before its entries, so a change made during the listing shows up
    // as a newer time at a later call.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return nullptr;
    FolderListing& listing = listings_[folder.string()];
    // File times tick coarsely (a few ms): a folder changed that recently may change
    // again without a new time, so its listing is taken afresh until it is older.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // With a folder changed at second 100 and a clock at 101, the difference is 1: the listing is
    // used now but stored with seconds -1, so the next call reads again. From 102 on it can be
    // kept. A folder time in the future also counts as unsettled.
    const bool settled = now.tv_sec - info.st_mtim.tv_sec >= 2;
    const bool current = listing.device == info.st_dev && listing.inode == info.st_ino &&
                         listing.seconds == info.st_mtim.tv_sec && listing.nanoseconds == info.st_mtim.tv_nsec;
    if (!settled || !current) {
        listing.device = info.st_dev;
        listing.inode = info.st_ino;
        listing.seconds = settled ? info.st_mtim.tv_sec : -1;  // -1: never taken as current
        listing.nanoseconds = info.st_mtim.tv_nsec;
        listing.names.clear();
        if (DIR* dir = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(dir)) listing.names.insert(entry->d_name);
            ::closedir(dir);
        }
    }
    // Points into listings_; a later call for the same folder may refill the set, so callers must
    // not keep iterators into it across loads.
    return &listing.names;
}

// Calls fn for each candidate until it returns true. The suffix is appended to the last path part,
// so "en/Data" looks in root/en for "Data.template.json", "Data.curve.json", "Data.txt" and so on.
template <class F>
void Resources::each_file(const std::filesystem::path& root, std::string_view path, F&& fn) const {
    const std::size_t slash = path.rfind('/');
    const std::filesystem::path folder = slash == std::string_view::npos ? root : root / path.substr(0, slash);
    const std::string base(slash == std::string_view::npos ? path : path.substr(slash + 1));
    const std::unordered_set<std::string>* names = folder_names(folder);
    if (!names) return;
    for (const Type& type : types_) {
        const std::string file_name = base + type.suffix;
        if (!names->contains(file_name)) continue;
        std::error_code ec;
        const std::filesystem::path file = folder / file_name;
        // The listing holds names of every kind of entry, and may be older than the file's
        // removal, so the file itself is still checked.
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        if (fn(type, file)) return;
        names = folder_names(folder);  // a load may have looked at the folder again
        if (!names) return;
    }
}

void Resources::add_type(std::string type_name, std::string suffix, ResourceLoader loader) {
    types_.push_back({std::move(type_name), std::move(suffix), std::move(loader)});
}

bool Resources::has_type(std::string_view type_name) const {
    return std::any_of(types_.begin(), types_.end(), [&](const Type& t) { return t.name == type_name; });
}

// A file of the wrong type does not end the search, though it has been loaded and cached by then.
// The matches test is also what makes the static_pointer_cast in load and load_or_throw valid.
// With BrokenFiles::Throw, a broken candidate of any type tried before the match ends the lookup.
std::shared_ptr<Resource> Resources::load_matching(std::string_view path, bool (*matches)(const Resource&),
                                                   BrokenFiles broken) {
    if (!is_valid_resource_path(path)) {
        log::warning("[Engine] invalid resource path '" + std::string(path) + "'");
        return nullptr;
    }
    const std::string name(path);
    for (const std::filesystem::path& root : search_roots()) {
        std::shared_ptr<Resource> found;
        each_file(root, name, [&](const Type& type, const std::filesystem::path& file) {
            std::shared_ptr<Resource> r = load_file(type, name, file, broken);
            if (r && matches(*r)) found = std::move(r);
            return found != nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

std::shared_ptr<Resource> Resources::load_file(const Type& type, const std::string& name,
                                               const std::filesystem::path& file, BrokenFiles broken) {
    const std::string key = file.string();
    // A hit skips reading and parsing. It also ends recursion for a resource that refers to
    // itself, once its loader has called publish_early.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in.good() && !in.eof()) {
        log::error("[Engine] cannot read resource file " + key);
        return nullptr;
    }
    ResourceSource source{name, file, file.lexically_normal().generic_string(), bytes.str(), *this};
    std::shared_ptr<Resource> r;
    try {
        r = type.loader(source);
    } catch (const LoadError& e) {
        // The loader may have published an unfinished resource before it threw; removing it keeps
        // later lookups from receiving it.
        cache_.erase(key);
        if (broken == BrokenFiles::Throw) throw;
        log::error(std::string("[Engine] ") + e.what());
        return nullptr;
    }
    if (!r) return nullptr;
    r->name_ = name;
    r->file_ = file;
    // Replaces an entry published early, if there is one, with the loader's final result.
    cache_[key] = r;
    return r;
}

// Picks the first registration of the type name, since there is no file suffix to choose by.
// LoadError passes to the caller, and the cache is neither consulted nor filled.
std::shared_ptr<Resource> Resources::load_from_bytes(std::string_view type_name, std::string name, std::string bytes) {
    for (const Type& type : types_) {
        if (type.name != type_name) continue;
        ResourceSource source{name, name, "bundle:" + name, std::move(bytes), *this};
        std::shared_ptr<Resource> r = type.loader(source);
        if (r) r->name_ = std::move(name);
        return r;
    }
    return nullptr;
}

// Name and file are set here because others can obtain the resource from the cache before
// load_file gets to set them.
void Resources::publish_early(const ResourceSource& source, std::shared_ptr<Resource> resource) {
    resource->name_ = source.name;
    resource->file_ = source.file;
    cache_[source.file.string()] = std::move(resource);
}

// Looks for a file without opening it, so true does not promise that a load succeeds.
bool Resources::exists(std::string_view path) const {
    if (!is_valid_resource_path(path)) return false;
    bool found = false;
    for (const std::filesystem::path& root : search_roots()) {
        each_file(root, path, [&](const Type&, const std::filesystem::path&) { return found = true; });
        if (found) return true;
    }
    return false;
}

std::vector<std::string> Resources::names_with_suffix(std::string_view suffix) const {
    std::vector<std::string> out;
    for (const std::filesystem::path& root : search_roots()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
            if (!entry.is_regular_file()) continue;
            const std::string rel = entry.path().lexically_relative(root).generic_string();
            // The strict size test leaves out a file named by the bare suffix.
            // "Hero/Archer.template.json" has 25 characters and ".template.json" 14, so the first
            // 11, "Hero/Archer", are kept.
            if (rel.size() > suffix.size() && rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(rel.substr(0, rel.size() - suffix.size()));
        }
    }
    // Sorting puts equal names from different roots side by side, which unique needs to drop the
    // repeats.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void Resources::finish_pending_loads() {
    // Loads may ask for more loads; those finish at the next call.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& load : pending) load();
}

// A count of 1 means the cache is the sole owner. Entries go in path order, so a resource held
// just by another cached one is dropped in the same pass if its holder came earlier, and otherwise
// needs another call.
void Resources::unload_unused() {
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
