#include "services/iap/mod_iap.h"
