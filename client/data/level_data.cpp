/*
 * Turns a level table row into a level with its map, layout and drops. Errors are of two weights:
 * a bad coordinate or unknown map fails the whole row, while a LayoutError from the layout or drop
 * text is caught, logged and replaced by an empty value, so the level still loads. The next level
 * is looked up by id on each call, so rows can be read in any order.
 */
#include "client/data/level_data.h"

#include "client/core/client.h"
#include "client/data/map_data.h"
#include "client/data/mod_level.h"
#include "client/data/mod_map.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace GameClient {

namespace {

// "A|B" gives two names and an empty text gives one empty name, so the list is never empty. At the
// last part bar is npos, and substr cuts the oversized count at the end of the text.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const auto bar = text.find('|', start);
        names.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return names;
}

// Splits at the first dash: "3-12" gives (3, 12), while "-3-4" splits into "" and "3-4", so the
// first number cannot carry a minus sign.
engine::Vector2 ReadCoordinate(const TableRows& row) {
    const std::string text = row.String("Coordinate");
    const auto dash = text.find('-');
    const auto x = dash == std::string::npos ? std::nullopt
                                             : engine::parse_int32(std::string_view(text).substr(0, dash));
    const auto y = dash == std::string::npos ? std::nullopt
                                             : engine::parse_int32(std::string_view(text).substr(dash + 1));
    if (!x || !y) row.Fail("Coordinate", "\"" + text + "\" is not two integers joined by -");
    return {static_cast<float>(*x), static_cast<float>(*y)};
}

}  // namespace

LevelData::LevelData(const TableRows& row, ModMap* maps) {
    ID = row.Int("ID");
    Diffuse = row.Float("Diffuse");
    NextLevelID = row.Int("NextLevel");
    Names = SplitNames(row.String("Name"));
    // Both texts are fetched here but parsed last, so a row rejected for its coordinate or map
    // does not log layout errors first.
    const std::string layoutText = row.String("Data");
    const std::string dropText = row.String("DropItems");
    Coordinate = ReadCoordinate(row);
    const std::int32_t mapId = row.Int("MapID");
    MapData = maps ? maps->Item(mapId) : nullptr;
    if (!MapData) row.Fail("MapID", "map " + std::to_string(mapId) + " is not in the map table");
    Scene = row.String("Scene");
    SavePoint = row.Bool("SavePoint");
    ShopPoint = row.Bool("ShopPoint");
    Level = ReadLayoutCell(layoutText, ID);
    DropItems = ReadDropCell(dropText, "[Client] Drop", ID);
}

LevelData* LevelData::NextLevel() const {
    const ModLevel* levels = Client::Level();
    return levels ? levels->Item(NextLevelID) : nullptr;
}

GameClient::Level ReadLayoutCell(const std::string& text, std::int32_t id) {
    try {
        return ReadLevelLayout(text);
    } catch (const LayoutError& e) {
        engine::log::error("[Client] Level " + std::to_string(id) + " Level Data Json format error ! Please check it");
        engine::log::error(std::string("[Client] Level ") + std::to_string(id) + ": " + e.what());
        return {};
    }
}

// All or nothing: one entry that raises LayoutError empties the whole list, including the valid
// entries before it.
std::vector<DropItem> ReadDropCell(const std::string& text, const std::string& dropPrefix, std::int32_t id) {
    try {
        return ReadDropItems(text);
    } catch (const LayoutError& e) {
        engine::log::error(dropPrefix + " " + std::to_string(id) + " Drop Item Json format error ! Please check it");
        engine::log::error(dropPrefix + " " + std::to_string(id) + ": " + e.what());
        return {};
    }
}

}  // namespace GameClient
