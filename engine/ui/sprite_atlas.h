#pragma once
// Sprites and sprite atlases: a PNG page with a JSON list of named rectangles
// and slicing borders, as tools/atlasgen writes them.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image_io.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/image_mesh.h"

namespace engine::ui {

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;                       // pixels of the texture, origin bottom-left
    Vector4 border;                  // pixels: left, bottom, right, top
    float pixels_per_unit = 100.0f;  // for sprites placed in the world

    Vector2 size() const { return rect.size(); }
    SpriteFrame frame() const;
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A whole texture as one sprite.
SpritePtr make_sprite(TexturePtr texture, std::string name = {});

// An atlas is a named resource ("atlas": <name>.atlas.json with its page image
// beside it, see add_ui_resource_types), loaded through the World's resources.
class SpriteAtlas : public Resource {
public:
    // Reads an atlas file and the page it names beside it; nullptr (logged) on failure.
    static std::shared_ptr<SpriteAtlas> load(const std::filesystem::path& json_path);
    // An atlas from its JSON text; `read_page` gives the image of the page file the
    // text names (a plain file name: the atlas cannot point elsewhere). Throws
    // std::runtime_error naming what is wrong.
    static std::shared_ptr<SpriteAtlas> parse(
        std::string_view json_text, const std::string& default_name,
        const std::function<std::optional<Image>(const std::string& page_file)>& read_page);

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
