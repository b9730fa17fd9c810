#pragma once
// The skill buttons' view of a character's skill slots: icon, owned record,
// use index, cool-down and the cast through the control facade.
#include <cstddef>
#include <memory>
#include <vector>

namespace Game {
class CharacterSkill;
}

namespace UI {

struct SkillButtonSlot;

// The first `count` slots of the character, in order.
std::vector<std::shared_ptr<SkillButtonSlot>> SkillButtonSlots(Game::CharacterSkill& skills, std::size_t count);
// The slot at `index` of the slot list, or null.
std::shared_ptr<SkillButtonSlot> SkillButtonSlotAt(Game::CharacterSkill& skills, int index);

}  // namespace UI
