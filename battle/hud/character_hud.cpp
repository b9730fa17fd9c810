/*
 * Gives a character a pooled health bar that follows its head, and floating texts for damage,
 * cures, level-ups and items. InitHUD has to come first for the bar: it stores the health
 * component and takes the bar for its team from the "Hud" pool. Later bar calls go through a
 * handle and do nothing once it is empty. The texts need no bar; they all pass through ShowText.
 */
#include "battle/hud/character_hud.h"

#include "battle/characters/character_health.h"
#include "battle/hud/hud_bar.h"
#include "battle/hud/hud_text.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/world_follower.h"

namespace Game {

namespace {
constexpr std::size_t kShownKept = 16;
}  // namespace

void CharacterHUD::on_create() {
    if (engine::Object* head = object().find("mp_Head")) target = head->transform();
}

void CharacterHUD::InitHUD(CharacterHealth& health) {
    character = &health;
    const SceneTemplate which = health.Team == CharacterTeam::Team1 ? SceneTemplate::AllyHud : SceneTemplate::EnemyHud;
    const engine::Template* source = Services().Resource(which);
    if (!source) return;
    // A bar still held would never go back to its pool.
    DestroyHud();
    engine::Transform& bar = world().pools().get("Hud").spawn(*source, engine::Vector3::zero(),
                                                              engine::Quaternion::identity(), Services().HUDRoot());
    bar.set_local_scale(engine::Vector3::one());
    bar.set_local_position(engine::Vector3::zero());
    // The target must be known by now, so on_create has to run before InitHUD.
    if (auto* follow = bar.object().get_component<engine::ui::WorldFollower>()) follow->target = target;
    hud = bar.object().get_component<HUDBar>();
    // A bar from the pool may still show its last owner's fill, so it starts full; UpdateHud then
    // sets the real share.
    if (HUDBar* b = hud.get()) b->InitFillAmoutValue(1);
    bar.object().set_name(std::string("Hud_") + RoleTypeName(health.RoleType) + "_" + name());
}

void CharacterHUD::UpdateHud(int, bool lerp) {
    HUDBar* bar = hud.get();
    if (!bar || !character) return;
    // The integer argument is ignored and the current health is read here, so health must change
    // before this call.
    bar->UpdateFillAmoutValue(character->GetHpFloatValue(), lerp);
}

void CharacterHUD::Show() {
    // The IsAlive test keeps a late call from bringing back the bar of a dead character.
    if (HUDBar* bar = hud.get(); bar && character && character->IsAlive) bar->object().set_active(true);
}

void CharacterHUD::Hide() {
    if (HUDBar* bar = hud.get()) bar->object().set_active(false);
}

void CharacterHUD::SetText(const std::string& text) {
    if (HUDBar* bar = hud.get()) bar->SetText(text);
}

void CharacterHUD::DestroyHud() {
    HUDBar* bar = hud.get();
    if (!bar) return;
    // The bar may already be back in its pool. The handle is dropped either way, so this character
    // cannot alter a bar reused by another.
    if (world().pools().is_spawned(bar->object())) world().pools().despawn(bar->object());
    hud.reset();
}

SceneTemplate CharacterHUD::DamageStyle(RoleType role, bool isCrit) {
    // The hero's style comes before the critical one, so a critical hit on a hero looks like any
    // other.
    if (role == RoleType::Hero) return SceneTemplate::HUDTextHeroHurt;
    return isCrit ? SceneTemplate::HUDTextCrit : SceneTemplate::HUDTextNormal;
}

void CharacterHUD::ShowText(SceneTemplate style, const std::string& text) {
    // Dropping the oldest entry first keeps the record at 16. A text is recorded even when its
    // style has no template to spawn.
    if (shown_.size() == kShownKept) shown_.erase(shown_.begin());
    shown_.push_back({style, text});
    if (const engine::Template* source = Services().Resource(style)) HUDText::SpawnHUDText(*source, target.get(), text);
}

void CharacterHUD::LessHP(int damage, bool isCrit) {
    // Without a health component the character counts as a monster, so a critical hit of 25 shows
    // "-25" in the critical style.
    ShowText(DamageStyle(character ? character->RoleType : RoleType::Monster, isCrit), "-" + std::to_string(damage));
}

void CharacterHUD::AddHp(int cure) { ShowText(SceneTemplate::HUDTextCure, "+" + std::to_string(cure)); }

void CharacterHUD::LevelUp() {
    if (engine::Object* head = object().find("mp_Head")) target = head->transform();
    ShowText(SceneTemplate::HUDLevelUp, "Level Up");
}

void CharacterHUD::GetItem(const std::string& text) { ShowText(SceneTemplate::HUDGetItem, text); }

}  // namespace Game
