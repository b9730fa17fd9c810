#include "client/data/mod_survival.h"
