/*
 * Resolves an atlas through the preloader's cache first and loads it only on a miss, then searches
 * its sprites by name. Without a preloader the lookup still works, but each call loads again.
 */
#include "ui/toolkit/atlas_manager.h"

#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "services/boot/ui_preload_manager.h"
#include "services/boot/zud_update.h"

engine::ui::SpritePtr AtlasManager::GetSprite(const std::string& atlasName, const std::string& spriteName) {
    UIPreLoadManager* cache = Update::ZudUpdate::PreloadManager();
    UIPreLoadManager::AtlasPtr atlas = cache ? cache->GetAtlasByAtlasName(atlasName) : nullptr;
    if (!atlas) {
        // A loader that has been set takes precedence; the current world's resources are used only
        // without one.
        if (UIPreLoadManager::AtlasLoader) atlas = UIPreLoadManager::AtlasLoader(atlasName);
        else if (engine::World* world = engine::World::current())
            atlas = world->resources().load<engine::ui::SpriteAtlas>(atlasName);
        if (cache) cache->SaveAtlas(atlasName, atlas);
    }
    if (!atlas) {
        engine::log::error("未找到Atlas：" + atlasName + "！");
        return nullptr;
    }
    // A linear search that steps over empty entries; a name that is not found gives null without a
    // log line.
    for (const engine::ui::SpritePtr& sprite : atlas->sprites())
        if (sprite && sprite->name == spriteName) return sprite;
    return nullptr;
}
