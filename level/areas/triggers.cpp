/*
 * Carries out what happens when the hero enters or leaves each kind of area trigger. TriggerBase
 * filters the contacts and calls the overrides here, which pass the work on to the game manager,
 * the level screens, the event manager or a door. Story, teleport and save triggers also hold a
 * handle to their marker's fade and run it alongside the box. The enemy-spawn and story overrides
 * call the base TriggerEnter and so raise OnTriggered; the teleport, save and door overrides do
 * not.
 */
#include "level/areas/triggers.h"

#include "battle/hud/direction_indicator.h"
#include "client/core/client.h"
#include "client/data/item_data.h"
#include "client/events/mod_event_manager.h"
#include "client/game/run_calls.h"
#include "engine/base/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "level/areas/door.h"
#include "level/areas/spawn_area.h"
#include "level/effects/fade_controller.h"
#include "level/game/game_manager.h"
#include "level/game/gloab_resource.h"
#include "level/game/level_screens.h"

namespace Games {

namespace {

void LogProgress(std::string_view line) {
    if (GameClient::Client::ShowLog()) engine::log::info(line);
}

void Send(GameClient::EventEnum id, const GameClient::EventArgs& args) {
    if (GameClient::ModEventManager* events = GameClient::Client::EventMgr()) events->SendEvent(id, args);
}

// A marker effect made once as a child of `parent` at its origin; its fade
// controller (on the effect's root or below), or null without a template.
FadeController* MakeMarker(const std::shared_ptr<engine::Template>& source, engine::Transform& parent,
                           engine::Quaternion localRotation, engine::Handle<engine::Object>* made) {
    if (!source) return nullptr;
    engine::InstantiateOptions options;
    options.parent = &parent;
    engine::Object& o = parent.world().instantiate(*source, options);
    // The template's own root pose is overwritten, so the marker sits on the trigger whatever pose
    // it was saved with.
    o.transform().set_local_position(engine::Vector3::zero());
    o.transform().set_local_rotation(localRotation);
    o.transform().set_local_scale(engine::Vector3::one());
    // Handed out before the fade lookup, so the caller gets the object even when the result is
    // null for want of a fade controller.
    if (made) *made = engine::Handle<engine::Object>(o);
    auto* fade = o.get_component<FadeController>();
    return fade ? fade : o.transform().get_component_in_children<FadeController>(true);
}

// An empty handle is skipped, so a trigger without a marker runs the same code as one with it.
void FadeIn(const engine::Handle<FadeController>& fade) {
    if (FadeController* f = fade.get()) f->FadeIn();
}

void FadeOut(const engine::Handle<FadeController>& fade) {
    if (FadeController* f = fade.get()) f->FadeOut();
}

}  // namespace

// --- enemy spawn ---

void EnemySpawnTrigger::TriggerEnter(Game::CharacterBase* character) {
    // Listeners of OnTriggered run here, before the enemies are spawned.
    TriggerBase::TriggerEnter(character);
    LogProgress("[Game] Enemy Spawn triggered");
    if (GameManager* manager = GameManager::Ins()) manager->SpawnEnemy();
    LevelScreens::Current().HideArrows();
    if (Game::DirectionIndicator* arrow = Game::DirectionIndicator::Ins()) {
        arrow->show = false;
        arrow->timer = arrow->FadeTime;
    }
}

void EnemySpawnTrigger::describe(engine::TypeBuilder<EnemySpawnTrigger>& t) { t.base<TriggerBase>(); }

// --- story ---

void StoryTrigger::on_start() {
    const GloabResource* shared = GloabResource::Ins();
    // Without shared resources there is no template: MakeMarker returns null, a fade set on the
    // field stays in place, and the trigger works without a new marker. A marker that is made
    // starts faded out, and Enable fades it in.
    if (Games::FadeController* fade = MakeMarker(shared ? shared->StoryEffect : nullptr, transform(),
                                          engine::Quaternion::identity(), &go)) {
        FadeController = fade;
        fade->FadeOut();
    }
}

void StoryTrigger::TriggerEnter(Game::CharacterBase* character) {
    TriggerBase::TriggerEnter(character);
    engine::log::info("[Game] Story triggered");
    FadeOut(FadeController);
    if (Type == StoryTriggerType::DropItem) {
        // The enumerators are the item ids themselves, so the cast is the whole lookup: Coin_100
        // with a DropCount of 5 becomes GameReward{100, 5}. The event that follows carries the id
        // without the count.
        const auto id = static_cast<std::int32_t>(DropType);
        if (GameManager* manager = GameManager::Ins()) manager->GetDropItem(GameClient::GameReward{id, DropCount});
        Send(GameClient::EventEnum::Game_Get_Item, {id});
    } else if (Type == StoryTriggerType::Story) {
        Send(GameClient::EventEnum::Game_Stroy_Triggered, {TriggerName});
    }
}

void StoryTrigger::Enable() {
    TriggerBase::Enable();
    FadeIn(FadeController);
}

void StoryTrigger::Disable() {
    TriggerBase::Disable();
    FadeOut(FadeController);
}

// Lets the trigger fire again but neither shows the marker nor touches the box; Enable does both.
void StoryTrigger::Reset() {
    TriggerBase::Reset();
    FadeOut(FadeController);
}

void StoryTrigger::describe(engine::TypeBuilder<StoryTrigger>& t) {
    t.base<TriggerBase>()
        .field("Type", &StoryTrigger::Type)
        .field("FadeController", &StoryTrigger::FadeController)
        .field("TriggerName", &StoryTrigger::TriggerName)
        .field("DropType", &StoryTrigger::DropType)
        .field("DropCount", &StoryTrigger::DropCount)
        .field("OpenOnEnterArea", &StoryTrigger::OpenOnEnterArea);
}

// --- teleport ---

void TeleportTrigger::on_create() {
    TriggerBase::on_create();
    const GloabResource* shared = GloabResource::Ins();
    if (Games::FadeController* fade = MakeMarker(shared ? shared->TeleportEffect : nullptr, transform(),
                                          engine::Quaternion::euler(Angle), nullptr))
        FadeController = fade;
    // Has to follow MakeMarker: Disable fades out through FadeController, so an earlier call would
    // miss the new marker and leave it as it was instantiated.
    Disable();
}

void TeleportTrigger::TriggerEnter(Game::CharacterBase* /*character*/) {
    GameManager* manager = GameManager::Ins();
    auto* mode = manager ? manager->GetGameMode<GameLevelMode>() : nullptr;
    if (mode) {
        // Outside a story level the destination is this trigger's own NextArea. In a story level
        // NextArea is not used: the mode gets the chapter call or a null area, depending on
        // GotoNextChapter.
        if (mode->mode != GameClient::GameMode::Level)
            mode->TeleportHeroToNextArea(NextArea.get());
        else if (GotoNextChapter)
            mode->TeleportToNextChapter();
        else
            mode->TeleportHeroToNextArea(nullptr);
    }
    // Reached on each firing, after the teleport call and also when no game mode was found.
    GameClient::ShowInterAds();
}

void TeleportTrigger::Enable() {
    TriggerBase::Enable();
    FadeIn(FadeController);
}

void TeleportTrigger::Disable() {
    TriggerBase::Disable();
    FadeOut(FadeController);
}

void TeleportTrigger::describe(engine::TypeBuilder<TeleportTrigger>& t) {
    t.base<TriggerBase>()
        .field("NextArea", &TeleportTrigger::NextArea)
        .field("UseEffect", &TeleportTrigger::UseEffect)
        .field("FadeController", &TeleportTrigger::FadeController)
        .field("showInLevelMode", &TeleportTrigger::showInLevelMode)
        .field("GotoNextChapter", &TeleportTrigger::GotoNextChapter)
        .field("Angle", &TeleportTrigger::Angle);
}

// --- save point ---

void SavePointTrigger::on_create() {
    TriggerBase::on_create();
    // The shared effect replaces one set on the field; the field's own template counts only when
    // there are no shared resources.
    if (const GloabResource* shared = GloabResource::Ins()) SavePointEffect = shared->SavePointEffect;
    if (Games::FadeController* fade = MakeMarker(SavePointEffect, transform(), engine::Quaternion::identity(), &go))
        effect = fade;
    if (engine::Object* o = go.get()) o->set_active(false);
    Disable();
}

void SavePointTrigger::TriggerEnter(Game::CharacterBase* /*character*/) {
    LogProgress("[Game] Save Point triggered");
}

// Re-arms the point. After an entry on_trigger_enter sets the flag unless RepeatAble, so a second
// entry with no exit in between is ignored.
void SavePointTrigger::TriggerExit(Game::CharacterBase* /*character*/) { triggered = false; }

void SavePointTrigger::Enable() {
    FadeIn(effect);
    // Enabling again restarts the wait: if 1.5 s of the 2 s have passed, that call is dropped and
    // the full 2 s are counted anew.
    cancel_call(pending_);
    // The point becomes usable only once its effect has had time to show.
    pending_ = call_later(kEnableDelay, [this] {
        // Cleared as the call runs, so a later Disable or Reset does not cancel with a used
        // handle.
        pending_ = {};
        // The qualified call switches the box directly. A plain Enable would come back to this
        // override and start another delay, and the box would never go on.
        TriggerBase::Enable();
    });
}

void SavePointTrigger::Disable() {
    // A delayed enable still pending would switch the point back on after this.
    cancel_call(pending_);
    pending_ = {};
    TriggerBase::Disable();
    FadeOut(effect);
}

// The box keeps its state: a reset during the wait drops the delayed enable, so a point that was
// off stays off until Enable is called again.
void SavePointTrigger::Reset() {
    cancel_call(pending_);
    pending_ = {};
    TriggerBase::Reset();
    FadeOut(effect);
}

engine::Routine SavePointTrigger::ShowShop() {
    if (GameManager* manager = GameManager::Ins()) manager->PauseGame();
    LevelScreens::Current().ShowBlackScreen(1);
    co_await engine::wait_seconds(0.5f);
    LevelScreens::Current().ShowShopMenu();
}

bool SavePointTrigger::EnablePending() const { return world().timed_calls().is_pending(pending_); }

void SavePointTrigger::describe(engine::TypeBuilder<SavePointTrigger>& t) {
    t.base<TriggerBase>().field("SavePointEffect", &SavePointTrigger::SavePointEffect);
}

// --- door switch ---

void DoorTrigger::TriggerEnter(Game::CharacterBase* /*character*/) {
    // Close deactivates the whole object and ignores Door. TriggerBase::Enable switches only the
    // box, so it does not undo this; the object itself must be activated. With Open, an empty Door
    // handle does nothing.
    if (TriggerType == TriggerType::Close)
        object().set_active(false);
    else if (Games::Door* door = Door.get())
        door->OpenDoor();
}

void DoorTrigger::TriggerExit(Game::CharacterBase* /*character*/) {}

void DoorTrigger::describe(engine::TypeBuilder<DoorTrigger>& t) {
    t.base<TriggerBase>().field("TriggerType", &DoorTrigger::TriggerType).field("Door", &DoorTrigger::Door);
}

}  // namespace Games
