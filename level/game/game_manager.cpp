#include "level/game/game_manager.h"
