#include "client/data/mod_dribble.h"
