#pragma once
// Resource loading that prefers downloaded override bundles over the built-in
// resources. The override folder (<persistent data>/Update/) is flat: a file
// named after a resource path with "/" written as "_!_" (en_!_UIPrefabText)
// holds that resource; a file named after a scene holds that scene; a file named
// after a streaming asset's base name (language) replaces it.
//
// The folder is outside input: only regular files directly inside it are
// indexed (links, folders and other entries are logged once and ignored), only
// indexed files are ever opened, within the bundle size limit, and a request
// whose mapped name contains "..", "/" or "\" never matches one. An override
// that cannot be used is logged and the built-in resource loads instead.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/bundle/asset_bundle.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/web/web_request.h"

namespace KorviPlugin::Update {

// Which resources a load accepts; null accepts every type.
using ResourceMatch = bool (*)(const engine::Resource&);
template <class T>
bool IsResource(const engine::Resource& r) {
    return dynamic_cast<const T*>(&r) != nullptr;
}

using ObjectCallback = std::function<void(std::shared_ptr<engine::Resource>)>;
using SceneCallback = std::function<void(bool)>;
using RequestCallback = std::function<void(std::shared_ptr<engine::WebRequest>)>;

class ResManager : public engine::Component {
public:
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
    static constexpr std::string_view DIR_SPLIT = "_!_";

    // The instance; makes a hidden "ResManager(AUTO)" object kept across scene loads
    // when there is none. Needs a running World.
    static ResManager& Ins();
    static ResManager* Current() { return _ins; }
    static std::filesystem::path FullDownloadDir();

    std::shared_ptr<engine::Resource> Load(std::string_view path, ResourceMatch type);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, &IsResource<T>));
    }
    // Calls back later, or at once when the path is cached; callers of one path
    // share one load and are answered in call order.
    void LoadAsync(std::string_view path, ResourceMatch type, ObjectCallback onDone);

    bool ReqScene(std::string_view path);
    void ReqSceneAsync(std::string_view path, SceneCallback onDone);

    std::string GetUpdatedStreamingAssetPath(std::string_view path) const;
    std::shared_ptr<engine::WebRequest> LoadStreamingAsset(std::string_view path);
    void LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone);

    // A small cache of web downloads: file `dir` + the URL's hash.
    std::shared_ptr<engine::WebRequest> LoadAsset(std::string_view dir, std::string_view url);
    void LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone);
    bool SaveAsset(std::string_view dir, std::string_view url, engine::WebRequest& www);
    bool RemoveAsset(std::string_view dir, std::string_view url);

    // Rebuilds the index of the override folder.
    void ReadDownloadDir();
    // The indexed override file named exactly `name`, or nullptr.
    const std::filesystem::path* ReqFile(std::string_view name) const;

    // The 32-bit hash of a URL over its UTF-16 code units (h = h * 31 + c).
    static std::int32_t UrlHash(std::string_view url);

    std::size_t CachedObjectCount() const { return CachedObjects.size(); }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    // The override file for a resource path, or nullptr (also for a hostile path).
    const std::filesystem::path* OverrideFor(std::string_view path) const;
    // Reads an override file within the bundle size limit; nullopt when it cannot.
    static std::optional<std::string> ReadOverride(const std::filesystem::path& file);
    // The resource the game ships at `path`, or null.
    std::shared_ptr<engine::Resource> LoadBuiltIn(std::string_view path, ResourceMatch type);
    // Logs that an override is not used for `path` (the built-in resource is).
    static void RefuseOverride(const std::filesystem::path& file, std::string_view path);
    std::shared_ptr<engine::Resource> TakeAsset(const engine::AssetBundle& bundle, std::string_view path,
                                                ResourceMatch type);
    void RecordSceneBundle(std::string_view path, std::shared_ptr<engine::AssetBundle> bundle);
    bool CanLoadScene(std::string_view path) const;
    void OnSceneLoaded();
    engine::Routine LoadAsyncRoutine(std::string path, ResourceMatch type);
    engine::Routine SceneAsyncRoutine(std::string path, std::string bytes);
    engine::Routine RequestRoutine(std::shared_ptr<engine::WebRequest> request, RequestCallback onDone);
    engine::Routine ClearCachesNextFrame();
    std::string CacheFile(std::string_view dir, std::string_view url) const;

    static ResManager* _ins;

    std::map<std::string, std::filesystem::path, std::less<>> DownloadedFiles;
    std::set<std::string, std::less<>> ReportedEntries;  // ignored entries already logged
    std::map<std::string, std::shared_ptr<engine::Resource>, std::less<>> CachedObjects;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>, std::less<>> CachedSceneBundles;
    std::map<std::string, std::deque<ObjectCallback>, std::less<>> AsyncLoadingQueue;
    std::map<std::string, std::deque<SceneCallback>, std::less<>> AsyncLoadingSceneQueue;
    engine::Scenes::ListenerId scene_listener_ = 0;
};

}  // namespace KorviPlugin::Update
