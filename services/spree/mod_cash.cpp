#include "services/spree/mod_cash.h"
