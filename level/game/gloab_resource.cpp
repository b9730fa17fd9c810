/*
 * Registers the members of two scene-wide holders under fixed names, so that scene data can fill
 * them in. Code elsewhere reads the values through each class's Ins(), which is set on creation
 * and null again once that instance is destroyed.
 */
#include "level/game/gloab_resource.h"

#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"

namespace Games {

void GloabResource::describe(engine::TypeBuilder<GloabResource>& t) {
    // A template added to the header needs a line here too. One that is not filled in stays a null
    // pointer, so readers must check before they use it.
    t.field("AllyHud", &GloabResource::AllyHud)
        .field("EnemyHud", &GloabResource::EnemyHud)
        .field("HUDTextNormal", &GloabResource::HUDTextNormal)
        .field("HUDTextCrit", &GloabResource::HUDTextCrit)
        .field("HUDTextHeroHurt", &GloabResource::HUDTextHeroHurt)
        .field("HUDTextCure", &GloabResource::HUDTextCure)
        .field("HUDLevelUp", &GloabResource::HUDLevelUp)
        .field("HUDGetItem", &GloabResource::HUDGetItem)
        .field("CircleSkillIndicator", &GloabResource::CircleSkillIndicator)
        .field("LineSkillIndicator", &GloabResource::LineSkillIndicator)
        .field("DropCoinGo", &GloabResource::DropCoinGo)
        .field("StoryEffect", &GloabResource::StoryEffect)
        .field("ReviveEffect", &GloabResource::ReviveEffect)
        .field("LevelUpEffect", &GloabResource::LevelUpEffect)
        .field("SavePointEffect", &GloabResource::SavePointEffect)
        .field("TeleportEffect", &GloabResource::TeleportEffect)
        .field("KillAllEnemyEffect", &GloabResource::KillAllEnemyEffect)
        .field("Cure", &GloabResource::Cure)
        .field("BuffSpeed", &GloabResource::BuffSpeed);
}

void LayerManager::describe(engine::TypeBuilder<LayerManager>& t) {
    // Each of these is a plain layer number that starts at 0, so a field left out of the scene
    // reads as layer 0 and not as unset.
    t.field("CharacterLayer", &LayerManager::CharacterLayer)
        .field("HitAbleLayer", &LayerManager::HitAbleLayer)
        .field("Ground", &LayerManager::Ground)
        .field("SubWeapon", &LayerManager::SubWeapon)
        .field("DestructiveObject", &LayerManager::DestructiveObject);
}

}  // namespace Games
