#include "foundation/resources/res_manager.h"

#include <system_error>

#include "engine/base/log.h"
#include "engine/base/utf16.h"
#include "engine/files/files.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace KorviPlugin::Update {
namespace fs = std::filesystem;

ResManager* ResManager::_ins = nullptr;

namespace {

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(from, pos);
        out.append(text.substr(pos, hit - pos));
        if (hit == std::string_view::npos) return out;
        out.append(to);
        pos = hit + from.size();
    }
}

// The last part of a resource path: the asset's name inside its bundle.
std::string_view last_part(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool AnyResource(const engine::Resource&) { return true; }

bool hostile(std::string_view name) {
    return name.empty() || name.find("..") != std::string_view::npos || name.find('/') != std::string_view::npos ||
           name.find('\\') != std::string_view::npos;
}

}  // namespace

ResManager& ResManager::Ins() {
    if (_ins) return *_ins;
    engine::World* world = engine::World::current();
    if (!world) throw std::logic_error("ResManager needs a running World");
    engine::Object& holder = world->create_object("ResManager(AUTO)");
    holder.keep_across_loads();
    return holder.add_component<ResManager>();
}

fs::path ResManager::FullDownloadDir() {
    return engine::files::persistent_data_path() /
           std::string(DOWNLOAD_DIR_NAME.substr(1, DOWNLOAD_DIR_NAME.size() - 2));
}

void ResManager::on_create() {
    _ins = this;
    ReadDownloadDir();
    scene_listener_ = world().scenes().add_loaded_listener([this](engine::Scene&) { OnSceneLoaded(); });
}

void ResManager::on_destroy() {
    world().scenes().remove_loaded_listener(scene_listener_);
    if (_ins == this) _ins = nullptr;
}

void ResManager::ReadDownloadDir() {
    DownloadedFiles.clear();
    CachedObjects.clear();
    CachedSceneBundles.clear();
    AsyncLoadingQueue.clear();
    AsyncLoadingSceneQueue.clear();
    const fs::path dir = FullDownloadDir();
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(dir, ec))) {
        try {
            engine::files::make_folder(dir);
        } catch (const engine::FileError& e) {
            engine::log::error(std::string("[Update] ") + e.what());
        }
        return;
    }
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Links and folders are never followed: only plain files placed here count.
        std::error_code type_ec;
        const fs::file_type type = it->symlink_status(type_ec).type();
        const std::string name = it->path().filename().string();
        if (type == fs::file_type::regular) {
            DownloadedFiles.emplace(name, it->path());
        } else if (ReportedEntries.insert(name).second) {
            const char* what = type == fs::file_type::symlink     ? "a symbolic link"
                               : type == fs::file_type::directory ? "a folder"
                                                                  : "not a regular file";
            engine::log::warning("[Update] ignored " + name + " in the override folder: " + what);
        }
    }
    if (ec) engine::log::error("[Update] cannot read the override folder: " + ec.message());
}

const fs::path* ResManager::ReqFile(std::string_view name) const {
    if (hostile(name)) return nullptr;
    auto it = DownloadedFiles.find(name);
    return it == DownloadedFiles.end() ? nullptr : &it->second;
}

const fs::path* ResManager::OverrideFor(std::string_view path) const {
    return ReqFile(replace_all(path, "/", DIR_SPLIT));
}

std::optional<std::string> ResManager::ReadOverride(const fs::path& file) {
    bool too_large = false;
    auto bytes = engine::files::try_read_capped(file, engine::AssetBundle::kMaxArchiveBytes, &too_large);
    if (!bytes)
        engine::log::error("[Update] override " + file.filename().string() +
                           (too_large ? " is larger than a bundle may be" : " cannot be read"));
    return bytes;
}

std::shared_ptr<engine::Resource> ResManager::TakeAsset(const engine::AssetBundle& bundle, std::string_view path,
                                                        ResourceMatch type) {
    auto asset = bundle.load_asset(last_part(path));
    if (!asset) return nullptr;
    std::shared_ptr<engine::Resource> resource;
    try {
        resource = world().resources().load_from_bytes(asset->type, std::string(path), std::move(asset->bytes));
    } catch (const std::exception& e) {
        engine::log::error("[Update] override asset " + std::string(path) + " is broken: " + e.what());
        return nullptr;
    }
    if (!resource || (type && !type(*resource))) return nullptr;
    return resource;
}

void ResManager::RefuseOverride(const fs::path& file, std::string_view path) {
    engine::log::error("[Update] refused override " + file.filename().string() + " for " + std::string(path) +
                       "; using the built-in resource");
}

std::shared_ptr<engine::Resource> ResManager::LoadBuiltIn(std::string_view path, ResourceMatch type) {
    return world().resources().load_matching(path, type ? type : &AnyResource, engine::Resources::BrokenFiles::Skip);
}

std::shared_ptr<engine::Resource> ResManager::Load(std::string_view path, ResourceMatch type) {
    if (auto it = CachedObjects.find(path); it != CachedObjects.end()) return it->second;
    const fs::path* file = OverrideFor(path);
    if (!file) return LoadBuiltIn(path, type);

    std::shared_ptr<engine::Resource> asset;
    if (auto bytes = ReadOverride(*file)) {
        try {
            engine::AssetBundle bundle = engine::AssetBundle::open(*bytes);
            asset = TakeAsset(bundle, path, type);
            bundle.unload();
        } catch (const engine::BundleError& e) {
            engine::log::error("[Update] override " + file->filename().string() + ": " + e.what());
        }
    }
    // A damaged download must not hide what the game ships with.
    if (!asset) {
        RefuseOverride(*file, path);
        return LoadBuiltIn(path, type);
    }
    engine::log::info("[Update] using override " + file->filename().string() + " for " + std::string(path));
    CachedObjects.emplace(std::string(path), asset);
    return asset;
}

void ResManager::LoadAsync(std::string_view path, ResourceMatch type, ObjectCallback onDone) {
    if (auto it = CachedObjects.find(path); it != CachedObjects.end()) {
        if (onDone) onDone(it->second);
        return;
    }
    if (auto it = AsyncLoadingQueue.find(path); it != AsyncLoadingQueue.end()) {
        it->second.push_back(std::move(onDone));
        return;
    }
    AsyncLoadingQueue[std::string(path)].push_back(std::move(onDone));
    start_routine(LoadAsyncRoutine(std::string(path), type));
}

engine::Routine ResManager::LoadAsyncRoutine(std::string path, ResourceMatch type) {
    std::shared_ptr<engine::Resource> asset;
    bool builtin = true;
    if (const fs::path* found = OverrideFor(path)) {
        const fs::path file = *found;  // the index may be rebuilt while this waits
        const std::string name = file.filename().string();
        if (auto bytes = ReadOverride(file)) {
            auto opening = engine::AssetBundle::open_async(std::move(*bytes));
            while (!opening->done()) co_await engine::next_frame();
            if (auto bundle = opening->bundle()) {
                co_await engine::next_frame();  // the asset load takes a frame of its own
                asset = TakeAsset(*bundle, path, type);
                bundle->unload();
                if (asset) {
                    engine::log::info("[Update] using override " + name + " for " + path);
                    CachedObjects.try_emplace(path, asset);
                }
            } else {
                engine::log::error("[Update] override " + name + ": " + opening->error());
            }
        }
        builtin = !asset;
        if (builtin) RefuseOverride(file, path);
    }
    if (builtin) {
        // The type takes part in the search, as in Load: a resource of another type
        // at the same path (a template beside a text) does not hide the wanted one.
        auto load = world().resources().load_matching_async(path, type ? type : &AnyResource);
        co_await load;
        asset = load->result();
    }
    auto node = AsyncLoadingQueue.extract(path);
    if (node.empty()) co_return;
    for (auto& callback : node.mapped())
        if (callback) callback(asset);
}

bool ResManager::CanLoadScene(std::string_view path) const { return world().scenes().can_load(path); }

void ResManager::RecordSceneBundle(std::string_view path, std::shared_ptr<engine::AssetBundle> bundle) {
    for (const std::string& scene_path : bundle->scene_paths()) {
        if (fs::path(scene_path).stem().string() != path &&
            fs::path(scene_path).filename().string() != std::string(path) + ".scene.json")
            continue;
        if (!CachedSceneBundles.count(path)) {
            world().scenes().add_source(std::string(path), *bundle->scene_text(scene_path));
            engine::log::info("[Update] using override scene " + std::string(path));
            CachedSceneBundles.emplace(std::string(path), std::move(bundle));
        }
        return;
    }
}

bool ResManager::ReqScene(std::string_view path) {
    if (!CachedSceneBundles.count(path)) {
        if (const fs::path* file = ReqFile(path)) {
            if (auto bytes = ReadOverride(*file)) {
                try {
                    RecordSceneBundle(path, std::make_shared<engine::AssetBundle>(engine::AssetBundle::open(*bytes)));
                } catch (const engine::BundleError& e) {
                    engine::log::error("[Update] override " + file->filename().string() + ": " + e.what());
                }
            }
        }
    }
    return CanLoadScene(path);
}

void ResManager::ReqSceneAsync(std::string_view path, SceneCallback onDone) {
    const fs::path* file = ReqFile(path);
    if (CachedSceneBundles.count(path) || !file) {
        if (onDone) onDone(CanLoadScene(path));
        return;
    }
    if (auto it = AsyncLoadingSceneQueue.find(path); it != AsyncLoadingSceneQueue.end()) {
        it->second.push_back(std::move(onDone));
        return;
    }
    auto bytes = ReadOverride(*file);
    AsyncLoadingSceneQueue[std::string(path)].push_back(std::move(onDone));
    start_routine(SceneAsyncRoutine(std::string(path), bytes ? std::move(*bytes) : std::string()));
}

engine::Routine ResManager::SceneAsyncRoutine(std::string path, std::string bytes) {
    auto opening = engine::AssetBundle::open_async(std::move(bytes));
    while (!opening->done()) co_await engine::next_frame();
    if (auto bundle = opening->bundle()) RecordSceneBundle(path, std::move(bundle));
    else engine::log::error("[Update] override " + path + ": " + opening->error());
    const bool loadable = CanLoadScene(path);
    auto node = AsyncLoadingSceneQueue.extract(path);
    if (node.empty()) co_return;
    for (auto& callback : node.mapped())
        if (callback) callback(loadable);
}

void ResManager::OnSceneLoaded() {
    for (auto& [name, bundle] : CachedSceneBundles) bundle->unload();
    start_routine(ClearCachesNextFrame());
}

engine::Routine ResManager::ClearCachesNextFrame() {
    co_await engine::next_frame();
    CachedObjects.clear();
    CachedSceneBundles.clear();
}

std::string ResManager::GetUpdatedStreamingAssetPath(std::string_view path) const {
    const std::string key = fs::path(std::string(path)).stem().string();
    if (const fs::path* file = ReqFile(key)) return "file://" + file->string();
    const std::string full = (engine::files::streaming_assets_path() / std::string(path)).string();
    if (full.find("://") != std::string::npos) return full;
    return "file://" + full;
}

std::shared_ptr<engine::WebRequest> ResManager::LoadStreamingAsset(std::string_view path) {
    return engine::WebRequest::get_blocking(GetUpdatedStreamingAssetPath(path));
}

void ResManager::LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone) {
    start_routine(RequestRoutine(engine::WebRequest::get(GetUpdatedStreamingAssetPath(path)), std::move(onDone)));
}

engine::Routine ResManager::RequestRoutine(std::shared_ptr<engine::WebRequest> request, RequestCallback onDone) {
    while (!request->done()) co_await engine::next_frame();
    request->wait();
    if (onDone) onDone(std::move(request));
}

std::int32_t ResManager::UrlHash(std::string_view url) {
    std::uint32_t h = 0;
    for (std::size_t pos = 0; pos < url.size();) {
        char16_t units[2];
        const int n = engine::utf16::encode(engine::utf16::decode_utf8(url, pos), units);
        for (int i = 0; i < n; ++i) h = h * 31u + units[i];
    }
    return static_cast<std::int32_t>(h);
}

std::string ResManager::CacheFile(std::string_view dir, std::string_view url) const {
    return std::string(dir) + std::to_string(UrlHash(url));
}

std::shared_ptr<engine::WebRequest> ResManager::LoadAsset(std::string_view dir, std::string_view url) {
    const std::string cache = CacheFile(dir, url);
    return engine::WebRequest::get_blocking(engine::files::file_exists(cache) ? "file:///" + cache : std::string(url));
}

void ResManager::LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone) {
    const std::string cache = CacheFile(dir, url);
    auto request = engine::WebRequest::get(engine::files::file_exists(cache) ? "file:///" + cache : std::string(url));
    start_routine(RequestRoutine(std::move(request), std::move(onDone)));
}

bool ResManager::SaveAsset(std::string_view dir, std::string_view url, engine::WebRequest& www) {
    const std::string cache = CacheFile(dir, url);
    if (engine::files::file_exists(cache)) return true;
    try {
        engine::files::write_atomic(cache, www.bytes());
        return true;
    } catch (const std::exception& e) {
        engine::log::exception(e);
        return false;
    }
}

bool ResManager::RemoveAsset(std::string_view dir, std::string_view url) {
    try {
        engine::files::remove(CacheFile(dir, url));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace KorviPlugin::Update
