#pragma once
// Number texts of the HUD and the result boards.
#include <cstdint>
#include <string>

namespace Games {

class NumberExt {
public:
    // Whole minutes and the remaining seconds, each at least two digits:
    // 75 gives "01:15", 3600 "60:00".
    static std::string IntToMinutesString(std::int32_t seconds);
};

}  // namespace Games
