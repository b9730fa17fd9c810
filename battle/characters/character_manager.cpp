/*
 * Keeps the shared hero and enemy lists and answers who stands near a character. Spawn and death
 * calls change a list first and then raise the matching event on the live manager, so listeners
 * already see the new list. Without a manager the lists still change, but no event is raised.
 * Entries are compared by owning object, not by component pointer.
 */
#include "battle/characters/character_manager.h"

#include <algorithm>
#include <limits>

#include "battle/characters/character_health.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"

namespace Game {

namespace {

// One entry per character object, whichever of its components was passed.
bool same(const CharacterBase* a, const CharacterBase* b) { return a && b && &a->object() == &b->object(); }

void prune(CharacterManager::List& list) {
    std::erase_if(list, [](const engine::Handle<CharacterBase>& h) { return !h; });
}

bool add(CharacterManager::List& list, CharacterBase* c) {
    prune(list);
    if (!c || CharacterManager::Contains(list, c)) return false;
    list.emplace_back(c);
    return true;
}

// Also drops entries whose character is gone; with a null `c` that is all it does, because `same`
// is false for null.
void remove(CharacterManager::List& list, CharacterBase* c) {
    std::erase_if(list, [c](const engine::Handle<CharacterBase>& h) { return !h || same(h.get(), c); });
}

}  // namespace

namespace {

// `nearest` is cleared before the early return, so callers get null and an empty list when the
// character has no health component. Without an attack component the range is 0.
std::vector<CharacterBase*> FindNearest(const CharacterBase& character, bool sameTeam, CharacterBase*& nearest) {
    std::vector<CharacterBase*> found;
    nearest = nullptr;
    const CharacterHealth* self = character.characterHealth;
    const float range = character.characterAttack ? character.characterAttack->EnemyLockRange : 0.0f;
    if (!self) return found;
    const engine::Vector3 at = character.Position();
    float best = std::numeric_limits<float>::infinity();
    for (engine::Collider* collider : engine::Physics::of(character.world())
                                          .overlap_sphere(at, range, engine::layer_bit(Services().CharacterLayer()))) {
        CharacterBase* c = collider->object().get_component<CharacterBase>();
        if (!c || !c->characterHealth || !c->IsAlive()) continue;
        // The comparison yields "is on my team", which must equal the request: for an enemy search
        // (`sameTeam` false) a character of the same team gives true and is skipped.
        if ((c->characterHealth->Team == self->Team) != sameTeam) continue;
        found.push_back(c);
        const float d = engine::distance(at, c->Position());
        if (d <= best) {
            best = d;
            nearest = c;
        }
    }
    return found;
}

}  // namespace

std::vector<CharacterBase*> CharacterManager::FindNearestEnemyOnLockRange(const CharacterBase& character,
                                                                          CharacterBase*& nearestEnemy) {
    return FindNearest(character, false, nearestEnemy);
}

std::vector<CharacterBase*> CharacterManager::FindNearestAllyOnLockRange(const CharacterBase& character,
                                                                         CharacterBase*& nearestAlly) {
    return FindNearest(character, true, nearestAlly);
}

bool CharacterManager::Contains(const List& list, const CharacterBase* character) {
    return std::any_of(list.begin(), list.end(),
                       [character](const engine::Handle<CharacterBase>& h) { return same(h.get(), character); });
}

// The event depends on `add` succeeding, so a null or already listed hero raises nothing.
void CharacterManager::HeroSpawn(CharacterBase* hero) {
    if (add(Heros, hero) && ins_) ins_->OnHeroSpawn.invoke(hero);
}

// Unlike a spawn, the event does not depend on the list: it is raised even when the hero was not
// listed.
void CharacterManager::HeroDead(CharacterBase* hero) {
    remove(Heros, hero);
    if (ins_) ins_->OnHeroDead.invoke(hero);
}

void CharacterManager::EnemySpawn(CharacterBase* enemy) {
    if (add(Enemies, enemy) && ins_) ins_->OnEnemySpawn.invoke(enemy);
}

void CharacterManager::EnemyDead(CharacterBase* enemy) {
    remove(Enemies, enemy);
    if (ins_) ins_->OnEnemyDead.invoke(enemy);
}

void CharacterManager::Clear() {
    Enemies.clear();
    Heros.clear();
    Hero::Clear();
}

void CharacterManager::on_create() { ins_ = this; }

// A manager that has since been replaced in `ins_` must leave the lists alone, since they then
// serve its successor.
void CharacterManager::on_destroy() {
    if (ins_ != this) return;
    ins_ = nullptr;
    Clear();
}

void CharacterManager::describe(engine::TypeBuilder<CharacterManager>&) {}

}  // namespace Game
