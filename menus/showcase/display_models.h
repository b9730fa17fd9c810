#pragma once
// The still models the showcases present: a hero standing as a model, a main
// weapon, a sub-weapon and a magic weapon, each made from its template
// ("Hero/" or "Enemy/" + Prefab, "Weapon/", "SubWeapon/", "MagicWeapon/" +
// name) as a new object at the origin owned by the caller.
//
// Weapons without a template of their own are shown as a small model
// of primitive shapes, so the previews stay whole while content is missing.
//
// DisplayConfig (menus/main) carries, on a sub-weapon template, the local
// position and angles at which the shop shows it.
#include <string>

#include "menus/main/menu_scenery.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace GameClient {
class HeroData;
}

namespace UI {

namespace DisplayModels {

// The hero's character with its behaviour switched off; null (logged) without a template.
engine::Object* GetHeroNPC(engine::World& world, const GameClient::HeroData& hero);
engine::Object* GetMainWeapon(engine::World& world, const std::string& name);
// Null for an empty name.
engine::Object* GetDisplaySubWeapon(engine::World& world, const std::string& name);
engine::Object* GetDisplayMagicWeapon(engine::World& world, const std::string& name);
// The object of the model's first mesh renderer turns 30 degrees a second about the vertical axis.
void TurnFirstRenderer(engine::Object& model);
// The model itself turns so.
void Turn(engine::Object& model);

}  // namespace DisplayModels
}  // namespace UI
