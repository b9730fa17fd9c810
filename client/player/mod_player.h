#pragma once
// The player module: holds the player's profile, built from the save file's
// "Player" object in the second start-up phase.
#include <memory>

#include "client/core/client_module.h"
#include "client/player/player_info.h"

namespace GameClient {

class ModPlayer : public ClientModule {
public:
    // The profile; before the save is read, the one that comes with the scene.
    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();

    // Builds the profile from the save's "Player" member, then writes the save
    // once. A save without a "Player" object keeps the current profile and is
    // not overwritten.
    void InitInfo(const nlohmann::ordered_json& json) override;
    // A new game: 500 coins, no diamonds, no experience, player level 1, the save point at level
    // 1 without hit points recorded and not passed, its main hero a new level-1
    // record, the first-play flag set, counters and tutorial steps 0. The
    // difficulty step stays. Runs after the hero, skill, weapon and level resets.
    void ResetData() override;

    // Moves the profile's current story level on after a level: to the next
    // level of the chapter when the run record has one (the record moves the run
    // there itself), else to the first level of the next chapter with its record
    // as the current run; after the last chapter back to the first chapter
    // (logged). The passed flag is cleared and the save written with the save point.
    void UnlcokNextLevel();
};

}  // namespace GameClient
