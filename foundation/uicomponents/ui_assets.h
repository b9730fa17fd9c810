#pragma once
// How the UI components load sprites, atlases and fonts by resource path. The
// defaults read the engine's generated atlases ("Atlas_Menu", "<atlas>/<sprite>")
// and font files; the game installs its language-first resource loader here.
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
