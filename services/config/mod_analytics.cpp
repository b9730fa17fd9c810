#include "services/config/mod_analytics.h"
