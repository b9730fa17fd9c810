#pragma once
// The boot and update layer's log: every line carries the prefix "[Update] ".
// The word filter, the file utilities and the UI preloader report their errors
// through LogError.
#include <string_view>

class LogManager {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};
