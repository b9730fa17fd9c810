#pragma once
// Asset paths to resource paths.
#include <optional>
#include <string>

namespace KorviPlugin::UI {

class UIUpdateUtil {
public:
    // The part of `path` below its nearest "Resources" folder, without the
    // extension unless withExt; none when no such folder is above it.
    static std::optional<std::string> GetResourcePath(const std::string& path, bool withExt);
};

}  // namespace KorviPlugin::UI
