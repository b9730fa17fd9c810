#include "client/data/mod_skill.h"
