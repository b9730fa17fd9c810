#pragma once
// Sprites and sprite atlases: a PNG page with a JSON list of named rectangles
// and slicing borders, as tools/atlasgen writes them.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/image_mesh.h"

namespace engine::ui {

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;            // pixels of the texture, origin bottom-left
    Vector4 border;    // pixels: left, bottom, right, top
    float pixels_per_unit = 100.0f;  // for sprites placed in the world

    Vector2 size() const { return rect.size(); }
    SpriteFrame frame() const;
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A whole texture as one sprite.
SpritePtr make_sprite(TexturePtr texture, std::string name = {});

class SpriteAtlas {
public:
    // Reads <name>.json and the page it names beside it; nullptr (logged) on failure.
    static std::shared_ptr<SpriteAtlas> load(const std::filesystem::path& json_path);
    // An atlas by name from the search folders, loaded once and kept.
    static std::shared_ptr<SpriteAtlas> find(const std::string& name);
    // Folders searched by find(): the generated atlases (<generated>/ui), then
    // <assets>/ui of the streaming-assets folder.
    static std::vector<std::filesystem::path> search_folders();

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    const std::vector<SpritePtr>& sprites() const { return sprites_; }
    // The first sprite of that name, or nullptr.
    SpritePtr sprite(const std::string& name) const;

private:
    std::string name_;
    TexturePtr texture_;
    std::vector<SpritePtr> sprites_;
    std::map<std::string, SpritePtr, std::less<>> by_name_;
};

}  // namespace engine::ui
