/*
 * Tries each load twice: first with the current language's folder prefix, then, when that finds
 * nothing, with the path as given. With `en` set, "UIPrefabText" is looked up as "en/UIPrefabText"
 * before "UIPrefabText". For `unkonwn` the prefix is empty, so both attempts use the same path.
 * The synchronous forms chain two calls, while the asynchronous ones start the second load from
 * the first one's callback.
 */
#include "foundation/localization/l_resources.h"

#include "foundation/localization/localization.h"

namespace KorviPlugin::Localization {
using Update::UResources;

std::shared_ptr<engine::Resource> LResources::Load(std::string_view path, Update::ResourceMatch type) {
    if (auto localized = UResources::Load(Localization::ConvertAssetPath(path), type)) return localized;
    return UResources::Load(path, type);
}

std::optional<std::string> LResources::LoadText(std::string_view path) {
    if (auto text = Load<engine::TextResource>(path)) return text->text();
    return std::nullopt;
}

void LResources::LoadAsync(std::string_view path, Update::ResourceMatch type, Update::ObjectCallback onDone) {
    UResources::LoadAsync(Localization::ConvertAssetPath(path), type,
                          [plain = std::string(path), type, onDone](std::shared_ptr<engine::Resource> r) mutable {
                              if (r) {
                                  if (onDone) onDone(std::move(r));
                              } else {
                                  UResources::LoadAsync(plain, type, std::move(onDone));
                              }
                          });
}

std::shared_ptr<engine::WebRequest> LResources::LoadStreamingAsset(std::string_view path) {
    auto localized = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
    // A failed request shows itself by a non-empty error(), not by a null pointer, so the text
    // decides whether to fall back.
    if (localized->error().empty()) return localized;
    return UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(std::string_view path, Update::RequestCallback onDone) {
    UResources::LoadStreamingAssetAsync(
        Localization::ConvertAssetPath(path),
        [plain = std::string(path), onDone](std::shared_ptr<engine::WebRequest> r) mutable {
            if (r->error().empty()) {
                if (onDone) onDone(std::move(r));
            } else {
                UResources::LoadStreamingAssetAsync(plain, std::move(onDone));
            }
        });
}

const std::filesystem::path* LResources::ReqFile(std::string_view path) {
    if (auto localized = UResources::ReqFile(Localization::ConvertAssetPath(path))) return localized;
    return UResources::ReqFile(path);
}

}  // namespace KorviPlugin::Localization
