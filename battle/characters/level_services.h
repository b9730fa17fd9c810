#pragma once
// What characters need of the layers above them: level play (the game
// manager's running flag and resume, the scene's shared templates, layer
// numbers, effect table and HUD root), the screens (the hero's HUD bar, the
// pause board, the sound controller) and the platform services (the run's
// attack bonus). Those layers sit above battle/, so battle/ only declares
// what it asks; the application installs an implementation at start-up that
// forwards to them. Without one, every answer is neutral: the game counts as
// not started, bonuses are 1, templates are absent and calls do nothing.
#include "client/core/installable.h"
#include "client/data/data_enums.h"
#include "engine/math/vector.h"

namespace engine {
class AudioSource;
class Object;
class Template;
class Transform;
}  // namespace engine

namespace Game {

// The templates of the level scene's shared resources that characters use.
enum class SceneTemplate {
    AllyHud,
    EnemyHud,
    HUDTextNormal,
    HUDTextCrit,
    HUDTextHeroHurt,
    HUDTextCure,
    HUDLevelUp,
    HUDGetItem,
    LevelUpEffect,
    ReviveEffect,
    CircleSkillIndicator,
    LineSkillIndicator,
};

class LevelServices : public GameClient::Installable<LevelServices> {
public:
    virtual ~LevelServices() = default;

    // Play is running (cleared while paused and at game over).
    virtual bool GameStarted() const { return false; }
    // The player's hero shoots by itself at the nearest enemy.
    virtual bool AutoFire() const { return false; }
    // Resumes a paused level.
    virtual void ResumeGame() {}
    // The pause board is the top dialog of the screen stack.
    virtual bool PauseBoardOpen() const { return false; }
    // The hero's health bar on the in-level HUD board.
    virtual void SetGlobalHUDValue(int /*maxHp*/, float /*fraction*/, bool /*lerp*/) {}
    // Multiplier of the damage every character that is not a hero takes (1 at
    // the start of a game, raised by survival rewards).
    virtual float AtkUpPercent() const { return 1.0f; }
    // The sound controller's music step 0..10 (0 is off); character sounds take it as volume.
    virtual int MusicVolume() const { return 1; }
    // Lists a scene sound source whose volume follows the music setting.
    virtual void AddSceneSource(engine::AudioSource& /*source*/) {}

    // A shared template of the level scene, or null.
    virtual const engine::Template* Resource(SceneTemplate /*which*/) const { return nullptr; }
    // The physics layers of characters, walls, the ground and destructible objects.
    virtual int CharacterLayer() const { return 0; }
    virtual int HitAbleLayer() const { return 0; }
    virtual int GroundLayer() const { return 0; }
    virtual int DestructiveObjectLayer() const { return 0; }
    // The parent of the world-space HUD items; null when the scene has none.
    virtual engine::Transform* HUDRoot() const { return nullptr; }
    // The effect table's hit and dead effects of a body type.
    virtual void ShowHitEffect(GameClient::BodyType /*type*/, engine::Vector3 /*position*/) {}
    virtual void ShowDeadEffect(GameClient::BodyType /*type*/, engine::Vector3 /*position*/, bool /*isCrit*/) {}
    // The y Euler angle (degrees) of the game camera; hero control moves relative to it.
    virtual float CameraYaw() const { return 0.0f; }
    // Starts the fade-out of a buff's effect object, which then removes
    // itself; false when the object has no fade-out (the caller destroys it).
    virtual bool FadeOutEffect(engine::Object& /*effect*/) { return false; }
};

// The installed services (LevelServices::Current()).
inline LevelServices& Services() { return LevelServices::Current(); }

}  // namespace Game
