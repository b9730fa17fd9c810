#pragma once
// Static facade over ResManager::Ins().
#include "foundation/resources/res_manager.h"

namespace KorviPlugin::Update {

class UResources {
public:
    static std::shared_ptr<engine::Resource> Load(std::string_view path, ResourceMatch type) {
        return ResManager::Ins().Load(path, type);
    }
    static std::shared_ptr<engine::Resource> Load(std::string_view path) {
        return ResManager::Ins().Load(path, nullptr);
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return ResManager::Ins().Load<T>(path);
    }
    static void LoadAsync(std::string_view path, ResourceMatch type, ObjectCallback onDone) {
        ResManager::Ins().LoadAsync(path, type, std::move(onDone));
    }
    static void LoadAsync(std::string_view path, ObjectCallback onDone) {
        ResManager::Ins().LoadAsync(path, nullptr, std::move(onDone));
    }
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onDone) {
        ResManager::Ins().LoadAsync(path, &IsResource<T>,
                                    [cb = std::move(onDone)](std::shared_ptr<engine::Resource> r) {
                                        if (cb) cb(std::dynamic_pointer_cast<T>(std::move(r)));
                                    });
    }
    static std::shared_ptr<engine::WebRequest> LoadStreamingAsset(std::string_view path) {
        return ResManager::Ins().LoadStreamingAsset(path);
    }
    static void LoadStreamingAssetAsync(std::string_view path, RequestCallback onDone) {
        ResManager::Ins().LoadStreamingAssetAsync(path, std::move(onDone));
    }
    static bool ReqScene(std::string_view path) { return ResManager::Ins().ReqScene(path); }
    static void ReqSceneAsync(std::string_view path, SceneCallback onDone) {
        ResManager::Ins().ReqSceneAsync(path, std::move(onDone));
    }
    static std::shared_ptr<engine::WebRequest> LoadAsset(std::string_view dir, std::string_view url) {
        return ResManager::Ins().LoadAsset(dir, url);
    }
    static void LoadAssetAsync(std::string_view dir, std::string_view url, RequestCallback onDone) {
        ResManager::Ins().LoadAssetAsync(dir, url, std::move(onDone));
    }
    static bool SaveAsset(std::string_view dir, std::string_view url, engine::WebRequest& www) {
        return ResManager::Ins().SaveAsset(dir, url, www);
    }
    static bool RemoveAsset(std::string_view dir, std::string_view url) {
        return ResManager::Ins().RemoveAsset(dir, url);
    }
    static const std::filesystem::path* ReqFile(std::string_view path) { return ResManager::Ins().ReqFile(path); }
};

}  // namespace KorviPlugin::Update
