#include "client/data/mod_hero.h"
