#include "services/config/mod_leaderboard.h"
