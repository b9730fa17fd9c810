#include "client/data/mod_elite.h"
