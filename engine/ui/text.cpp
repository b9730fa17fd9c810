/*
 * Turns a string and its settings into textured glyph quads, and keeps one shared texture per font
 * in step with that font's atlas. A change of text, font or settings marks the mesh dirty and, on
 * a live text, tells the UI system that layouts must run again. The later mesh rebuild lays the
 * text out, keeps the result for caret lookups and emits one rectangle per glyph.
 */
#include "engine/ui/text.h"

#include <map>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

TexturePtr font_texture(Font& font) {
    struct Entry {
        TexturePtr texture;
        std::uint32_t version = 0;
        int width = 0;
    };
    static std::map<const Font*, Entry> textures;
    Entry& e = textures[&font];
    const GlyphAtlas& atlas = font.atlas();
    if (!e.texture || e.version != atlas.version() || e.width != atlas.width()) {
        std::vector<std::uint8_t> rgba(atlas.coverage().size() * 4, 255);
        for (std::size_t i = 0; i < atlas.coverage().size(); ++i) rgba[i * 4 + 3] = atlas.coverage()[i];
        // Later atlas changes rewrite the same texture object, so whoever already holds the
        // pointer sees the new pixels.
        if (!e.texture) e.texture = Texture::from_rgba(atlas.width(), atlas.height(), rgba, "Font " + font.name());
        else e.texture->set_pixels(atlas.width(), atlas.height(), rgba);
        e.version = atlas.version();
        e.width = atlas.width();
    }
    return e.texture;
}

void Text::on_create() {
    rebuilt_ = Font::texture_rebuilt().add([this](Font& f) {
        // The signal passes the font concerned; font() resolves the default, so a text without its
        // own font reacts as well.
        if (&f == font().get()) font_texture_changed();
    });
}

// The listener captures this, so it must not outlive the text.
void Text::on_destroy() { Font::texture_rebuilt().remove(rebuilt_); }

void Text::changed() {
    set_vertices_dirty();
    // Only a live text is measured by a layout; one that goes live is reported then.
    if (!is_active_and_enabled()) return;
    if (UISystem* ui = world().find_service<UISystem>()) ui->layout_changed(object());
}

void Text::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

const std::shared_ptr<Font>& Text::font() const { return font_ ? font_ : Font::default_font(); }

void Text::set_font(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    changed();
}

void Text::set_settings(const TextSettings& settings) {
    settings_ = settings;
    changed();
}

void Text::set_font_size(float size) {
    settings_.size = size;
    changed();
}

void Text::set_alignment(TextAnchor anchor) {
    settings_.alignment = anchor;
    changed();
}

void Text::set_wrap(bool wrap) {
    settings_.wrap = wrap;
    changed();
}

void Text::set_line_spacing(float spacing) {
    settings_.line_spacing = spacing;
    changed();
}

void Text::set_best_fit(bool on) {
    settings_.best_fit = on;
    changed();
}

void Text::set_min_size(float size) {
    settings_.min_size = size;
    changed();
}

Vector2 Text::preferred_size(float max_width) const {
    if (!font()) return {};
    TextSettings s = settings_;
    // The same scale as in populate_mesh: glyphs are measured at whole pixel sizes, so another
    // scale could break the lines elsewhere.
    if (const Canvas* c = canvas()) s.pixel_scale = c->scale_factor();
    return measure_text(*font(), text_, s, max_width);
}

TexturePtr Text::main_texture() const { return font() ? font_texture(*font()) : nullptr; }

void Text::populate_mesh(MeshBuilder& out) {
    layout_ = {};
    if (!font()) return;
    TextSettings s = settings_;
    if (const Canvas* c = canvas()) s.pixel_scale = c->scale_factor();
    layout_ = layout_text(*font(), text_, rect_transform().rect(), s);
    // Read after the layout, which may add glyphs and so change the atlas.
    const GlyphAtlas& atlas = font()->atlas();
    const float aw = float(atlas.width()), ah = float(atlas.height());
    const Color32 c = color32();
    for (const TextLayout::Quad& q : layout_.quads) {
        const float u0 = float(q.atlas_x) / aw, u1 = float(q.atlas_x + q.width) / aw;
        // Atlas rows count down from the top while v runs upwards: in an atlas 256 high, a glyph
        // at row 64 and 32 high spans v 0.625 to 0.75.
        const float v_top = 1.0f - float(q.atlas_y) / ah, v_bottom = 1.0f - float(q.atlas_y + q.height) / ah;
        out.add_rect(q.rect, {u0, v_bottom, u1 - u0, v_top - v_bottom}, c);
    }
}

}  // namespace engine::ui
