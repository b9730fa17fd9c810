/*
 * Checks three layers that build on each other: UTF-8 decoding, the font with its fallback face
 * and glyph atlas, and the layout that turns a string into lines, quads and carets. Layout results
 * refer to code points, so the tests decode the same string to read a line or quad back. The tests
 * share the process-wide default font and the static rebuilt signal, so one that touches pending
 * notices flushes them itself. Coordinates grow upwards: a later line has a smaller baseline.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

Font& font() {
    const auto& f = Font::default_font();
    EXPECT_NE(f, nullptr);
    return *f;
}

// Line ranges count code points, with end exclusive, so the text is decoded once, sliced, and each
// slice encoded again. Slicing the UTF-8 bytes directly would cut Chinese characters apart.
std::vector<std::string> line_texts(const std::string& utf8, const TextLayout& l) {
    const std::u32string cps = decode_utf8(utf8);
    std::vector<std::string> out;
    for (const auto& line : l.lines)
        out.push_back(encode_utf8(std::u32string_view(cps).substr(line.begin, line.end - line.begin)));
    return out;
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
    const std::string text = "Score 得分 \xF0\x9F\x98\x80";
    EXPECT_EQ(encode_utf8(decode_utf8(text)), text);
    // Six for "Score " with its space, two Chinese characters, one space and one emoji make 10,
    // although the string takes 17 bytes.
    EXPECT_EQ(utf8_length(text), 10u);
    EXPECT_EQ(decode_utf8("a\xC3"), U"a\uFFFD");                    // cut short
    // Each malformed byte gets its own replacement character, so two bad bytes give two and the
    // three-byte surrogate below gives three.
    EXPECT_EQ(decode_utf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(decode_utf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
}

TEST(Font, ChineseComesFromTheFallbackFace) {
    Font& f = font();
    ASSERT_EQ(f.faces().size(), 2u);
    EXPECT_EQ(f.glyph(U'A', 24).face, 0);
    EXPECT_EQ(f.glyph(U'得', 24).face, 1);
    EXPECT_TRUE(f.glyph(U'得', 24).has_bitmap);
    EXPECT_FALSE(f.glyph(U' ', 24).has_bitmap);
    // A space has no bitmap to draw but still moves the pen.
    EXPECT_GT(f.glyph(U' ', 24).advance, 0);
}

TEST(TextLayout, WrapsAtSpacesAndBetweenChineseCharacters) {
    TextSettings s;
    s.size = 20;
    const std::string latin = "alpha beta gamma delta";
    // The limit comes from the wider half, measured at a width so large that nothing wraps. Each
    // half then fits, while the spare 2 units are too few for another word.
    const float word = std::max(measure_text(font(), "alpha beta", s, 1e6f).x,
                                measure_text(font(), "gamma delta", s, 1e6f).x);
    const TextLayout l = layout_text(font(), latin, Rect{0, 0, word + 2, 200}, s);
    // The space at the break stays in the range of the line it ends, so the ranges still cover the
    // whole text.
    EXPECT_EQ(line_texts(latin, l), (std::vector<std::string>{"alpha beta ", "gamma delta"}));

    const std::string chinese = "生命值得分生命值";
    const float three = measure_text(font(), "生命值", s, 1e6f).x;
    // One spare unit cannot hold a fourth character, so the eight characters split 3, 3 and 2 with
    // no space between them.
    const TextLayout c = layout_text(font(), chinese, Rect{0, 0, three + 1, 200}, s);
    EXPECT_EQ(line_texts(chinese, c), (std::vector<std::string>{"生命值", "得分生", "命值"}));
}

TEST(TextLayout, ExplicitBreaksAndNoWrap) {
    TextSettings s;
    s.size = 20;
    s.wrap = false;
    const std::string text = "one two three\nfour";
    const TextLayout l = layout_text(font(), text, Rect{0, 0, 10, 200}, s);
    // The newline belongs to neither line's range, and a width of 10 causes no break while wrap is
    // off.
    EXPECT_EQ(line_texts(text, l), (std::vector<std::string>{"one two three", "four"}));
    EXPECT_GT(l.extent.x, 10);
    EXPECT_NEAR(l.lines[0].baseline - l.lines[1].baseline, l.line_height, 1.0f);  // baselines sit on whole pixels
}

TEST(TextLayout, CarriageReturnsBreakLinesAndDrawNothing) {
    TextSettings s;
    s.size = 20;
    s.wrap = false;
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\r\ntwo", {"one", "two"}},
        {"one\rtwo", {"one", "two"}},
        {"one\r\n\r\ntwo", {"one", "", "two"}},
        {"one\n\rtwo", {"one", "", "two"}},
    };
    // "\r\n" counts as one break, but "\n\r" counts as two and leaves an empty line between them.
    for (const auto& c : cases) {
        const TextLayout l = layout_text(font(), c.text, Rect{0, 0, 400, 200}, s);
        EXPECT_EQ(line_texts(c.text, l), c.lines) << c.text;
        const std::u32string cps = decode_utf8(c.text);
        // A quad's index points at the code point it draws.
        for (const TextLayout::Quad& q : l.quads) EXPECT_NE(cps[q.index], U'\r') << c.text;
        // Break characters keep their carets too: "one\r\ntwo" has 8 code points and so 9 carets.
        EXPECT_EQ(l.carets.size(), cps.size() + 1);
    }
}

TEST(TextLayout, AlignmentTable) {
    TextSettings s;
    s.size = 20;
    const Rect r{100, 50, 300, 200};
    struct Case {
        TextAnchor anchor;
        int column, row;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},  {TextAnchor::UpperCenter, 1, 0},  {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::LowerCenter, 1, 2},  {TextAnchor::LowerRight, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        s.alignment = c.anchor;
        const TextLayout l = layout_text(font(), "Hi", r, s);
        ASSERT_EQ(l.lines.size(), 1u);
        const float w = l.lines[0].width;
        const float expect_x = c.column == 0 ? r.x : c.column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
        EXPECT_NEAR(l.lines[0].x, expect_x, 1.0f);
        // Descent is a positive distance below the baseline, so it is subtracted.
        const float top = l.lines[0].baseline + l.ascent, bottom = l.lines[0].baseline - l.descent;
        const float expect_mid = c.row == 0   ? r.y + r.height - (top - bottom) / 2
                                 : c.row == 1 ? r.y + r.height / 2
                                              : r.y + (top - bottom) / 2;
        EXPECT_NEAR((top + bottom) / 2, expect_mid, 1.0f);
    }
}

TEST(TextLayout, BestFitShrinksUntilTheTextFits) {
    TextSettings s;
    s.size = 60;
    s.best_fit = true;
    s.min_size = 8;
    const Rect r{0, 0, 200, 60};
    // Wrapping is on by default, so a smaller size helps twice: the lines get lower and fewer of
    // them are needed.
    const TextLayout l = layout_text(font(), "A fairly long caption that will not fit at sixty", r, s);
    EXPECT_LT(l.size, 60);
    EXPECT_GE(l.size, 8);
    EXPECT_LE(l.extent.y, r.height + 0.01f);
    // One size up no longer fits.
    TextSettings bigger = s;
    // With best fit off the size is used as given, which shows that the chosen size is the largest
    // that fits and not merely one that does.
    bigger.best_fit = false;
    bigger.size = l.size + 1;
    EXPECT_GT(layout_text(font(), "A fairly long caption that will not fit at sixty", r, bigger).extent.y, r.height);
    // Text that fits keeps its size.
    EXPECT_EQ(layout_text(font(), "Hi", Rect{0, 0, 400, 100}, s).size, 60);
}

TEST(TextLayout, CaretsAdvanceThroughTheText) {
    TextSettings s;
    s.size = 20;
    const TextLayout l = layout_text(font(), "ab得", Rect{0, 0, 500, 100}, s);
    // Three code points give a caret before each one and a last caret after the text.
    ASSERT_EQ(l.carets.size(), 4u);
    EXPECT_LT(l.carets[0].x, l.carets[1].x);
    EXPECT_LT(l.carets[1].x, l.carets[2].x);
    EXPECT_LT(l.carets[2].x, l.carets[3].x);
    EXPECT_NEAR(l.carets[3].x - l.carets[0].x, l.lines[0].width, 0.5f);
}

TEST(TextLayout, PixelScaleRasterisesAtScreenSize) {
    TextSettings s;
    s.size = 20;
    s.pixel_scale = 2;
    const TextLayout l = layout_text(font(), "W", Rect{0, 0, 500, 100}, s);
    ASSERT_EQ(l.quads.size(), 1u);
    // The bitmap is twice the canvas size of the quad.
    EXPECT_NEAR(float(l.quads[0].width), l.quads[0].rect.width * 2, 0.01f);
    // Only the bitmap grows with the pixel scale; the quad's rect stays in canvas units.
    EXPECT_GT(l.quads[0].width, 25);
}

TEST(Font, GrowingAtlasSendsOneRebuiltNoticeAtTheNextFlush) {
    auto f = Font::load("Small", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
    ASSERT_NE(f, nullptr);
    // Clears notices left pending by earlier tests, so that the counts below belong to this font.
    Font::flush_rebuilt();
    int notices = 0;
    // The signal is static and the listener captures locals by reference, so the token is kept to
    // remove it before they go out of scope.
    const ListenerToken token = Font::texture_rebuilt().add([&](Font& which) {
        if (&which == f.get()) ++notices;
    });
    const int start = f->atlas().width();
    // Asks for a new ideograph each round until the atlas has to widen.
    for (char32_t c = 0x4E00; f->atlas().width() == start; ++c) f->glyph(c, 40);
    EXPECT_EQ(notices, 0);  // never from inside glyph()
    EXPECT_TRUE(f->rebuild_pending());
    EXPECT_GE(Font::flush_rebuilt(), 1);
    EXPECT_EQ(notices, 1);
    // The first flush used up the pending notice, so a second has nothing to send.
    EXPECT_EQ(Font::flush_rebuilt(), 0);
    Font::texture_rebuilt().remove(token);
}

TEST(Font, FullAtlasStartsOverAndStillServesGlyphs) {
    auto f = std::make_shared<Font>("Tiny", Font::default_font()->faces());
    f->atlas() = GlyphAtlas(64, 64);
    // These 64 glyphs at size 20 need far more than the atlas's 4096 pixels, so room runs out on
    // the way; each request must still return a bitmap.
    for (char32_t c = 0x4E00; c < 0x4E40; ++c) EXPECT_TRUE(f->glyph(c, 20).has_bitmap);
    EXPECT_TRUE(f->rebuild_pending());
    // Takes the pending notice while this font is alive, leaving none for a later test.
    Font::flush_rebuilt();
}

TEST(Font, MissingFileIsLoggedAndLeftOut) {
    // The capture has to exist before the load that writes the message.
    LogCapture cap;
    auto f = Font::load("Mixed", {"/no/such/font.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->faces().size(), 1u);
    EXPECT_TRUE(cap.contains("/no/such/font.ttf"));
    // A load returns null when no file gives a face; one good file was enough above.
    EXPECT_EQ(Font::load("None", {"/no/such/font.ttf"}), nullptr);
}

}  // namespace
}  // namespace engine::ui
