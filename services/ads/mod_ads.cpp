#include "services/ads/mod_ads.h"
