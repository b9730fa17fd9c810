#include "client/data/mod_diffuse.h"
