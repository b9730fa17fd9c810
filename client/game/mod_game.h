#pragma once
// The game module: current mode, map and run record, and the level scene load.
#include "client/core/client_module.h"
#include "client/data/data_enums.h"

namespace GameClient {

class ModGame : public ClientModule {
public:
    // The mode of the game being played (story records set Level, survival records Survival).
    GameMode Mode = GameMode::Level;
};

}  // namespace GameClient
