#pragma once
// The level layer's answer to what the client asks of level play: the level
// scene's game manager and mode, its game camera and the story scripts
// registered with StoryBase. Installed once at start-up by the composition.
#include "client/game/level_play.h"

namespace Games {

class GameLevelPlay : public GameClient::LevelPlay {
public:
    bool Running() const override;
    void GameOver() override;
    void ResetGameToSavePoint() override;
    void CountDeath() override;
    void ShowShopPoint() override;
    float MainHeroHpFraction() const override;
    GameClient::EventArgs HeroCharacters() const override;
    std::shared_ptr<GameClient::LevelStory> CreateStory(std::string_view name) override;
    void ToggleImageEffect() override;
    bool RealtimeLight() const override;
    void SetRealtimeLight(bool on) override;
};

// Installs the one GameLevelPlay as the client's level play.
void InstallLevelPlay();

}  // namespace Games
