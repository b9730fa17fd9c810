#include "services/config/mod_notification.h"
