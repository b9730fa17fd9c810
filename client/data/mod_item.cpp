#include "client/data/mod_item.h"
