#include "client/data/mod_weapon.h"
