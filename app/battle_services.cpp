/*
 * Answers the characters' questions about the level, the screens and the services by passing each
 * call on to the object that knows. The objects are looked up at every call and nothing is cached,
 * so BattleServices has no state of its own and follows whatever instance exists at that moment.
 * Where a lookup may give null, a query returns a fixed fallback and an action does nothing, so
 * callers need not check first. InstallBattleServices hands one shared instance to
 * Game::LevelServices.
 */
#include "app/battle_services.h"

#include "battle/hud/play_board.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "level/camera/qelt_camera.h"
#include "level/effects/effect_fade_out.h"
#include "level/effects/effect_system.h"
#include "level/game/game_manager.h"
#include "level/game/gloab_resource.h"
#include "services/ads/tomorrow_refresh.h"
#include "ui/base/ui_types.h"
#include "ui/roots/hud_root.h"
#include "ui/stack/main_ui_controller.h"

namespace game_app {

// A static flag, so it can be read even when no manager instance exists.
bool BattleServices::GameStarted() const { return Games::GameManager::GameStarted; }

bool BattleServices::AutoFire() const {
    const Games::GameManager* manager = Games::GameManager::Ins();
    return manager && manager->AutoFire;
}

void BattleServices::ResumeGame() {
    if (Games::GameManager* manager = Games::GameManager::Ins()) manager->ResumeGame();
}

// True only while the current dialog is the pause board itself; any other dialog gives false.
bool BattleServices::PauseBoardOpen() const {
    const UI::MainUIController* screens = UI::MainUIController::Instance();
    return screens && screens->CurrentDialogType() == UI::DialogType::Pause;
}

void BattleServices::SetGlobalHUDValue(int maxHp, float fraction, bool lerp) {
    Game::Board().SetGlobalHUDValue(maxHp, fraction, lerp);
}

float BattleServices::AtkUpPercent() const {
    const GameClient::TomorrowRefresh* bonuses = GameClient::TomorrowRefresh::Ins();
    // The fallback is 1, not 0 as for the layers: used as a factor, it changes nothing.
    return bonuses ? bonuses->Atk_Up_Percent : 1.0f;
}

// The pointer is borrowed from the shared resource object, which keeps ownership. Callers must
// expect null, both without that object and for a template that is not set.
const engine::Template* BattleServices::Resource(Game::SceneTemplate which) const {
    const Games::GloabResource* r = Games::GloabResource::Ins();
    if (!r) return nullptr;
    using T = Game::SceneTemplate;
    // Without a default label, compilers can warn when a new SceneTemplate value has no case; such
    // a value reaches the null return below.
    switch (which) {
        case T::AllyHud: return r->AllyHud.get();
        case T::EnemyHud: return r->EnemyHud.get();
        case T::HUDTextNormal: return r->HUDTextNormal.get();
        case T::HUDTextCrit: return r->HUDTextCrit.get();
        case T::HUDTextHeroHurt: return r->HUDTextHeroHurt.get();
        case T::HUDTextCure: return r->HUDTextCure.get();
        case T::HUDLevelUp: return r->HUDLevelUp.get();
        case T::HUDGetItem: return r->HUDGetItem.get();
        case T::LevelUpEffect: return r->LevelUpEffect.get();
        case T::ReviveEffect: return r->ReviveEffect.get();
        case T::CircleSkillIndicator: return r->CircleSkillIndicator.get();
        case T::LineSkillIndicator: return r->LineSkillIndicator.get();
    }
    return nullptr;
}

int BattleServices::CharacterLayer() const {
    const Games::LayerManager* layers = Games::LayerManager::Ins();
    // The four layer lookups share the fallback 0, which a caller cannot tell from a real value of
    // 0.
    return layers ? layers->CharacterLayer : 0;
}

int BattleServices::HitAbleLayer() const {
    const Games::LayerManager* layers = Games::LayerManager::Ins();
    return layers ? layers->HitAbleLayer : 0;
}

int BattleServices::GroundLayer() const {
    const Games::LayerManager* layers = Games::LayerManager::Ins();
    return layers ? layers->Ground : 0;
}

int BattleServices::DestructiveObjectLayer() const {
    const Games::LayerManager* layers = Games::LayerManager::Ins();
    return layers ? layers->DestructiveObject : 0;
}

// Borrowed from the current HUD root, so it must not be used after that root is gone.
engine::Transform* BattleServices::HUDRoot() const {
    UI::HUDRoot* root = UI::HUDRoot::Ins();
    return root ? &root->transform() : nullptr;
}

void BattleServices::ShowHitEffect(GameClient::BodyType type, engine::Vector3 position) {
    if (Games::EffectSystem* effects = Games::EffectSystem::Ins()) effects->ShowHitEffect(type, position);
}

void BattleServices::ShowDeadEffect(GameClient::BodyType type, engine::Vector3 position, bool isCrit) {
    if (Games::EffectSystem* effects = Games::EffectSystem::Ins()) effects->ShowDeadEffect(type, position, isCrit);
}

void InstallBattleServices() {
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid; a repeated call installs the same object.
    static BattleServices services;
    Game::LevelServices::Install(&services);
}

}  // namespace game_app

namespace game_app {

bool BattleServices::FadeOutEffect(engine::Object& effect) {
    Games::EffectFadeOut* fade = effect.get_component<Games::EffectFadeOut>();
    // False tells the caller that no fade was started and the effect is still its own to handle.
    if (!fade) return false;
    fade->StartFadeOut();
    return true;
}

}  // namespace game_app

namespace game_app {

float BattleServices::CameraYaw() const {
    const Games::QeltCamera* camera = Games::QeltCamera::Ins();
    // The turn about the y axis; without a camera it is 0, as for an unturned one.
    return camera ? camera->transform().euler_angles().y : 0.0f;
}

}  // namespace game_app
