#pragma once
// What the client asks of the level being played: its end, its restart at the
// save point, the death count, the shop point of an area and the level's story
// scripts, and the console's switches. The client only declares it; the level
// layer installs its answer at start-up. Until then every request does nothing
// (no level is running), so the client runs without level play.
#include <memory>
#include <string_view>

#include "client/core/installable.h"
#include "client/events/mod_event_manager.h"
#include "client/game/level_story.h"

namespace GameClient {

class LevelPlay : public Installable<LevelPlay> {
public:
    virtual ~LevelPlay() = default;

    // Whether a level scene is in play.
    virtual bool Running() const { return false; }
    // The level is left: its mode's game over.
    virtual void GameOver() {}
    // The level restarts at the save point the client has restored.
    virtual void ResetGameToSavePoint() {}
    // The player died once more in this level.
    virtual void CountDeath() {}
    // A story level's area has ended on a shop point: the mode shows it.
    virtual void ShowShopPoint() {}
    // The main hero's HP as a fraction of its maximum; below 0 without a hero
    // (a checkpoint then keeps the player's HP).
    virtual float MainHeroHpFraction() const { return -1.0f; }
    // The hero characters Game_Win carries.
    virtual EventArgs HeroCharacters() const { return {}; }
    // A new script of the story class `name` ("Level7001Story"); null when there is none.
    virtual std::shared_ptr<LevelStory> CreateStory(std::string_view name) {
        (void)name;
        return nullptr;
    }

    // --- the developer console's switches of a running level ---
    virtual void ToggleImageEffect() {}
    virtual bool RealtimeLight() const { return false; }
    virtual void SetRealtimeLight(bool on) { (void)on; }
};

}  // namespace GameClient
