/*
 * Places text in three passes: measure every code point in screen pixels, break the run into line
 * spans, then position glyph quads and carets in canvas units. Breaking works on pixel widths, and
 * results are divided by the pixel scale on the way out. Best fit repeats the whole process at
 * other sizes, and measuring reuses it with a rectangle of no height. Glyphs, advances and carets
 * all share the code point index of the decoded text.
 */
#include "engine/ui/text_layout.h"

#include <cmath>
#include <limits>

#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

// The no-break space is not listed, so it neither offers a break nor is trimmed from a line's
// width.
bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Texts from files written on other systems end lines with CR LF or a lone CR: both
// break the line like LF and draw nothing.
bool is_break(char32_t c) { return c == U'\n' || c == U'\r'; }

// Characters of scripts written without spaces: a line may break before or after each.
bool breaks_anywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Both arrays have one entry per code point; a line break keeps a zero advance and an empty glyph.
struct Run {
    std::vector<float> advance;  // pixels, kerning with the previous character included
    std::vector<Glyph> glyphs;
};

Run measure(Font& font, std::u32string_view text, int pixels) {
    Run run;
    run.advance.resize(text.size());
    run.glyphs.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (is_break(c)) continue;
        const Glyph& g = font.glyph(c == U'\t' ? U' ' : c, pixels);
        run.glyphs[i] = g;
        // A tab is as wide as four spaces, wherever it stands in the line; there are no tab stops.
        run.advance[i] = (c == U'\t' ? 4 : 1) * g.advance;
        if (i > 0 && !is_break(text[i - 1])) run.advance[i] += font.kerning(run.glyphs[i - 1], g, pixels);
    }
    return run;
}

struct LineSpan {
    std::size_t begin, end;  // end excludes the break character
    float width;             // pixels, trailing spaces not counted
};

// Greedy breaking, with at least one line returned even for empty text. With 10 pixels a character
// and a limit of 35, "ab cd" overflows at 'd' or earlier: 'c' brings x to 40, the break noted
// before 'c' is used, and the lines are [0, 3) and [3, 5), each 20 wide.
std::vector<LineSpan> break_lines(std::u32string_view text, const Run& run, bool wrap, float max_width) {
    std::vector<LineSpan> lines;
    std::size_t begin = 0;
    auto width_of = [&](std::size_t b, std::size_t e) {
        while (e > b && is_space(text[e - 1])) --e;
        float w = 0;
        for (std::size_t i = b; i < e; ++i) w += run.advance[i];
        return w;
    };
    // Runs once more when begin equals the length, so a text ending in a line break gets a last
    // empty line for the caret.
    while (begin <= text.size()) {
        float x = 0;
        std::size_t i = begin;
        std::size_t last_break = std::string::npos;  // a line may end before this index
        std::size_t end = text.size();
        std::size_t next = text.size() + 1;
        for (; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (is_break(c)) {
                end = i;
                // CR LF counts as one break, so both characters are skipped.
                next = c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n' ? i + 2 : i + 1;
                break;
            }
            // Noted before the overflow test, so the character that overflows can itself start the
            // next line.
            if (i > begin && (is_space(text[i - 1]) || breaks_anywhere(c) || breaks_anywhere(text[i - 1])) &&
                !is_space(c))
                last_break = i;
            x += run.advance[i];
            // Spaces may hang over the edge. Requiring i > begin leaves at least one character on
            // each line, so a rectangle narrower than a glyph cannot stall the loop.
            if (wrap && x > max_width + 0.01f && !is_space(c) && i > begin) {
                end = last_break != std::string::npos ? last_break : i;
                next = end;
                break;
            }
        }
        if (i == text.size()) {
            end = text.size();
            next = text.size() + 1;
        }
        lines.push_back({begin, end, width_of(begin, end)});
        begin = next;
        // Spaces where a wrapped line broke belong to no line.
        if (begin < text.size() && next == end)
            while (begin < text.size() && is_space(text[begin])) ++begin;
    }
    return lines;
}

TextLayout layout_at(Font& font, std::u32string_view text, const Rect& rect, const TextSettings& s, float size) {
    const float scale = s.pixel_scale > 0 ? s.pixel_scale : 1.0f;
    // Glyphs exist only at whole pixel sizes: size 28 at scale 1.5 is rasterised at 42.
    const int pixels = std::max(1, int(std::lround(size * scale)));
    const Run run = measure(font, text, pixels);
    const std::vector<LineSpan> spans = break_lines(text, run, s.wrap, rect.width * scale);
    const Font::LineMetrics m = font.line_metrics(pixels);

    TextLayout out;
    out.size = size;
    out.ascent = m.ascent / scale;
    out.descent = m.descent / scale;
    out.line_height = m.line_height * s.line_spacing / scale;
    // Relies on break_lines never returning an empty list; the unsigned subtraction would wrap
    // otherwise.
    const float total = out.ascent + out.descent + out.line_height * float(spans.size() - 1);
    float widest = 0;
    for (const LineSpan& l : spans) widest = std::max(widest, l.width / scale);
    out.extent = {widest, total};

    const int a = int(s.alignment);
    // Depends on the order of TextAnchor: LowerCenter is 7, which gives column 1 and row 2.
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const float free_y = rect.height - total;
    // y runs upwards. With a height of 100 and a total of 40, middle alignment starts 30 below the
    // upper edge; text too tall makes free_y negative and spills over both edges.
    const float top = rect.y + rect.height - (row == 0 ? 0 : row == 1 ? free_y * 0.5f : free_y);

    out.carets.resize(text.size() + 1);
    for (std::size_t li = 0; li < spans.size(); ++li) {
        const LineSpan& span = spans[li];
        const float w = span.width / scale;
        TextLayout::Line line;
        line.begin = span.begin;
        line.end = span.end;
        line.width = w;
        line.x = rect.x + (column == 0 ? 0 : column == 1 ? (rect.width - w) * 0.5f : rect.width - w);
        line.baseline = top - out.ascent - out.line_height * float(li);
        // Whole screen pixels keep glyphs crisp.
        line.x = std::round(line.x * scale) / scale;
        line.baseline = std::round(line.baseline * scale) / scale;
        float pen = 0;  // pixels
        for (std::size_t i = span.begin; i < span.end; ++i) {
            out.carets[i] = {line.x + pen / scale, int(li)};
            const Glyph& g = run.glyphs[i];
            if (g.has_bitmap && !is_space(text[i])) {
                TextLayout::Quad q;
                // Only the drawn position is rounded; the pen keeps its fraction, so rounding
                // errors do not add up along the line.
                const float gx = std::round(pen + g.left), gy = g.top;
                q.rect = {line.x + gx / scale, line.baseline + (gy - float(g.height)) / scale, float(g.width) / scale,
                          float(g.height) / scale};
                q.atlas_x = g.atlas_x;
                q.atlas_y = g.atlas_y;
                q.width = g.width;
                q.height = g.height;
                q.index = i;
                out.quads.push_back(q);
            }
            pen += run.advance[i];
        }
        // At a wrap this index is also the next line's first character, whose pass overwrites it,
        // so the caret shows at the start of the new line.
        out.carets[span.end] = {line.x + pen / scale, int(li)};
        // Characters skipped between lines (break spaces) sit at the end of this line.
        const std::size_t next_begin = li + 1 < spans.size() ? spans[li + 1].begin : text.size() + 1;
        for (std::size_t i = span.end + 1; i < next_begin && i <= text.size(); ++i)
            out.carets[i] = out.carets[span.end];
        out.lines.push_back(line);
    }
    return out;
}

}  // namespace

TextLayout layout_text(Font& font, std::u32string_view text, const Rect& rect, const TextSettings& settings) {
    TextLayout layout = layout_at(font, text, rect, settings, settings.size);
    if (!settings.best_fit) return layout;
    auto fits = [&](const TextLayout& l) {
        return l.extent.y <= rect.height + 0.01f && (settings.wrap || l.extent.x <= rect.width + 0.01f);
    };
    if (fits(layout)) return layout;
    // Largest whole size that fits, by bisection between the minimum and the set size.
    int lo = int(std::ceil(std::min(settings.min_size, settings.size))), hi = int(std::floor(settings.size)) - 1;
    // If even the minimum size is too large, that layout is returned and the text overflows.
    TextLayout best = layout_at(font, text, rect, settings, float(lo));
    if (!fits(best)) return best;
    while (lo < hi) {
        // Rounded up so the loop advances: with lo 19 and hi 20 it tries 20, where rounding down
        // would try 19 forever.
        const int mid = (lo + hi + 1) / 2;
        TextLayout l = layout_at(font, text, rect, settings, float(mid));
        if (fits(l)) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

TextLayout layout_text(Font& font, std::string_view utf8, const Rect& rect, const TextSettings& settings) {
    return layout_text(font, std::u32string_view(decode_utf8(utf8)), rect, settings);
}

Vector2 measure_text(Font& font, std::string_view utf8, const TextSettings& settings, float max_width) {
    TextSettings s = settings;
    // The extent must be that of the set size, and shrinking into a height of 0 would spoil it.
    s.best_fit = false;
    const float width = s.wrap ? max_width : std::numeric_limits<float>::max() / 4;
    return layout_text(font, utf8, Rect{0, 0, width, 0}, s).extent;
}

}  // namespace engine::ui
