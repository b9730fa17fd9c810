#pragma once
// Sprites by atlas and sprite name, through the preloader's atlas cache.
#include <string>
#include <string_view>

#include "engine/ui/sprite_atlas.h"

class AtlasManager {
public:
    static constexpr std::string_view Atlas_Menu = "Atlas_Menu";
    static constexpr std::string_view Atlas_Game = "Atlas_Game";

    // The first sprite of that name in the atlas; none for a missing sprite,
    // and none with the error "未找到Atlas：" + atlas + "！" for a missing atlas.
    // An atlas found outside the cache is handed to it.
    static engine::ui::SpritePtr GetSprite(const std::string& atlasName, const std::string& spriteName);
};
