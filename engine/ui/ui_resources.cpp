/*
 * Turns resource bytes into sprite atlases and fonts, and registers the two loaders with the
 * World's resources. A loader gets the bytes with their names, parses them and reports bad input
 * as a LoadError carrying the display file. The atlas loader may call back into the same resources
 * for its page image.
 */
#include "engine/ui/ui_resources.h"

#include "engine/render/render_types.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite_atlas.h"

#include <filesystem>

namespace engine::ui {
namespace {

std::string last_part(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::shared_ptr<Resource> load_atlas(const ResourceSource& s) {
    // The page: the file beside the atlas file, else (an atlas from a bundle) the
    // texture resource of that name beside the atlas's name.
    auto read_page = [&](const std::string& page) -> std::optional<Image> {
        // Resources made from bundle bytes are shown as "bundle:<name>" and have no file.
        const bool from_file = s.display_file.rfind("bundle:", 0) != 0;
        // The error code overload makes a missing or unreadable path count as "no file" instead of
        // throwing.
        std::error_code ec;
        if (const auto beside = s.file.parent_path() / page; from_file && std::filesystem::is_regular_file(beside, ec))
            return read_image(beside);
        const auto slash = s.name.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "" : s.name.substr(0, slash + 1);
        // For an atlas named "ui/icons" with page "page0.png", this asks for the texture
        // "ui/page0": the atlas's folder, then the page name without its extension.
        const auto texture = s.resources.load<TextureResource>(folder + std::filesystem::path(page).stem().string());
        if (!texture || !texture->get()) return std::nullopt;
        Image image;
        image.width = texture->get()->width();
        image.height = texture->get()->height();
        image.pixels = texture->get()->pixels();
        return image;
    };
    try {
        return SpriteAtlas::parse(s.bytes, last_part(s.name), read_page);
    } catch (const std::exception& e) {
        // Whatever the parser throws leaves here as one LoadError, so the message names the atlas
        // along with the cause.
        throw LoadError(s.display_file, "", "", std::string("not a sprite atlas: ") + e.what());
    }
}

std::shared_ptr<Resource> load_font(const ResourceSource& s) {
    // The bytes are copied into shared storage, so the face does not depend on the source's own
    // buffer.
    auto bytes = std::make_shared<const std::vector<unsigned char>>(s.bytes.begin(), s.bytes.end());
    auto face = FontFace::from_bytes(std::move(bytes), last_part(s.name));
    if (!face) throw LoadError(s.display_file, "", "", "not a font file");
    return std::make_shared<Font>(last_part(s.name), std::vector<std::shared_ptr<FontFace>>{std::move(face)});
}

}  // namespace

void add_ui_resource_types(World& world) {
    Resources& resources = world.resources();
    // The atlas type stands for the whole set: once it is present, neither the root nor the font
    // suffixes are added a second time.
    if (resources.has_type("atlas")) return;
    resources.add_fallback_root(world.options().generated_root / "resources");
    resources.add_type("atlas", ".atlas.json", load_atlas);
    for (const char* suffix : {".ttf", ".otf", ".ttc"}) resources.add_type("font", suffix, load_font);
}

}  // namespace engine::ui
