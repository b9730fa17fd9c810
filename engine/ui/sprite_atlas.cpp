/*
 * Builds sprites, either one from a whole texture or many from an atlas's JSON text and page
 * image. load() reads the text and hands parse() a callback that reads the page from the JSON's
 * own folder, so parse() itself opens no file. The sprites of an atlas share one texture and
 * differ in rectangle and border; frame() turns a rectangle into the texture fractions used for
 * drawing.
 */
#include "engine/ui/sprite_atlas.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/render/image_io.h"

namespace engine::ui {

SpriteFrame Sprite::frame() const {
    SpriteFrame f;
    f.size = rect.size();
    f.border = border;
    // Without a texture of non-zero size the uv keeps its default, which avoids dividing by zero.
    // A 64x32 rectangle at (64, 32) in a 256x128 texture gives 0.25 for all four parts.
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const float w = float(texture->width()), h = float(texture->height());
        f.uv = {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
    }
    return f;
}

SpritePtr make_sprite(TexturePtr texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // Must come before the move below, which leaves the parameter null.
    if (texture) s->rect = {0, 0, float(texture->width()), float(texture->height())};
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::parse(
    std::string_view json_text, const std::string& default_name,
    const std::function<std::optional<Image>(const std::string& page_file)>& read_page) {
    const auto doc = nlohmann::json::parse(json_text);
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = doc.value("name", default_name);
    // Only a plain file name beside the JSON: the atlas data cannot point elsewhere.
    const std::string page = std::filesystem::path(doc.at("texture").get<std::string>()).filename().string();
    auto image = read_page(page);
    if (!image) throw std::runtime_error("cannot read its page " + page);
    const float page_height = float(image->height);
    atlas->texture_ = Texture::from_image(*image, atlas->name_);
    for (const auto& item : doc.at("sprites")) {
        auto s = std::make_shared<Sprite>();
        s->name = item.at("name").get<std::string>();
        s->texture = atlas->texture_;
        const auto& r = item.at("rect");
        // The file counts rows from the top; textures from the bottom.
        const float x = r.at(0).get<float>(), y = r.at(1).get<float>(), w = r.at(2).get<float>(),
                    h = r.at(3).get<float>();
        // On a page 256 high, a rectangle with y 10 and height 20 starts at 256 - 10 - 20 = 226
        // from the bottom.
        s->rect = {x, page_height - y - h, w, h};
        if (item.contains("border")) {
            const auto& b = item["border"];
            s->border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(), b.at(3).get<float>()};
        }
        // The name lookup keeps the first sprite of a repeated name, while the list keeps them
        // all. This copy of the pointer has to be made before s is moved into the list.
        atlas->by_name_.try_emplace(s->name, s);
        atlas->sprites_.push_back(std::move(s));
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::load(const std::filesystem::path& json_path) {
    const std::optional<std::string> text = files::try_read(json_path);
    if (!text) {
        log::error("[UI] cannot read atlas " + json_path.string());
        return nullptr;
    }
    // Catching std::exception covers the JSON library's errors for malformed text or a missing key
    // as well as the unreadable page.
    try {
        std::string stem = json_path.stem().string();
        // stem() removes only the last extension: "hud.atlas.json" gives "hud.atlas", then "hud".
        // The result serves only when the JSON has no name.
        if (stem.ends_with(".atlas")) stem.resize(stem.size() - 6);
        return parse(*text, stem, [&](const std::string& page) { return read_image(json_path.parent_path() / page); });
    } catch (const std::exception& e) {
        log::error("[UI] bad atlas " + json_path.string() + ": " + e.what());
        return nullptr;
    }
}

SpritePtr SpriteAtlas::sprite(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

}  // namespace engine::ui
