#include "battle/characters/character_manager.h"

#include <algorithm>

#include "battle/characters/hero.h"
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

void remove(CharacterManager::List& list, CharacterBase* c) {
    std::erase_if(list, [c](const engine::Handle<CharacterBase>& h) { return !h || same(h.get(), c); });
}

}  // namespace

bool CharacterManager::Contains(const List& list, const CharacterBase* character) {
    return std::any_of(list.begin(), list.end(),
                       [character](const engine::Handle<CharacterBase>& h) { return same(h.get(), character); });
}

void CharacterManager::HeroSpawn(CharacterBase* hero) {
    if (add(Heros, hero) && ins_) ins_->OnHeroSpawn.invoke(hero);
}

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

void CharacterManager::on_create() {
    ins_ = this;
}

void CharacterManager::on_destroy() {
    if (ins_ != this) return;
    ins_ = nullptr;
    Clear();
}

void CharacterManager::describe(engine::TypeBuilder<CharacterManager>&) {}

}  // namespace Game
