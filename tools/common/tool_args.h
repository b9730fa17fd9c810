#pragma once
// The command-line conventions every build-time tool shares: "--help" (or "-h")
// prints the usage on standard output and ends with status 0; an option the tool
// does not take is refused with the usage and status 2, before the tool does
// anything (a bundle named "--help" is never written).
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tools {

// nullopt: go on; otherwise the exit status to end with. `options` are the
// options the tool takes (their values are checked by the tool itself).
inline std::optional<int> check_args(int argc, char** argv, std::string_view name, std::string_view usage,
                                     std::initializer_list<std::string_view> options = {}) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: %.*s %.*s\n", int(name.size()), name.data(), int(usage.size()), usage.data());
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.size() < 2 || arg[0] != '-') continue;
        bool known = false;
        for (std::string_view option : options) known = known || arg == option;
        if (!known) {
            std::fprintf(stderr, "%.*s: unknown option '%.*s'\nusage: %.*s %.*s\n", int(name.size()), name.data(),
                         int(arg.size()), arg.data(), int(name.size()), name.data(), int(usage.size()), usage.data());
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace tools
