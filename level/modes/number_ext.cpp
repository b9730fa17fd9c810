/*
 * Formats a number of seconds as clock text, keeping hours within the minutes.
 */
#include "level/modes/number_ext.h"

#include <cstdio>

namespace Games {

std::string NumberExt::IntToMinutesString(std::int32_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace Games
