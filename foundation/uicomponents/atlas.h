#pragma once
// The sprite atlas asset of the UI templates: parallel lists of sprites and
// their names, looked up by name once loaded.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprite_atlas.h"

class Atlas {
public:
    std::vector<engine::ui::SpritePtr> Sprites;  // entries may be missing (null)
    std::vector<std::string> SpriteNames;        // parallel to Sprites, at least as long
    std::map<std::string, engine::ui::SpritePtr> Dics;

    // Builds Dics after the asset was loaded: the first sprite of a name wins;
    // a missing sprite is logged and left out.
    void OnAfterLoad();
    // The sprite of that name, or null.
    engine::ui::SpritePtr GetSprite(const std::string& spriteName) const;

    // The asset of an engine sprite atlas (its sprites in page order), loaded.
    static std::shared_ptr<Atlas> FromSpriteAtlas(const engine::ui::SpriteAtlas& atlas);
};
