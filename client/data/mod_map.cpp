#include "client/data/mod_map.h"
