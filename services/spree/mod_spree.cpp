#include "services/spree/mod_spree.h"
