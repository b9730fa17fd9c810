#pragma once
// The aura query of the buffs that spread to allies: the buff components of
// every other unit of the owner's team whose collider on the character layer
// lies within `range` metres of the owner. A unit with several colliders is
// listed once per collider (its second start is refused while the first runs).
#include <vector>

namespace Game {

class CharacterBase;
class CharacterBuff;

std::vector<CharacterBuff*> AlliesAround(CharacterBase& owner, float range);

}  // namespace Game
