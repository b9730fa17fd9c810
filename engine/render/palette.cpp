/*
 * Turns palette JSON into a Palette and looks up kinds and team colours. load() reads the text and
 * hands it to parse(), which lays the entries it finds over a default-constructed Palette;
 * shared() calls load() once and falls back to the defaults. Inside parse() a bad value is thrown
 * as an exception, which ends as a log line and an empty result, so callers get a whole palette or
 * none.
 */
#include "engine/render/palette.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/files/files.h"

namespace engine {
namespace {

// Listed in the order of PaletteKind: the position is cast to the kind and back, so a new kind
// needs its name at the same place.
constexpr std::string_view k_kind_names[] = {"hero", "ally", "monster", "elite", "boss", "pickup", "obstacle", "floor"};

}  // namespace

std::string_view palette_kind_name(PaletteKind kind) { return k_kind_names[static_cast<std::size_t>(kind)]; }

bool parse_palette_kind(std::string_view name, PaletteKind& out) {
    for (std::size_t i = 0; i < std::size(k_kind_names); ++i)
        if (k_kind_names[i] == name) {
            out = static_cast<PaletteKind>(i);
            return true;
        }
    return false;
}

// The entries follow PaletteKind's order, since entry() uses the kind's number as the index.
Palette::Palette()
    : kinds_{{Color::from_bytes(0x2E, 0x86, 0xDE), PrimitiveType::Capsule, {0.8f, 0.9f, 0.8f}},
             {Color::from_bytes(0x1A, 0xBC, 0x9C), PrimitiveType::Capsule, {0.7f, 0.8f, 0.7f}},
             {Color::from_bytes(0xE7, 0x4C, 0x3C), PrimitiveType::Capsule, {0.8f, 0.8f, 0.8f}},
             {Color::from_bytes(0x9B, 0x59, 0xB6), PrimitiveType::Capsule, {1.1f, 1.1f, 1.1f}},
             {Color::from_bytes(0x92, 0x2B, 0x21), PrimitiveType::Capsule, {1.8f, 1.8f, 1.8f}},
             {Color::from_bytes(0xF4, 0xD0, 0x3F), PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
             {Color::from_bytes(0x7F, 0x8C, 0x8D), PrimitiveType::Box, {1, 1, 1}},
             {Color::from_bytes(0xD0, 0xD3, 0xD4), PrimitiveType::Plane, {1, 1, 1}}},
      teams_{Color::from_bytes(0x2E, 0x86, 0xDE), Color::from_bytes(0xE7, 0x4C, 0x3C),
             Color::from_bytes(0x27, 0xAE, 0x60), Color::from_bytes(0xF3, 0x9C, 0x12)} {}

std::optional<Palette> Palette::parse(std::string_view json) {
    try {
        const nlohmann::json j = nlohmann::json::parse(json);
        Palette p;
        auto color = [](const nlohmann::json& v) {
            const auto c = Color::from_hex(v.get<std::string>());
            if (!c) throw std::runtime_error("bad colour " + v.get<std::string>());
            return *c;
        };
        if (j.contains("kinds")) {
            for (const auto& [name, value] : j["kinds"].items()) {
                PaletteKind kind;
                if (!parse_palette_kind(name, kind)) throw std::runtime_error("unknown kind " + name);
                PaletteEntry& e = p.kinds_[static_cast<std::size_t>(kind)];
                if (value.contains("color")) e.color = color(value["color"]);
                if (value.contains("primitive") && !parse_primitive(value["primitive"].get<std::string>(), e.primitive))
                    throw std::runtime_error("unknown primitive for " + name);
                if (value.contains("scale")) {
                    const auto s = value["scale"].get<std::vector<float>>();
                    if (s.size() != 3) throw std::runtime_error("scale of " + name + " needs 3 numbers");
                    e.scale = {s[0], s[1], s[2]};
                }
            }
        }
        if (j.contains("teams")) {
            // A team list replaces the built-in one instead of merging with it. An empty list
            // brings the built-in colours back, because team_color() divides by the count.
            p.teams_.clear();
            for (const auto& c : j["teams"]) p.teams_.push_back(color(c));
            if (p.teams_.empty()) p.teams_ = Palette().teams_;
        }
        return p;
    } catch (const std::exception& e) {
        log::error(std::string("[Render] Bad palette: ") + e.what());
        return std::nullopt;
    }
}

std::optional<Palette> Palette::load(const std::filesystem::path& path) {
    const std::optional<std::string> text = files::try_read(path);
    if (!text) {
        log::error("[Render] Cannot read palette " + path.string());
        return std::nullopt;
    }
    return parse(*text);
}

const Palette& Palette::shared() {
    // Loaded on the first call and kept from then on, so later edits to the file do not show.
    static const Palette palette = [] {
        if (auto p = load(files::streaming_assets_path() / "render" / "palette.json")) return *p;
        return Palette();
    }();
    return palette;
}

Color Palette::team_color(int team) const {
    const int n = static_cast<int>(teams_.size());
    // Adding n brings a negative remainder into range: with 4 colours, team -1 gives -1, then 3,
    // then 3; team 5 gives 1, then 5, then 1.
    return teams_[static_cast<std::size_t>(((team % n) + n) % n)];
}

}  // namespace engine
