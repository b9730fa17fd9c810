/*
 * Keeps the one shared LevelServices object, built with neutral defaults on first use; passing
 * null installs a fresh default, so the pointer is never left empty.
 */
#include "battle/characters/level_services.h"

namespace Game {

namespace {

std::shared_ptr<LevelServices>& installed() {
    static std::shared_ptr<LevelServices> services = std::make_shared<LevelServices>();
    return services;
}

}  // namespace

LevelServices& Services() { return *installed(); }

void SetLevelServices(std::shared_ptr<LevelServices> services) {
    installed() = services ? std::move(services) : std::make_shared<LevelServices>();
}

}  // namespace Game
