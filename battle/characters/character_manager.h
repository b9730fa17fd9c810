#pragma once
// The registry of a level's living heroes and enemies, with their spawn and
// death events. The lists exist once for the program and hold weak
// references, so a destroyed character reads as absent; they are emptied
// when the registry component is destroyed with its scene. Registering a
// character that is already listed changes nothing.
#include <vector>

#include "battle/characters/character_base.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"

namespace Game {

class CharacterManager : public engine::Component {
public:
    using List = std::vector<engine::Handle<CharacterBase>>;

    static CharacterManager* Ins() { return ins_; }
    static inline List Enemies;
    static inline List Heros;

    engine::Event<void(CharacterBase*)> OnEnemyDead;
    engine::Event<void(CharacterBase*)> OnHeroDead;
    engine::Event<void(CharacterBase*)> OnHeroSpawn;
    engine::Event<void(CharacterBase*)> OnEnemySpawn;

    static void HeroSpawn(CharacterBase* hero);
    static void HeroDead(CharacterBase* hero);
    static void EnemySpawn(CharacterBase* enemy);
    static void EnemyDead(CharacterBase* enemy);
    // Living characters of another team within the character's lock range on
    // the character layer, in the physics query's order, and the nearest of
    // them (a later one at an equal distance wins; null when none).
    static std::vector<CharacterBase*> FindNearestEnemyOnLockRange(const CharacterBase& character,
                                                                   CharacterBase*& nearestEnemy);
    // The same for the character's own team (the character itself among them
    // when its collider is on the character layer).
    static std::vector<CharacterBase*> FindNearestAllyOnLockRange(const CharacterBase& character,
                                                                  CharacterBase*& nearestAlly);
    // Whether the list holds the character (or its health component's object).
    static bool Contains(const List& list, const CharacterBase* character);
    // Empties both lists and the hero table.
    static void Clear();

    static void describe(engine::TypeBuilder<CharacterManager>& t);

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline CharacterManager* ins_ = nullptr;
};

}  // namespace Game
