// atlasgen: draws the UI sprite atlases from a JSON list of vector shapes.
//   atlasgen <sprite-list.json> <output-dir>
// Writes <output-dir>/<atlas>.png and <atlas>.atlas.json for every atlas of the list.
// Sprite list:
//   {"styles": {"<style>": [layer, ...]},
//    "atlases": [{"name": "Atlas_Menu", "padding": 2, "sprites": [sprite, ...]}]}
//   sprite: {"name": "Icon_Hero_{id}", "ids": [1, 2], "accents": ["#c33", "#3c3"], "size": [w, h],
//            "border": [left, bottom, right, top], "layers": [layer, ...]}
//   layer:  {"shape": "rect|ellipse|polygon|star|ngon|line", "box": [x0, y0, x1, y1] (fractions),
//            "inset": px, "radius": px, "points": [[x, y], ...] | n, "inner": f, "sides": n,
//            "rotation": deg, "from": [x, y], "to": [x, y], "width": px, "fill": colour,
//            "fill_bottom": colour, "stroke": colour, "stroke_width": px, "softness": px,
//            "offset": [dx, dy], "erase": true (cut out)}   or   {"style": "<style>", "box": [...]} to nest a style.
//   colour: "#rgb", "#rrggbb", "#rrggbbaa", "accent", "accent_dark", "accent_light".
#include "tools/common/tool_args.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include "tools/atlasgen/shapes.h"

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace atlasgen {
namespace {

// A rectangle in pixels with y growing downwards, so y0 is the top edge. at() turns fractions of
// the box into pixels: with x0 = 10 and x1 = 30, a fraction of 0.25 gives 15. Fractions outside 0
// to 1 are not clamped and land outside the box.
struct Box {
    float x0, y0, x1, y1;  // pixels
    Point at(float fx, float fy) const { return {x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy}; }
};

// What a layer needs besides its own JSON. styles is a reference, so the sprite list must outlive
// the context; depth counts how many styles enclose the current layer.
struct Context {
    const json& styles;
    Rgba accent;
    int depth = 0;
};

float hex_digit(char c) {
    if (c >= '0' && c <= '9') return float(c - '0');
    if (c >= 'a' && c <= 'f') return float(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return float(c - 'A' + 10);
    throw std::runtime_error(std::string("bad hex digit '") + c + "'");
}

// Takes 3, 4, 6 or 8 digits after the first character, which the caller has checked to be '#'.
// Alpha is 1 when its digits are missing.
Rgba parse_hex(const std::string& text) {
    const std::string h = text.substr(1);
    auto byte = [&](std::size_t i) { return (hex_digit(h[i]) * 16 + hex_digit(h[i + 1])) / 255.0f; };
    if (h.size() == 3 || h.size() == 4) {
        // A single digit d stands for the pair dd, which is d * 17: "c" gives 12 * 17 = 204, the
        // same as "cc", so "#c33" equals "#cc3333".
        auto nib = [&](std::size_t i) { return hex_digit(h[i]) * 17 / 255.0f; };
        return {nib(0), nib(1), nib(2), h.size() == 4 ? nib(3) : 1.0f};
    }
    if (h.size() == 6 || h.size() == 8) return {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
    throw std::runtime_error("bad colour " + text);
}

// Factors below 1 scale towards black, factors above 1 move the rest of the way to white by factor
// - 1. A channel of 0.5 becomes 0.3 at 0.6 and 0.5 + 0.5 * 0.45 = 0.725 at 1.45. Factors from 0 to
// 2 keep channels within 0 to 1, and alpha is left alone.
Rgba shade(Rgba c, float factor) {
    auto f = [&](float v) { return factor < 1 ? v * factor : v + (1 - v) * (factor - 1); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

// The accent names resolve against the context, so one style can be drawn in a different colour
// for each sprite that uses it.
Rgba parse_colour(const json& value, const Context& ctx) {
    const std::string text = value.get<std::string>();
    if (text == "accent") return ctx.accent;
    if (text == "accent_dark") return shade(ctx.accent, 0.6f);
    if (text == "accent_light") return shade(ctx.accent, 1.45f);
    if (text.empty() || text[0] != '#') throw std::runtime_error("bad colour " + text);
    return parse_hex(text);
}

// Applies the fractional box first and the pixel inset second. In an outer box 100 wide, "box"
// [0.5, 0, 1, 1] with inset 4 covers x from 54 to 96. Without "box" the inset applies to the whole
// outer box.
Box sub_box(const Box& outer, const json& layer) {
    Box box = outer;
    if (layer.contains("box")) {
        const auto& b = layer["box"];
        const Point a = outer.at(b.at(0).get<float>(), b.at(1).get<float>());
        const Point c = outer.at(b.at(2).get<float>(), b.at(3).get<float>());
        box = {a.x, a.y, c.x, c.y};
    }
    const float inset = layer.value("inset", 0.0f);
    return {box.x0 + inset, box.y0 + inset, box.x1 - inset, box.y1 - inset};
}

Point box_point(const Box& box, const json& xy) { return box.at(xy.at(0).get<float>(), xy.at(1).get<float>()); }

// Builds the outline in image pixels. "points" has two meanings: a number of tips for a star, a
// list of corners for a polygon. Line ends and polygon corners are fractions of the box and must
// be given, while the other settings have defaults.
Distance make_shape(const json& layer, const Box& box) {
    const std::string shape = layer.value("shape", "rect");
    const Point min{box.x0, box.y0}, max{box.x1, box.y1};
    if (shape == "rect") return rounded_rect(min, max, layer.value("radius", 0.0f));
    if (shape == "ellipse") return ellipse(min, max);
    if (shape == "star")
        return star(min, max, layer.value("points", 5), layer.value("inner", 0.45f), layer.value("rotation", 0.0f));
    if (shape == "ngon") return regular_polygon(min, max, layer.value("sides", 6), layer.value("rotation", 0.0f));
    if (shape == "line")
        return capsule(box_point(box, layer.at("from")), box_point(box, layer.at("to")), layer.value("width", 4.0f));
    if (shape == "polygon") {
        std::vector<Point> points;
        for (const auto& p : layer.at("points")) points.push_back(box_point(box, p));
        if (points.size() < 3) throw std::runtime_error("a polygon needs three points");
        return polygon(std::move(points));
    }
    throw std::runtime_error("unknown shape " + shape);
}

// Paints the layers in list order onto the same image, calling itself for a layer that names a
// style.
void paint_layers(Image& image, const json& layers, const Box& box, const Context& ctx) {
    // Stops a style that leads back to itself. Eight styles inside one another still work; the
    // ninth throws.
    if (ctx.depth > 8) throw std::runtime_error("styles nest too deep");
    for (const auto& layer : layers) {
        const Box inner = sub_box(box, layer);
        if (layer.contains("style")) {
            const std::string name = layer["style"].get<std::string>();
            // Needed before the lookup below: operator[] on a const json object must not be given
            // a missing key.
            if (!ctx.styles.contains(name)) throw std::runtime_error("unknown style " + name);
            // Works on a copy, so that the accent and depth of this style do not leak into the
            // layers after it.
            Context nested = ctx;
            ++nested.depth;
            // Parsed with the outer context, so "accent_dark" here means a darker shade of the
            // surrounding accent.
            if (layer.contains("accent")) nested.accent = parse_colour(layer["accent"], ctx);
            paint_layers(image, ctx.styles[name], inner, nested);
            // A style layer passes on just its box, inset and accent; keys such as "fill" beside
            // "style" are not read.
            continue;
        }
        Layer l;
        l.shape = make_shape(layer, inner);
        l.top = inner.y0;
        l.bottom = inner.y1;
        l.fill = layer.contains("fill") ? parse_colour(layer["fill"], ctx) : Rgba{};
        // Parsed colours have an alpha from 0 to 1, so -1 can mark that no bottom colour was
        // given.
        l.fill_bottom = layer.contains("fill_bottom") ? parse_colour(layer["fill_bottom"], ctx) : Rgba{0, 0, 0, -1};
        if (layer.contains("stroke")) l.stroke = parse_colour(layer["stroke"], ctx);
        l.stroke_width = layer.value("stroke_width", 0.0f);
        l.softness = layer.value("softness", 1.0f);
        l.erase = layer.value("erase", false);
        if (layer.contains("offset"))
            l.offset = {layer["offset"].at(0).get<float>(), layer["offset"].at(1).get<float>()};
        paint(image, l);
    }
}

// One drawn sprite. x and y stay 0 until pack sets them, and then point at the sprite's own top
// left pixel, inside the padding.
struct Sprite {
    std::string name;
    Image image;
    std::array<int, 4> border{};  // left, bottom, right, top
    int x = 0, y = 0;             // placement in the atlas
};

// Draws one sprite for each id of an entry, or a single one if it has no ids. Ids may be strings
// or numbers: 7 becomes "7" in the name.
std::vector<Sprite> expand_sprites(const json& atlas, const json& styles) {
    std::vector<Sprite> out;
    std::set<std::string> names;
    for (const auto& entry : atlas.at("sprites")) {
        const std::string pattern = entry.at("name").get<std::string>();
        std::vector<std::string> ids;
        if (entry.contains("ids"))
            for (const auto& id : entry["ids"]) ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
        else ids.push_back("");
        const json accents = entry.value("accents", json::array({entry.value("accent", "#4a90d9")}));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            Sprite s;
            s.name = pattern;
            // Replaces the first "{id}" only. An entry without ids has one empty id, which simply
            // removes the mark.
            if (const auto at = s.name.find("{id}"); at != std::string::npos) s.name.replace(at, 4, ids[i]);
            // The set belongs to this call, so names must be unique within an atlas but may recur
            // in another.
            if (!names.insert(s.name).second) throw std::runtime_error("sprite listed twice: " + s.name);
            const int w = entry.at("size").at(0).get<int>(), h = entry.at("size").at(1).get<int>();
            if (w <= 0 || h <= 0 || w > 1024 || h > 1024) throw std::runtime_error("bad size for " + s.name);
            s.image = Image(w, h);
            if (entry.contains("border"))
                for (int k = 0; k < 4; ++k) s.border[std::size_t(k)] = entry["border"].at(std::size_t(k)).get<int>();
            // Accents are used in turn: with three ids and two accents, the third sprite gets the
            // first accent again. They are parsed in a context without an accent of its own, so
            // they should be hex colours, not accent names.
            const Context ctx{styles, parse_colour(accents.at(i % accents.size()), Context{styles, {}})};
            paint_layers(s.image, entry.at("layers"), Box{0, 0, float(w), float(h)}, ctx);
            out.push_back(std::move(s));
        }
    }
    return out;
}

// Packs the sprites into the smallest power-of-two page that holds them.
Image pack(std::vector<Sprite>& sprites, int padding, int max_size) {
    for (int w = 64; w <= max_size; w *= 2) {
        // Tries the half-height page before the square one, so the area doubles at each step:
        // 64x64, 128x64, 128x128, 256x128 and so on. Heights below 64 are skipped.
        for (int h : {w / 2, w}) {
            if (h < 64) continue;
            // One node for each pixel of width lets the packer place at full precision. The nodes
            // are made anew for each page size and must live until packing is done.
            std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
            stbrp_context ctx;
            stbrp_init_target(&ctx, w, h, nodes.data(), int(nodes.size()));
            std::vector<stbrp_rect> rects(sprites.size());
            // Each rectangle reserves the padding on all four sides: a 30x20 sprite with padding 2
            // takes 34x24. The id carries the sprite's index for reading the place back.
            for (std::size_t i = 0; i < sprites.size(); ++i)
                rects[i] = {int(i), sprites[i].image.width + 2 * padding, sprites[i].image.height + 2 * padding, 0, 0,
                            0};
            // A zero result means that at least one sprite found no room, so the next larger page
            // is tried.
            if (!stbrp_pack_rects(&ctx, rects.data(), int(rects.size()))) continue;
            Image page(w, h);
            for (const auto& r : rects) {
                Sprite& s = sprites[std::size_t(r.id)];
                s.x = r.x + padding;
                s.y = r.y + padding;
                // Copy with the edge pixels repeated into the padding, so that filtering at a
                // sprite's edge never samples its neighbour.
                for (int y = -padding; y < s.image.height + padding; ++y)
                    for (int x = -padding; x < s.image.width + padding; ++x) {
                        // Clamping makes the padding repeat the nearest edge pixel: x = -2 reads
                        // column 0, and x = width + 1 reads column width - 1.
                        const int sx = std::clamp(x, 0, s.image.width - 1), sy = std::clamp(y, 0, s.image.height - 1);
                        const auto* src =
                            &s.image.pixels[(std::size_t(sy) * std::size_t(s.image.width) + std::size_t(sx)) * 4];
                        auto* dst = &page.pixels[(std::size_t(s.y + y) * std::size_t(w) + std::size_t(s.x + x)) * 4];
                        std::copy(src, src + 4, dst);
                    }
            }
            return page;
        }
    }
    // Only powers of two are tried, so a max_size of 1000 ends the search at a width of 512.
    throw std::runtime_error("the sprites do not fit in " + std::to_string(max_size) + " pixels");
}

// Draws the sprites, packs them, then writes the image and its description. pack has to run before
// the JSON is built, because it fills in the positions.
void write_atlas(const json& atlas, const json& styles, const fs::path& out_dir) {
    const std::string name = atlas.at("name").get<std::string>();
    std::vector<Sprite> sprites = expand_sprites(atlas, styles);
    const Image page = pack(sprites, atlas.value("padding", 2), atlas.value("max_size", 4096));
    const fs::path png = out_dir / (name + ".png");
    // The last argument is the length of a row in bytes, four for each pixel. A failure here
    // throws before the JSON is written.
    if (!stbi_write_png(png.c_str(), page.width, page.height, 4, page.pixels.data(), page.width * 4))
        throw std::runtime_error("cannot write " + png.string());
    // The ordered type keeps keys in the order they are added, so equal input gives the same text.
    ordered_json doc;
    doc["name"] = name;
    doc["texture"] = name + ".png";
    doc["width"] = page.width;
    doc["height"] = page.height;
    doc["sprites"] = ordered_json::array();
    for (const Sprite& s : sprites) {
        ordered_json item;
        item["name"] = s.name;
        // The rectangle leaves out the padding around the sprite.
        item["rect"] = {s.x, s.y, s.image.width, s.image.height};
        item["border"] = {s.border[0], s.border[1], s.border[2], s.border[3]};
        doc["sprites"].push_back(item);
    }
    std::ofstream(out_dir / (name + ".atlas.json")) << doc.dump(1, '\t') << '\n';
    std::printf("atlasgen: %s %dx%d, %zu sprites\n", name.c_str(), page.width, page.height, sprites.size());
}

}  // namespace
}  // namespace atlasgen

// Returns 0 on success, 1 when reading, drawing or packing throws, and 2 for a wrong number of
// arguments, unless check_args has already given a status.
int main(int argc, char** argv) {
    if (auto status = tools::check_args(argc, argv, "atlasgen", "<sprite-list.json> <output-dir>")) return *status;
    if (argc != 3) {
        std::fprintf(stderr, "usage: atlasgen <sprite-list.json> <output-dir>\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        // The last two arguments make bad JSON throw, which the handler below reports, and allow
        // comments in the sprite list.
        const json list = json::parse(in, nullptr, true, true);
        const fs::path out_dir = argv[2];
        fs::create_directories(out_dir);
        const json styles = list.value("styles", json::object());
        // Atlases are written one after another, so an error in a later one leaves the files of
        // the earlier ones in place.
        for (const auto& atlas : list.at("atlases")) atlasgen::write_atlas(atlas, styles, out_dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlasgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
