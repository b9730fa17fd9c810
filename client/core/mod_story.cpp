#include "client/core/mod_story.h"
