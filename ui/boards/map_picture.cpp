/*
 * Pairs picture names with maps by list position, then looks up the picture by map id.
 * BuildMapPictures has to run before ShowMapPicture, or the lookup finds nothing; derived boards
 * build at creation and show on enabling.
 */
#include "ui/boards/map_picture.h"

#include "client/core/client.h"
#include "client/data/level_data.h"
#include "client/data/map_data.h"
#include "client/data/mod_map.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "ui/toolkit/atlas_manager.h"

namespace UI {

void MapPictureBoard::BuildMapPictures() {
    const GameClient::ModMap* maps = GameClient::Client::Map();
    Maps = maps ? maps->GetMapList() : std::vector<GameClient::MapData*>{};
    // Cleared first so that a rebuild keeps no old pairs. The shorter list sets the limit, and a
    // null map is skipped together with its picture, so later pairs do not shift.
    MapSpriteDic.clear();
    for (std::size_t i = 0; i < ShowList.size() && i < Maps.size(); ++i)
        if (Maps[i]) MapSpriteDic[Maps[i]->ID] = ShowList[i];
}

void MapPictureBoard::StartMapPicture() {
    call_later(0.0f, [this] { ShowMapPicture(); });
}

void MapPictureBoard::ShowMapPicture() {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    // Without a current level the image keeps the sprite it had.
    if (!player || !player->CurrentLevel || !player->CurrentLevel->MapData) return;
    CurrentMap = player->CurrentLevel->MapData->ID;
    const auto it = MapSpriteDic.find(CurrentMap);
    if (it == MapSpriteDic.end()) {
        engine::log::warning("[UI] No picture for map " + std::to_string(CurrentMap));
        return;
    }
    if (engine::ui::Image* image = show.get())
        image->set_sprite(AtlasManager::GetSprite(std::string(AtlasManager::Atlas_Menu), it->second));
}

void MapPictureBoard::describe(engine::TypeBuilder<MapPictureBoard>& t) {
    t.field("show", &MapPictureBoard::show).field("ShowList", &MapPictureBoard::ShowList);
}

}  // namespace UI
