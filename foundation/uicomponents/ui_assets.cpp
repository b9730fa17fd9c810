#include "foundation/uicomponents/ui_assets.h"

#include "engine/files/files.h"

#include <filesystem>
#include <map>

namespace KorviPlugin::UI {
namespace {

std::string last_part(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<Atlas> default_atlas(const std::string& path) {
    static std::map<std::string, std::shared_ptr<Atlas>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto engine_atlas = engine::ui::SpriteAtlas::find(last_part(path));
    if (!engine_atlas) return nullptr;
    auto atlas = Atlas::FromSpriteAtlas(*engine_atlas);
    cache.emplace(path, atlas);
    return atlas;
}

engine::ui::SpritePtr default_sprite(const std::string& path) {
    // "<atlas>/<sprite>": a sprite of a generated atlas.
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return nullptr;
    auto atlas = default_atlas(path.substr(0, slash));
    return atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

std::shared_ptr<engine::ui::Font> default_font(const std::string& path) {
    static std::map<std::string, std::shared_ptr<engine::ui::Font>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<engine::ui::Font> font;
    for (const char* ext : {".ttf", ".ttc", ".otf"}) {
        const std::filesystem::path file = engine::files::streaming_assets_path() / "fonts" / (path + ext);
        if (std::filesystem::exists(file)) font = engine::ui::Font::load(path, {file});
        if (font) break;
    }
    if (!font && (path.empty() || last_part(path) == "Default")) font = engine::ui::Font::default_font();
    if (font) cache.emplace(path, font);
    return font;
}

}  // namespace

UIAssets& UIAssets::current() {
    static UIAssets assets{default_sprite, default_atlas, default_font};
    return assets;
}

}  // namespace KorviPlugin::UI
