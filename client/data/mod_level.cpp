#include "client/data/mod_level.h"
