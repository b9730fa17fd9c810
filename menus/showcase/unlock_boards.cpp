/*
 * Presents an unlocked item on the main-weapon preview stand and grows a board from nothing to
 * full size. UpdateInfo does the main work as a routine: it waits, hides earlier models, finds or
 * makes the model for Data and passes it to the MainWeaponShow of ShowcaseRoot. That showcase and
 * its camera are shared, so on_disable hides the model and puts the camera back. The cached models
 * belong to the board and are destroyed with it.
 */
#include "menus/showcase/unlock_boards.h"

#include <algorithm>

#include "battle/characters/character_utility.h"
#include "client/core/client.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_weapon.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "level/motion/motion_components.h"
#include "menus/showcase/display_models.h"
#include "menus/showcase/showcase_root.h"
#include "ui/sound/audio_controller.h"

namespace UI {
namespace {

MainWeaponShow* Preview() {
    ShowcaseRoot* root = ShowcaseRoot::instance();
    return root ? root->mainWeaponShow.get() : nullptr;
}

void SetPreviewCamera(engine::Vector3 at) {
    if (MainWeaponShow* show = Preview())
        if (engine::Camera* cam = show->ShowCamera()) cam->transform().set_local_position(at);
}

void Play(AudioName name) {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(name);
}

}  // namespace

void MainWeaponUnLockBoard::on_create() {
    if (!EffectPrefab) return;
    engine::InstantiateOptions options;
    options.parent = EffectPosition.get();
    // Made inactive, so the effect stays hidden until UpdateInfo presents an item that uses it.
    options.active = false;
    engine::Object& effect = world().instantiate(*EffectPrefab, options);
    // On its mount: the effect is part of the board's interface, where world
    // zero is a corner of the screen.
    effect.transform().set_local_position({0, 0, 0});
    effect.transform().set_local_scale({1, 1, 1});
    WeaponEffect = &effect;
}

// Data is read only after the wait of one second, so it must be set by then and stay valid until
// the routine ends.
engine::Routine MainWeaponUnLockBoard::UpdateInfo() {
    co_await engine::wait_seconds(1);
    Play(AudioName::Aduio_Unlock);
    for (auto& child : childs)
        if (engine::Object* o = child.get()) o->set_active(true);
    // Every cached model is hidden first, so the item presented before does not stand beside the
    // new one.
    for (auto& [id, cached] : CacheGos)
        if (engine::Object* o = cached.get()) o->set_active(false);
    weapon = nullptr;
    // Without an item the routine stops with the children shown, no model and the name text
    // unchanged.
    if (!Data) co_return;
    const std::int32_t id = Data->ID;
    engine::Object* model = nullptr;
    const auto cached = CacheGos.find(id);
    if (cached != CacheGos.end()) model = cached->second.get();
    // The item's model, made once and cached, on the preview stand.
    auto present = [&](engine::Object* (*make)(engine::World&, const std::string&), const std::string* name,
                       bool with_effect) {
        // A model is made only when the cache gave none and the item has a data row. The spin is
        // added in the same branch, so a cached model does not get a second RotateLoop when it is
        // presented again.
        if (!model && name && (model = make(world(), *name))) {
            DisplayModels::TurnFirstRenderer(*model);
            CacheGos[id] = model;
        }
        // No cached model and no row, or a failed make, ends here: effect, camera and preview are
        // left as they were.
        if (!model) return false;
        weapon = model;
        if (engine::Object* effect = WeaponEffect.get(); effect && with_effect) effect->set_active(true);
        SetPreviewCamera(CameraPosition);
        if (MainWeaponShow* show = Preview()) show->Show(*model);
        return true;
    };
    const GameClient::ModSkill* skills = GameClient::Client::Skill();
    switch (Data->Type) {
        case GameClient::ItemType::SubWeapon: {
            const GameClient::SkillData* row = skills ? skills->Item(id) : nullptr;
            // The break on false also guards the lines below, which use model without a null
            // check.
            if (!present(Game::CharacterUtility::GetDisplaySubWeapon, row ? &row->DisplayModel : nullptr, true)) break;
            if (auto* config = model->get_component<DisplayConfig>()) {
                // Set after present has called Show, so the position and angles of the
                // DisplayConfig are the last ones written here.
                model->transform().set_local_position(config->DisplayPos);
                model->transform().set_local_euler_angles(config->DisplayRot);
            }
            break;
        }
        case GameClient::ItemType::MagicWeapon: {
            const GameClient::SkillData* row = skills ? skills->Item(id) : nullptr;
            // Magic weapons pass false and so do not switch the effect on.
            present(Game::CharacterUtility::GetDisplayMagicWeapon, row ? &row->DisplayModel : nullptr, false);
            break;
        }
        case GameClient::ItemType::MainWeapon: {
            const GameClient::ModWeapon* weapons = GameClient::Client::Weapon();
            const GameClient::WeaponData* row = weapons ? weapons->Item(id) : nullptr;
            present(Game::CharacterUtility::GetMainWeapon, row ? &row->Prefab : nullptr, true);
            break;
        }
        default: break;
    }
    // Reached for every item type, so the name is set even when no model could be presented.
    if (engine::ui::Text* name = Name.get()) name->set_text(Data->Name);
}

void MainWeaponUnLockBoard::on_disable() {
    for (auto& child : childs)
        if (engine::Object* o = child.get()) o->set_active(false);
    if (engine::Object* effect = WeaponEffect.get()) effect->set_active(false);
    if (engine::Object* w = weapon.get()) w->set_active(false);
    // The camera belongs to the shared showcase; without this its next user would find it at this
    // board's CameraPosition.
    SetPreviewCamera(originalCameraPosition);
}

void MainWeaponUnLockBoard::on_destroy() {
    // The map holds handles, so clearing it alone would leave the models in the world.
    for (auto& [id, cached] : CacheGos)
        if (engine::Object* o = cached.get()) o->destroy();
    CacheGos.clear();
}

void SkillWeaponUnLockBoard::on_create() {
    EffectPrefab = world().resources().load<engine::Template>("SubWeaponUnLockEffect");
}

void SkillWeaponUnLockBoard::on_enable() { Play(AudioName::Aduio_Unlock); }

void SkillWeaponUnLockBoard::on_disable() {
    if (engine::Object* effect = SubWeaponEffect.get()) effect->set_active(false);
    if (engine::Object* w = weapon.get()) w->set_active(false);
}

void WeaponUnLockBoardAnimation::on_enable() {
    // Set before the routine starts, so the board is not seen at full size during waitTime.
    transform().set_local_scale({0, 0, 0});
    start_routine(ShowWeapon());
}

engine::Routine WeaponUnLockBoardAnimation::ShowWeapon() {
    co_await engine::wait_seconds(waitTime);
    // With a showTime of 0 or less the loop is skipped and the board jumps to full size after the
    // wait.
    for (float t = 0; t < showTime; t += world().time().delta_time()) {
        // With showTime 2, t = 0.5 gives a scale of 0.25.
        const float s = showTime > 0 ? std::clamp(t / showTime, 0.0f, 1.0f) : 1.0f;
        transform().set_local_scale({s, s, s});
        co_await engine::next_frame();
    }
    // The loop ends once t reaches showTime, usually without having drawn scale 1, so the full
    // size is set here.
    transform().set_local_scale({1, 1, 1});
}

}  // namespace UI
