#pragma once
// A text graphic: UTF-8 laid out in its rectangle with a font rasterised at the
// canvas's screen scale. Texts lay out again when their font's atlas was rebuilt;
// changes of the text or its settings are reported to the UI (layout groups and
// fitters measure texts).
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    // The font (the default font when none is set).
    const std::shared_ptr<Font>& font() const;
    void set_font(std::shared_ptr<Font> font);
    const TextSettings& settings() const { return settings_; }
    void set_settings(const TextSettings& settings);
    void set_font_size(float size);
    void set_alignment(TextAnchor anchor);
    void set_wrap(bool wrap);
    void set_line_spacing(float spacing);
    void set_best_fit(bool on);
    void set_min_size(float size);
    static void describe(TypeBuilder<Text>& t);

    // The font's atlas changed: glyph positions are stale, lay out again.
    void font_texture_changed() { set_vertices_dirty(); }
    // The layout of the last rebuild (carets for text input).
    const TextLayout& layout() const { return layout_; }
    // Size the text needs with lines broken at `max_width` (when wrapping).
    Vector2 preferred_size(float max_width) const;

    TexturePtr main_texture() const override;

protected:
    void on_create() override;
    void on_destroy() override;
    void populate_mesh(MeshBuilder& out) override;

private:
    // The text or its settings changed: the mesh is rebuilt and the layouts measuring it run again.
    void changed();

    std::string text_;
    std::shared_ptr<Font> font_;
    TextSettings settings_;
    TextLayout layout_;
    ListenerToken rebuilt_;
};

// The texture of a font's glyph atlas (white with the coverage as alpha), updated when the atlas changed.
TexturePtr font_texture(Font& font);

}  // namespace engine::ui
