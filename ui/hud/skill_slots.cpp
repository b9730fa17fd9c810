#include "ui/hud/skill_slots.h"

#include "battle/characters/character_base.h"
#include "battle/characters/hero.h"
#include "battle/control/ui_interface.h"
#include "battle/skills/character_skill.h"
#include "engine/scene/handle.h"
#include "ui/hud/controls.h"

namespace UI {
namespace {

// The slot list grows when skills are picked up, so a button keeps the
// component and the slot's place, not the slot itself.
const Game::CharacterSkillSlot* SlotOf(const engine::Handle<Game::CharacterSkill>& skills, std::size_t index) {
    const Game::CharacterSkill* s = skills.get();
    return s && index < s->Skills.size() ? &s->Skills[index] : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<SkillButtonSlot>> SkillButtonSlots(Game::CharacterSkill& skills, std::size_t count) {
    std::vector<std::shared_ptr<SkillButtonSlot>> slots;
    for (std::size_t i = 0; i < count && i < skills.Skills.size(); ++i)
        if (auto slot = SkillButtonSlotAt(skills, static_cast<int>(i))) slots.push_back(std::move(slot));
    return slots;
}

std::shared_ptr<SkillButtonSlot> SkillButtonSlotAt(Game::CharacterSkill& skills, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= skills.Skills.size()) return nullptr;
    const Game::CharacterSkillSlot& source = skills.Skills[static_cast<std::size_t>(index)];
    auto slot = std::make_shared<SkillButtonSlot>();
    slot->Icon = source.Icon;
    slot->SkillInfo = source.SkillInfo;
    slot->SkillUseIndex = source.SkillUseIndex;
    const engine::Handle<Game::CharacterSkill> owner(&skills);
    const std::size_t at = static_cast<std::size_t>(index);
    slot->IsCD = [owner, at] {
        const Game::CharacterSkillSlot* s = SlotOf(owner, at);
        return s && s->isCD;
    };
    slot->CDFraction = [owner, at] {
        const Game::CharacterSkillSlot* s = SlotOf(owner, at);
        return s ? s->GetCDFloatVal() : 0.0f;
    };
    // The main hero (control index -1) uses the slot by its use number.
    slot->Cast = [useIndex = source.SkillUseIndex] { Game::UIInterface::CharacterSkill(useIndex, -1); };
    return slot;
}

}  // namespace UI
