#pragma once
// The characters' view of the layers above them (battle/characters/level_services.h),
// answered from the level scene (game manager, shared templates, layers, effect
// table), the screens (HUD root, pause board) and the services. Installed by
// connect_layers.
#include "battle/characters/level_services.h"

namespace game_app {

class BattleServices final : public Game::LevelServices {
public:
    bool GameStarted() const override;
    bool AutoFire() const override;
    void ResumeGame() override;
    bool PauseBoardOpen() const override;
    void SetGlobalHUDValue(int maxHp, float fraction, bool lerp) override;
    float AtkUpPercent() const override;
    const engine::Template* Resource(Game::SceneTemplate which) const override;
    int CharacterLayer() const override;
    int HitAbleLayer() const override;
    int GroundLayer() const override;
    int DestructiveObjectLayer() const override;
    engine::Transform* HUDRoot() const override;
    void ShowHitEffect(GameClient::BodyType type, engine::Vector3 position) override;
    void ShowDeadEffect(GameClient::BodyType type, engine::Vector3 position, bool isCrit) override;
    bool FadeOutEffect(engine::Object& effect) override;
    float CameraYaw() const override;
};

// Installs the one BattleServices.
void InstallBattleServices();

}  // namespace game_app
