#pragma once
// Lays out UTF-8 text in a rectangle: lines broken at spaces and between CJK
// characters, aligned, spaced, optionally shrunk to fit.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/ui_math.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextSettings {
    float size = 28;  // em size in canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;           // break lines at the rectangle's width
    float line_spacing = 1.0f;  // multiple of the font's line height
    bool best_fit = false;      // shrink (down to min_size) until the text fits; never grows past `size`
    float min_size = 10;
    float pixel_scale = 1.0f;  // screen pixels per canvas unit; glyphs are rasterised at size x scale
};

struct TextLayout {
    struct Quad {
        Rect rect;  // canvas units, in the rectangle's space
        int atlas_x = 0, atlas_y = 0, width = 0, height = 0;
        std::size_t index = 0;  // code point index
    };
    struct Line {
        std::size_t begin = 0, end = 0;  // code points [begin, end), without the line break
        float x = 0, baseline = 0, width = 0;
    };
    struct Caret {
        float x = 0;
        int line = 0;
    };
    std::vector<Quad> quads;
    std::vector<Line> lines;
    std::vector<Caret> carets;                       // one per code point boundary (length + 1)
    float size = 0;                                  // the size used
    float line_height = 0, ascent = 0, descent = 0;  // canvas units
    Vector2 extent;                                  // widest line and the lines' total height
};

// The layout inside `rect` (canvas units). Glyphs are taken from the font's
// atlas as a side effect; a rebuilt atlas invalidates the atlas positions.
TextLayout layout_text(Font& font, std::u32string_view text, const Rect& rect, const TextSettings& settings);
TextLayout layout_text(Font& font, std::string_view utf8, const Rect& rect, const TextSettings& settings);

// Size the text needs: the widest line and the total height, with lines broken
// at `max_width` when wrapping (any width when not).
Vector2 measure_text(Font& font, std::string_view utf8, const TextSettings& settings, float max_width);

}  // namespace engine::ui
