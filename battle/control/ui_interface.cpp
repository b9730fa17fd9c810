/*
 * Carries out orders for a hero after testing its state. The hero is looked up again on each
 * order, and a missing hero or component ends the call quietly. Running, attacking, casting and
 * changing weapon call the components directly, while idle and roll are sent as events to the
 * state machine. The small predicates at the top answer false for a missing component, so its
 * absence does not block an order that needs the hero not to be rolling or casting.
 */
#include "battle/control/ui_interface.h"

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/skills/character_skill.h"
#include "engine/math/quaternion.h"

namespace Game {

namespace {

using S = FSM::State;
// The HUD button of the magic prop's slot.
constexpr int kMagicButton = 3;

bool Alive(const CharacterBase& c) { return c.IsAlive(); }
bool UsingSkill(const CharacterBase& c) { return c.characterSkill && c.characterSkill->UsingSkill; }
bool MovingSkill(const CharacterBase& c) { return c.characterSkill && c.characterSkill->UsingMovingSkill(); }
bool In(const CharacterBase& c, S s) { return c.characterState && c.characterState->IsCurrentState(s); }
void Send(CharacterBase& c, FSM::Event e) {
    if (c.characterState) c.characterState->ProcessEvent(e);
}

}  // namespace

// Must run before AddHero: it empties the table, so heroes added earlier would be lost.
void UIInterface::Init(CharacterBase* mainHero) {
    Hero::Clear();
    Hero::Heros[1] = mainHero;
    Hero::SetControlHero(1);
}

void UIInterface::AddHero(int index, CharacterBase* hero) {
    // An index already in the table keeps its hero, so adding at index 1 after Init changes
    // nothing.
    if (!Hero::Heros.contains(index)) Hero::Heros[index] = hero;
}

engine::Vector3 UIInterface::CalcuateMoveDir(float x, float y, float yawDegrees) {
    engine::Vector3 v{x, 0, y};
    // A zero vector has no direction to normalise. For other input the strength is dropped: at yaw
    // 0, both (3, 4) and (0.3, 0.4) give (0.6, 0, 0.8).
    if (v.squared_length() == 0) return v;
    return engine::Quaternion::euler({0, yawDegrees, 0}) * v.normalized();
}

void UIInterface::CharacterRun(engine::Vector3 dir, int heroIndex) {
    CharacterBase* h = Hero::GetHeroByIndex(heroIndex);
    if (!h || !h->characterMove) return;
    // A skill in use normally blocks running; one that allows movement lets the order through on
    // its own, whatever the other tests say.
    if ((Alive(*h) && !In(*h, S::Rolling) && !UsingSkill(*h)) || MovingSkill(*h))
        h->characterMove->Move(CalcuateMoveDir(dir.x, dir.y, Services().CameraYaw()));
}

void UIInterface::CharacterIdle(int heroIndex) {
    CharacterBase* h = Hero::GetHeroByIndex(heroIndex);
    if (!h) return;
    // The roll test keeps a centred stick, which repeats this order every frame, from cutting a
    // roll short.
    if ((Alive(*h) && !In(*h, S::Idle) && !UsingSkill(*h) && !In(*h, S::Rolling)) || MovingSkill(*h))
        Send(*h, FSM::Event::Back_To_Idle);
}

// Tests no state, unlike CharacterIdle, so it also halts a hero that is rolling or using a skill.
void UIInterface::CharacterStopMove() {
    CharacterBase* h = Hero::MainHero();
    if (h && h->characterMove) h->characterMove->Stop();
}

void UIInterface::CharacterStartAttack(int heroIndex) {
    CharacterBase* h = Hero::GetHeroByIndex(heroIndex);
    if (!h || !h->characterAttack) return;
    // The IsAttacking test lets a held key repeat this call without restarting the attack.
    if (Alive(*h) && !h->characterAttack->IsAttacking && !UsingSkill(*h) && !In(*h, S::Rolling))
        h->characterAttack->StartShoot();
}

void UIInterface::CharacterStopAttack(int heroIndex) {
    CharacterBase* h = Hero::GetHeroByIndex(heroIndex);
    if (h && h->characterAttack && h->characterAttack->IsAttacking) h->characterAttack->StopShoot(false);
}

void UIInterface::CharacterRoll(int heroIndex) {
    CharacterBase* h = Hero::GetHeroByIndex(heroIndex);
    if (h && Alive(*h) && !UsingSkill(*h)) Send(*h, FSM::Event::Roll);
}

void UIInterface::CharacterSkill(int skillIndex, int heroIndex) {
    CharacterBase* h = Hero::GetHeroByIndex(heroIndex);
    if (!h || !h->characterSkill) return;
    // The namespace is needed because inside this class the plain name means the static function.
    Game::CharacterSkill& skills = *h->characterSkill;
    if (!Alive(*h) || In(*h, S::Rolling) || static_cast<int>(skills.Skills.size()) < skillIndex || skills.UsingSkill)
        return;
    // Keys and pad buttons reach here without the HUD button's cool-down test.
    if (const CharacterSkillSlot* slot = skills.Slot(skillIndex); slot && slot->isCD) return;
    skills.UseSkill(skillIndex);
}

void UIInterface::CharacterUseMagicSkill() {
    CharacterBase* h = Hero::MainHero();
    if (!h || !h->characterSkill) return;
    // Stays -1 when no slot is on the magic button, and then nothing is cast. The alive, rolling
    // and cool-down tests are left to CharacterSkill.
    int index = -1;
    for (const CharacterSkillSlot& slot : h->characterSkill->Skills)
        if (slot.SkillButtonIndex == kMagicButton) index = slot.SkillUseIndex;
    if (index > 0 && !UsingSkill(*h)) CharacterSkill(index, -1);
}

void UIInterface::ChangeWeapon(int heroIndex) {
    CharacterBase* h = Hero::GetHeroByIndex(heroIndex);
    if (h && h->characterWeapon) h->characterWeapon->NextWeapon();
}

void UIInterface::ReviceHero() {
    CharacterBase* h = Hero::MainHero();
    if (h && h->characterHealth) h->characterHealth->Revive(h, -1, true);
}

}  // namespace Game
