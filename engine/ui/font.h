#pragma once
// Fonts rasterised on demand with stb_truetype into a growing glyph atlas. A font
// is a primary face with fallback faces, tried in order for code points the
// primary lacks (Latin first, then a CJK face for Chinese).
#include "engine/scene/resources.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"

struct stbtt_fontinfo;

namespace engine::ui {

// One face of a TrueType file (a collection holds several).
class FontFace {
public:
    // nullptr (with an error logged) when the file cannot be read or holds no such face.
    static std::shared_ptr<FontFace> load(const std::filesystem::path& path, int index = 0);
    // A face of font file bytes (a .ttf, .otf or .ttc file's content); `name`
    // names it in messages. nullptr (logged) when the bytes hold no such face.
    static std::shared_ptr<FontFace> from_bytes(std::shared_ptr<const std::vector<unsigned char>> data,
                                                const std::string& name, int index = 0);
    ~FontFace();

    const std::string& name() const { return name_; }
    int glyph_index(char32_t cp) const;        // 0 when the face lacks the code point
    float scale_for_size(float pixels) const;  // em size in pixels -> font units
    // Unscaled vertical metrics (font units, ascent up, descent negative).
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int line_gap() const { return line_gap_; }
    int advance(int glyph) const;
    int kerning(int glyph1, int glyph2) const;
    const stbtt_fontinfo& info() const { return *info_; }

private:
    FontFace() = default;
    std::shared_ptr<const std::vector<unsigned char>> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    std::string name_;
    int ascent_ = 0, descent_ = 0, line_gap_ = 0;
};

// A single-channel page of glyph bitmaps, packed in shelves; it doubles in size
// when full until its maximum.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int initial_size = 256, int max_size = 2048);

    int width() const { return width_; }
    int height() const { return height_; }
    int max_size() const { return max_size_; }
    const std::vector<std::uint8_t>& coverage() const { return coverage_; }  // rows top first
    std::uint32_t version() const { return version_; }

    struct Slot {
        int x, y;
    };
    // Room for w x h pixels (plus a pixel of spacing); none when the largest page is full.
    std::optional<Slot> allocate(int w, int h);
    void write(Slot at, int w, int h, const std::uint8_t* pixels, int stride);
    // Forgets every glyph and shrinks back to the initial size.
    void clear();

private:
    struct Shelf {
        int y, height, used;
    };
    void grow();

    int initial_size_, max_size_;
    int width_, height_;
    std::vector<std::uint8_t> coverage_;
    std::vector<Shelf> shelves_;
    std::uint32_t version_ = 1;
};

struct Glyph {
    bool has_bitmap = false;
    int atlas_x = 0, atlas_y = 0, width = 0, height = 0;  // atlas pixels
    float left = 0, top = 0;  // bitmap corner from the pen position (pixels, top above the baseline)
    float advance = 0;        // pixels
    int face = 0;             // index in the font's faces
    int index = 0;            // glyph index in that face
};

// A font is also a named resource ("font": .ttf, .ttc, .otf files under the
// resources, see add_ui_resource_types).
class Font : public Resource {
public:
    Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A font from files, the first the primary; unreadable files are left out
    // (logged). nullptr when none can be read.
    static std::shared_ptr<Font> load(std::string name, const std::vector<std::filesystem::path>& files);
    // DejaVu Sans with WenQuanYi Micro Hei for Chinese; shared.
    static const std::shared_ptr<Font>& default_font();

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<FontFace>>& faces() const { return faces_; }

    // The glyph of a code point at an em size of `pixels`, rasterised into the atlas on first use.
    // The reference holds until the next call (a full atlas is cleared to make room).
    const Glyph& glyph(char32_t cp, int pixels);
    // Kerning between two glyphs of the same face, in pixels.
    float kerning(const Glyph& a, const Glyph& b, int pixels) const;
    struct LineMetrics {
        float ascent, descent, line_height;  // pixels; descent is positive below the baseline
    };
    LineMetrics line_metrics(int pixels) const;

    const GlyphAtlas& atlas() const { return atlas_; }
    GlyphAtlas& atlas() { return atlas_; }

    // Told after the atlas texture was rebuilt (it grew or was cleared, so the
    // atlas positions of earlier glyphs changed); texts using the font lay out
    // again. Fired from flush_rebuilt(), never from inside glyph().
    static Event<void(Font&)>& texture_rebuilt();
    // Fires texture_rebuilt for every font rebuilt since the last call; returns how many.
    static int flush_rebuilt();
    bool rebuild_pending() const { return rebuild_pending_; }

private:
    void mark_rebuilt();

    std::string name_;
    std::vector<std::shared_ptr<FontFace>> faces_;
    GlyphAtlas atlas_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    bool rebuild_pending_ = false;
    bool reported_full_ = false;
};

}  // namespace engine::ui
