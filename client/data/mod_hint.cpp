#include "client/data/mod_hint.h"
