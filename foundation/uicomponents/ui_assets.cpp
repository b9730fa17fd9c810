#include "foundation/uicomponents/ui_assets.h"

#include "engine/render/render_types.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_resources.h"
#include "foundation/localization/l_resources.h"

namespace KorviPlugin::UI {
namespace {

// Sprites, atlases and fonts are resources of the running World, loaded
// language-first (<lang>/<path> before <path>) with downloaded overrides before
// the shipped files. Nothing is kept here: the World's resources cache them by
// file, so a language switch finds the other language's files.
template <class T>
std::shared_ptr<T> load_resource(const std::string& path) {
    engine::World* world = engine::World::current();
    if (!world || path.empty() || !engine::is_valid_resource_path(path)) return nullptr;
    engine::ui::add_ui_resource_types(*world);
    return Localization::LResources::Load<T>(path);
}

std::shared_ptr<Atlas> default_atlas(const std::string& path) {
    auto engine_atlas = load_resource<engine::ui::SpriteAtlas>(path);
    return engine_atlas ? Atlas::FromSpriteAtlas(*engine_atlas) : nullptr;
}

engine::ui::SpritePtr default_sprite(const std::string& path) {
    // An image resource is a sprite of its whole texture; "<atlas>/<sprite>" a sprite of an atlas.
    if (auto texture = load_resource<engine::TextureResource>(path); texture && texture->get())
        return engine::ui::make_sprite(texture->get(), path.substr(path.find_last_of('/') + 1));
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return nullptr;
    auto atlas = default_atlas(path.substr(0, slash));
    return atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

std::shared_ptr<engine::ui::Font> default_font(const std::string& path) {
    if (auto font = load_resource<engine::ui::Font>(path)) return font;
    const auto slash = path.find_last_of('/');
    if (path.empty() || path.substr(slash == std::string::npos ? 0 : slash + 1) == "Default")
        return engine::ui::Font::default_font();
    return nullptr;
}

}  // namespace

UIAssets& UIAssets::current() {
    static UIAssets assets{default_sprite, default_atlas, default_font};
    return assets;
}

}  // namespace KorviPlugin::UI
