#include "services/host/mod_native.h"
