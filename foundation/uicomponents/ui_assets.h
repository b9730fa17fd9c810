#pragma once
// How the UI components load sprites, atlases and fonts by resource path. The
// defaults load them as resources of the running World, language-first and with
// downloaded overrides first: an atlas ("Atlas_Menu"), a sprite (an image
// resource, or "<atlas>/<sprite>"), a font ("UI/Body"; empty or "Default" is the
// built-in font). Tests may replace them.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/sprite_atlas.h"
#include "foundation/uicomponents/atlas.h"

namespace KorviPlugin::UI {

struct UIAssets {
    std::function<engine::ui::SpritePtr(const std::string& path)> load_sprite;
    std::function<std::shared_ptr<Atlas>(const std::string& path)> load_atlas;
    std::function<std::shared_ptr<engine::ui::Font>(const std::string& path)> load_font;

    // The loaders in use (the defaults until replaced).
    static UIAssets& current();
};

}  // namespace KorviPlugin::UI
