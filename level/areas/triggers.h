#pragma once
// The hero triggers of a fight area: the enemy-spawn trigger that starts the
// area's waves, story triggers (a named story step or a reward), teleports to
// the next area or chapter, the save/shop point, and door switches. Story,
// teleport and save triggers make their marker effect once, as a child, and
// only fade it in and out afterwards.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "level/areas/trigger_base.h"

namespace engine {
class Object;
class Template;
}  // namespace engine

namespace Games {

class Door;
class FadeController;
class SpawnArea;

enum class StoryTriggerType : std::int32_t { Story = 1, DropItem = 2 };
enum class TriggerType : std::int32_t { Open = 0, Close = 1 };
// The item ids a story trigger can grant.
enum class DropType : std::int32_t {
    Coin_100 = 100,
    Diamond_101 = 101,
    AK47_3001 = 3001,
    TeslaGun_3002 = 3002,
    SoundWave_3003 = 3003,
    FireGun_3004 = 3004,
    Thomson_3005 = 3005,
    RPG_3006 = 3006,
    MP5_3007 = 3007,
    ParticelGun_3008 = 3008,
    GothGun_3009 = 3009,
    Grenade_Gun_3010 = 3010,
    Auto_Gun_4001 = 4001,
    Grenade_4002 = 4002,
    Explosion_Robot_4003 = 4003,
    Flash_Grenade_4004 = 4004,
    TelsaTower_4005 = 4005,
    Mine_4006 = 4006,
    Boomerang_4007 = 4007,
    Missile_Launcher_4008 = 4008,
    LieShenChui_5003 = 5003,
    QinWangJian_5004 = 5004,
    TaiYangJinJing_5005 = 5005,
    ShuiJinTouGu_5006 = 5006,
    PanDuoLaMoHe_5007 = 5007,
    HaiShenQuanZhan_5008 = 5008,
};

// Starts a wave in the current area when the hero steps in.
class EnemySpawnTrigger : public TriggerBase {
public:
    void TriggerEnter(Game::CharacterBase* character) override;
    static void describe(engine::TypeBuilder<EnemySpawnTrigger>& t);
};

// A story step by name (Game_Stroy_Triggered) or a reward (Game_Get_Item).
class StoryTrigger : public TriggerBase {
public:
    Games::StoryTriggerType Type = Games::StoryTriggerType::Story;
    engine::Handle<Games::FadeController> FadeController;  // the marker's fade
    std::string TriggerName;
    Games::DropType DropType = Games::DropType::Coin_100;
    std::int32_t DropCount = 1;
    bool OpenOnEnterArea = false;  // not read
    engine::Handle<engine::Object> go;  // the marker

    void TriggerEnter(Game::CharacterBase* character) override;
    void Enable() override;
    void Disable() override;
    void Reset() override;
    static void describe(engine::TypeBuilder<StoryTrigger>& t);

protected:
    void on_start() override;
};

// Moves the hero on: to the next level's area or the next chapter in a story
// level, to `NextArea` in the other modes; then an interstitial advertisement.
class TeleportTrigger : public TriggerBase {
public:
    engine::Handle<SpawnArea> NextArea;
    bool UseEffect = true;  // not read
    engine::Handle<Games::FadeController> FadeController;
    // Enabled in a story level (other teleports are for the other modes).
    bool showInLevelMode = false;
    // Leads to the next chapter.
    bool GotoNextChapter = false;
    engine::Vector3 Angle{};  // Euler degrees of the effect

    void TriggerEnter(Game::CharacterBase* character) override;
    void Enable() override;
    void Disable() override;
    static void describe(engine::TypeBuilder<TeleportTrigger>& t);

protected:
    void on_create() override;
};

// The save/shop point: usable 2 s after it is enabled, while its effect fades
// in at once; fires again each time the hero comes back into it.
class SavePointTrigger : public TriggerBase {
public:
    static constexpr float kEnableDelay = 2;  // seconds

    std::shared_ptr<engine::Template> SavePointEffect;
    engine::Handle<Games::FadeController> effect;
    engine::Handle<engine::Object> go;

    void TriggerEnter(Game::CharacterBase* character) override;
    void TriggerExit(Game::CharacterBase* character) override;
    // Fades the effect in and enables the box 2 s later.
    void Enable() override;
    // Both cancel a pending delayed enable.
    void Disable() override;
    void Reset() override;
    // Whether a delayed enable is pending.
    bool EnablePending() const;
    // The shop opened from the point: play pauses, the screen goes black for
    // 1 s and half a second later the shop menu shows. Nothing in play starts
    // it: entering the point only logs.
    engine::Routine ShowShop();
    static void describe(engine::TypeBuilder<SavePointTrigger>& t);

protected:
    void on_create() override;

private:
    engine::CallHandle pending_;
};

// Opens its door, or (Close) switches its own object off.
class DoorTrigger : public TriggerBase {
public:
    Games::TriggerType TriggerType = Games::TriggerType::Open;
    engine::Handle<Games::Door> Door;

    void TriggerEnter(Game::CharacterBase* character) override;
    void TriggerExit(Game::CharacterBase* character) override;
    static void describe(engine::TypeBuilder<DoorTrigger>& t);
};

}  // namespace Games
