#include "services/native/mod_native.h"
