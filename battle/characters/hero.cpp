#include "battle/characters/hero.h"

#include "engine/scene/type_registry.h"

namespace Game {

CharacterBase* Hero::GetHeroByIndex(int index) {
    if (index == -1) index = mainHeroIndex;
    auto it = Heros.find(index);
    return it == Heros.end() ? nullptr : it->second.get();
}

void Hero::Clear() {
    Heros.clear();
    mainHeroIndex = 1;
}

void Hero::describe(engine::TypeBuilder<Hero>& t) { t.base<CharacterBase>(); }

}  // namespace Game
