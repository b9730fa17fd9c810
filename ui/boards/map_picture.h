#pragma once
// The picture of the current map on the failure, result and pause boards: the
// pictures are listed in the order of the map list, and a board shows the one
// of the map of the player's current level one frame after it is shown.
// Pictures are sprites of Atlas_Menu.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
namespace ui {
class Image;
}
}  // namespace engine
namespace GameClient {
class MapData;
}

namespace UI {

// Base of the boards that show the map picture.
class MapPictureBoard : public engine::Component {
public:
    engine::Handle<engine::ui::Image> show;
    std::vector<std::string> ShowList;
    std::vector<GameClient::MapData*> Maps;
    int CurrentMap = 0;
    std::map<int, std::string> MapSpriteDic;

    // At creation: map id i -> picture i for every picture with a map.
    void BuildMapPictures();
    // When shown: one frame later, the current level's map picture.
    void StartMapPicture();
    // Now.
    void ShowMapPicture();

    static void describe(engine::TypeBuilder<MapPictureBoard>& t);
};

}  // namespace UI
