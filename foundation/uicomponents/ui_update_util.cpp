/*
 * Turns an asset's file path into its path inside the nearest parent folder whose path ends in
 * "Resources", so that "Assets/Resources/UI/Body.png" becomes "UI/Body", or "UI/Body.png" with
 * withExt.
 */
#include "foundation/uicomponents/ui_update_util.h"

#include <filesystem>

namespace KorviPlugin::UI {

std::optional<std::string> UIUpdateUtil::GetResourcePath(const std::string& path, bool withExt) {
    const std::filesystem::path full(path);
    const std::filesystem::path root = full.root_path();
    std::filesystem::path d = full;
    for (int i = 0; i < 100; ++i) {
        if (!d.has_parent_path() || d.parent_path() == d) return std::nullopt;
        d = d.parent_path();
        if (d.generic_string().ends_with("Resources")) break;
        if (d == root || d.empty()) return std::nullopt;
    }
    std::string prefix = d.string();
    for (char& c : prefix)
        if (c == '\\') c = '/';
    // The slash belongs to the prefix so that what remains is relative, with no leading slash.
    prefix += '/';
    std::string out = path;
    for (auto at = out.find(prefix); at != std::string::npos; at = out.find(prefix)) out.erase(at, prefix.size());
    if (withExt) return out;
    const auto dot = out.find_last_of('.');
    return dot == std::string::npos ? out : out.substr(0, dot);
}

}  // namespace KorviPlugin::UI
