// The game executable: options in, engine built, loop run.
#include "app/game.h"
#include "app/options.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    game_app::Options options;
    try {
        // Skips argv[0], the program's own name. Parsing finishes before help is looked at, so
        // "--help --bogus" ends here with status 2, not with the help text and 0.
        options = game_app::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "game: %s\n%s", e.what(), game_app::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(game_app::usage().c_str(), stdout);
        return 0;
    }
    return game_app::run(options);
}
