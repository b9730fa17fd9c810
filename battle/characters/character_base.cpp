/*
 * Finds a unit's sibling components and answers where the unit is and whether it lives, relying on
 * the health component for body height and life.
 */
#include "battle/characters/character_base.h"

#include "battle/buffs/character_buff.h"
#include "battle/characters/character_audio.h"
#include "battle/characters/character_despawn.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_renderer.h"
#include "battle/characters/character_spawn.h"
#include "battle/characters/character_state.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/skills/character_skill.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace Game {

// Overwrites each reference with the current lookup, so a sibling added later stays unseen until
// Init runs again. It is therefore repeatable.
void CharacterBase::Init() {
    const engine::Object& o = object();
    characterMove = o.get_component<CharacterMove>();
    characterAttack = o.get_component<CharacterAttack>();
    characterState = o.get_component<CharacterState>();
    characterSkill = o.get_component<CharacterSkill>();
    characterHealth = o.get_component<CharacterHealth>();
    characterWeapon = o.get_component<CharacterWeapon>();
    characterBuff = o.get_component<CharacterBuff>();
    characterRenderer = o.get_component<CharacterRenderer>();
    characterSpawn = o.get_component<CharacterSpawn>();
    characterDespawn = o.get_component<CharacterDespawn>();
    characterAudio = o.get_component<CharacterAudio>();
}

engine::Vector3 CharacterBase::Position() const { return transform().position(); }

// CenterHeight is measured in CharacterHealth::on_create. A unit at (3, 0, 4) with an agent 2 high
// gives (3, 1, 4); without a health component the result is Position itself.
engine::Vector3 CharacterBase::CenterPosition() const {
    return Position() + engine::Vector3{0, characterHealth ? characterHealth->CenterHeight : 0.0f, 0};
}

engine::Vector3 CharacterBase::HigherPosition(float h) const { return Position() + engine::Vector3{0, h, 0}; }

bool CharacterBase::IsAlive() const { return !characterHealth || characterHealth->IsAlive; }

// Empty because Init finds the references, so none needs a template field; derived types still
// name this one as their base.
void CharacterBase::describe(engine::TypeBuilder<CharacterBase>&) {}

}  // namespace Game
