#include "client/data/mod_system.h"
