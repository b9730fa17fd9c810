#include "client/game/mod_game.h"
