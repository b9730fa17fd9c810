#pragma once
// Language-first loading: the path under the current language's folder first
// (en/UIPrefabText), then the plain path.
#include <functional>
#include <optional>
#include <string>

#include "foundation/resources/u_resources.h"

namespace KorviPlugin::Localization {

class LResources {
public:
    static std::shared_ptr<engine::Resource> Load(std::string_view path, Update::ResourceMatch type);
    static std::shared_ptr<engine::Resource> Load(std::string_view path) { return Load(path, nullptr); }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path, &Update::IsResource<T>));
    }
    // The text of a text resource, language-first; nullopt when there is none.
    static std::optional<std::string> LoadText(std::string_view path);

    static void LoadAsync(std::string_view path, Update::ResourceMatch type, Update::ObjectCallback onDone);
    static void LoadAsync(std::string_view path, Update::ObjectCallback onDone) {
        LoadAsync(path, nullptr, std::move(onDone));
    }
    // The typed form: the callback gets the resource as a T (null when there is none of that type).
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> onDone) {
        LoadAsync(path, &Update::IsResource<T>, [cb = std::move(onDone)](std::shared_ptr<engine::Resource> r) {
            if (cb) cb(std::dynamic_pointer_cast<T>(std::move(r)));
        });
    }

    static std::shared_ptr<engine::WebRequest> LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(std::string_view path, Update::RequestCallback onDone);
    static const std::filesystem::path* ReqFile(std::string_view path);
};

}  // namespace KorviPlugin::Localization
