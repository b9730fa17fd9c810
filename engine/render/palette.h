#pragma once
// Stand-in looks for characters and level objects until real models exist:
// a colour, a primitive and a scale per kind, and an accent colour per team,
// read from assets/render/palette.json.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/primitives.h"

namespace engine {

enum class PaletteKind { Hero, Ally, Monster, Elite, Boss, Pickup, Obstacle, Floor };

struct PaletteEntry {
    Color color = Color::gray();
    PrimitiveType primitive = PrimitiveType::Box;
    Vector3 scale = Vector3::one();
};

class Palette {
public:
    // Built-in values (the same as the shipped file), used when no file loads.
    Palette();
    // Reads a palette file; kinds or teams it lacks keep their built-in values.
    // Returns nothing (and logs) when the file is missing or malformed.
    static std::optional<Palette> load(const std::filesystem::path& path);
    static std::optional<Palette> parse(std::string_view json);
    // The process-wide palette: assets/render/palette.json when it loads, else the built-in one.
    static const Palette& shared();

    const PaletteEntry& entry(PaletteKind kind) const { return kinds_[static_cast<std::size_t>(kind)]; }
    // Team 0, 1, ... (wrapping round when there are more teams than colours).
    Color team_color(int team) const;

private:
    std::vector<PaletteEntry> kinds_;
    std::vector<Color> teams_;
};

// "hero", "ally", ...; false when unknown.
bool parse_palette_kind(std::string_view name, PaletteKind& out);
// The kind's name in palette files ("hero").
std::string_view palette_kind_name(PaletteKind kind);

}  // namespace engine
