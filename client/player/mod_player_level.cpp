#include "client/player/mod_player_level.h"
