/*
 * Loads font faces and rasterises glyphs into a shared page the first time they are asked for. A
 * face wraps stb_truetype over font bytes it keeps alive; a font asks its faces in order, draws
 * the glyph at the requested size, finds it room in its atlas and remembers the result by code
 * point and size. When the page grows or is wiped, the font queues itself once in a process-wide
 * list. A later flush empties that list and notifies listeners, so rebuild events come after the
 * glyph lookups that caused them.
 */
#include "engine/ui/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/base/log.h"

namespace engine::ui {
namespace {

std::shared_ptr<const std::vector<unsigned char>> read_shared(const std::filesystem::path& path) {
    // Faces of one collection and fonts sharing a file read it once.
    static std::map<std::filesystem::path, std::weak_ptr<const std::vector<unsigned char>>> cache;
    // Weak entries let the bytes go once no face uses them. A failed read leaves an empty entry,
    // so the next call tries the file again.
    if (auto hit = cache[path].lock()) return hit;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto data = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
    if (data->empty()) return nullptr;
    cache[path] = data;
    return data;
}

std::vector<Font*>& pending_fonts() {
    // Never destroyed: fonts held by other statics are destroyed at exit after any
    // function-local vector would be, and each one removes itself from this list.
    static auto* fonts = new std::vector<Font*>();
    return *fonts;
}

}  // namespace

std::shared_ptr<FontFace> FontFace::load(const std::filesystem::path& path, int index) {
    auto data = read_shared(path);
    if (!data) {
        log::error("[UI] cannot read font " + path.string());
        return nullptr;
    }
    return from_bytes(std::move(data), path.stem().string(), index);
}

std::shared_ptr<FontFace> FontFace::from_bytes(std::shared_ptr<const std::vector<unsigned char>> data,
                                               const std::string& name, int index) {
    if (!data || data->empty()) {
        log::error("[UI] empty font " + name);
        return nullptr;
    }
    // Turns a face number into a byte offset; it is negative when the file has no such face, which
    // is tested before stb parses anything.
    const int offset = stbtt_GetFontOffsetForIndex(data->data(), index);
    auto face = std::shared_ptr<FontFace>(new FontFace());
    face->info_ = std::make_unique<stbtt_fontinfo>();
    if (offset < 0 || !stbtt_InitFont(face->info_.get(), data->data(), offset)) {
        log::error("[UI] no font face " + std::to_string(index) + " in " + name);
        return nullptr;
    }
    // The parsed info points into these bytes, so the face must own them for as long as it lives.
    // Moving the shared pointer leaves the bytes where they are.
    face->data_ = std::move(data);
    face->name_ = name;
    stbtt_GetFontVMetrics(face->info_.get(), &face->ascent_, &face->descent_, &face->line_gap_);
    return face;
}

// Defined here because stbtt_fontinfo is only forward declared in the header, and the unique_ptr
// needs the full type to delete it.
FontFace::~FontFace() = default;

int FontFace::glyph_index(char32_t cp) const { return stbtt_FindGlyphIndex(info_.get(), int(cp)); }

// Multiply font units by this to get pixels: with 2048 units to the em, size 16 gives 1/128, so an
// advance of 1024 units is 8 pixels.
float FontFace::scale_for_size(float pixels) const { return stbtt_ScaleForMappingEmToPixels(info_.get(), pixels); }

int FontFace::advance(int glyph) const {
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &adv, &lsb);
    return adv;
}

int FontFace::kerning(int glyph1, int glyph2) const { return stbtt_GetGlyphKernAdvance(info_.get(), glyph1, glyph2); }

GlyphAtlas::GlyphAtlas(int initial_size, int max_size)
    : initial_size_(initial_size),
      max_size_(std::max(initial_size, max_size)),
      width_(initial_size),
      height_(initial_size),
      coverage_(std::size_t(initial_size) * std::size_t(initial_size), 0) {}

// Tries the existing shelves first, then a new shelf below the last one, then a larger page, until
// the glyph fits or the page is at its maximum. A shelf of height 20 takes padded heights 15 to
// 20; 14 is refused (56 < 60), so low glyphs don't waste a tall shelf.
std::optional<GlyphAtlas::Slot> GlyphAtlas::allocate(int w, int h) {
    const int pw = w + 1, ph = h + 1;  // one pixel of spacing so bilinear sampling stays inside
    for (;;) {
        if (pw <= width_) {
            for (Shelf& s : shelves_) {
                // A shelf takes glyphs up to its height, and not much smaller ones.
                if (ph <= s.height && ph * 4 >= s.height * 3 && s.used + pw <= width_) {
                    Slot slot{s.used, s.y};
                    s.used += pw;
                    return slot;
                }
            }
            // Shelves are stacked downwards in order, so the last one marks where free space
            // starts.
            const int next_y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
            if (next_y + ph <= height_) {
                shelves_.push_back({next_y, ph, pw});
                return Slot{0, next_y};
            }
        }
        if (width_ >= max_size_ && height_ >= max_size_) return std::nullopt;
        grow();
    }
}

void GlyphAtlas::grow() {
    // Doubles the page, keeping every glyph at its pixel position; shelves widen with it.
    const int nw = std::min(width_ * 2, max_size_), nh = std::min(height_ * 2, max_size_);
    std::vector<std::uint8_t> next(std::size_t(nw) * std::size_t(nh), 0);
    // Copied row by row because the row length changes. Pixel positions survive, but coordinates
    // divided by the page size don't: x 64 goes from 0.25 of a 256 page to 0.125 of a 512 one.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&next[std::size_t(y) * std::size_t(nw)], &coverage_[std::size_t(y) * std::size_t(width_)],
                    std::size_t(width_));
    coverage_ = std::move(next);
    width_ = nw;
    height_ = nh;
    ++version_;
}

// Expects a slot from allocate() for the same size, taken since the last clear(); bounds are not
// checked here.
void GlyphAtlas::write(Slot at, int w, int h, const std::uint8_t* pixels, int stride) {
    for (int y = 0; y < h; ++y)
        std::memcpy(&coverage_[std::size_t(at.y + y) * std::size_t(width_) + std::size_t(at.x)],
                    pixels + std::size_t(y) * std::size_t(stride), std::size_t(w));
    ++version_;
}

void GlyphAtlas::clear() {
    width_ = height_ = initial_size_;
    coverage_.assign(std::size_t(width_) * std::size_t(height_), 0);
    shelves_.clear();
    // Counts on instead of restarting, so a reader comparing versions still notices the wipe.
    ++version_;
}

Font::Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces)
    : name_(std::move(name)), faces_(std::move(faces)) {}

// Leaves the pending list, which holds raw pointers, so a later flush doesn't reach a destroyed
// font.
Font::~Font() { std::erase(pending_fonts(), this); }

std::shared_ptr<Font> Font::load(std::string name, const std::vector<std::filesystem::path>& files) {
    std::vector<std::shared_ptr<FontFace>> faces;
    for (const auto& f : files)
        if (auto face = FontFace::load(f)) faces.push_back(std::move(face));
    // Faces keep the order of the files, so if the first can't be read the next readable one
    // becomes the primary.
    if (faces.empty()) return nullptr;
    return std::make_shared<Font>(std::move(name), std::move(faces));
}

const std::shared_ptr<Font>& Font::default_font() {
    static const std::shared_ptr<Font> font = load("Default", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                               "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
    return font;
}

Event<void(Font&)>& Font::texture_rebuilt() {
    static Event<void(Font&)> notice;
    return notice;
}

void Font::mark_rebuilt() {
    if (rebuild_pending_) return;
    rebuild_pending_ = true;
    pending_fonts().push_back(this);
}

int Font::flush_rebuilt() {
    // The list is taken and the flags are reset before any listener runs. A listener that causes
    // another rebuild therefore queues the font for the next flush instead of extending this one.
    auto fonts = std::exchange(pending_fonts(), {});
    for (Font* f : fonts) f->rebuild_pending_ = false;
    for (Font* f : fonts) texture_rebuilt().invoke(*f);
    return int(fonts.size());
}

const Glyph& Font::glyph(char32_t cp, int pixels) {
    // Sizes outside 1 to 512 share the entry of the nearest limit: 600 is drawn and cached as 512.
    pixels = std::clamp(pixels, 1, 512);
    const auto key = std::make_pair(cp, pixels);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    Glyph g;
    // The first face with a nonzero index wins. If none has the code point, face 0 and index 0
    // remain, which is the primary's missing-glyph shape. At least one face is required.
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (const int index = faces_[i]->glyph_index(cp)) {
            g.face = int(i);
            g.index = index;
            break;
        }
    }
    const FontFace& face = *faces_[std::size_t(g.face)];
    const float scale = face.scale_for_size(float(pixels));
    g.advance = float(face.advance(g.index)) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face.info(), g.index, scale, scale, &x0, &y0, &x1, &y1);
    g.left = float(x0);
    // stb boxes have y pointing down from the baseline, so a y0 of -12 becomes a top of 12.
    g.top = float(-y0);
    g.width = x1 - x0;
    g.height = y1 - y0;
    // Blank glyphs such as a space have an empty box: they take no atlas room but are still cached
    // for their advance.
    if (g.width > 0 && g.height > 0) {
        const int before = atlas_.width();
        auto slot = atlas_.allocate(g.width, g.height);
        if (!slot) {
            // The largest page is full: start again with only the glyphs asked for from now on.
            atlas_.clear();
            // Cached glyphs hold positions on the wiped page, so they must go together with it.
            glyphs_.clear();
            mark_rebuilt();
            slot = atlas_.allocate(g.width, g.height);
        } else if (atlas_.width() != before) {
            mark_rebuilt();
        }
        if (slot) {
            std::vector<std::uint8_t> bitmap(std::size_t(g.width) * std::size_t(g.height));
            stbtt_MakeGlyphBitmap(&face.info(), bitmap.data(), g.width, g.height, g.width, scale, scale, g.index);
            atlas_.write(*slot, g.width, g.height, bitmap.data(), g.width);
            g.atlas_x = slot->x;
            g.atlas_y = slot->y;
            // Without a slot even on a cleared page, the glyph is cached with its metrics but no
            // bitmap, and the error is logged once per font.
            g.has_bitmap = true;
        } else if (!reported_full_) {
            reported_full_ = true;
            log::error("[UI] glyph too large for the atlas of font " + name_);
        }
    }
    return glyphs_.emplace(key, g).first->second;
}

float Font::kerning(const Glyph& a, const Glyph& b, int pixels) const {
    // Glyph indices mean something only within their own face, so pairs across faces get no
    // kerning.
    if (a.face != b.face) return 0;
    const FontFace& face = *faces_[std::size_t(a.face)];
    return float(face.kerning(a.index, b.index)) * face.scale_for_size(float(pixels));
}

Font::LineMetrics Font::line_metrics(int pixels) const {
    // Only the primary face counts, so fallback glyphs don't change the line height. With ascent
    // 1900, descent -500, gap 0 and scale 0.01, the result is 19, 5 and 24.
    const FontFace& face = *faces_.front();
    const float s = face.scale_for_size(float(std::max(pixels, 1)));
    return {float(face.ascent()) * s, float(-face.descent()) * s,
            float(face.ascent() - face.descent() + face.line_gap()) * s};
}

}  // namespace engine::ui
