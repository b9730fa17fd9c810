// The game executable.
#include <cstdio>

int main() {
    std::printf("game %s\n", GAME_VERSION);
    return 0;
}
