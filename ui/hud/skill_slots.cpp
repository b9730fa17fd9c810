#include "ui/hud/skill_slots.h"

#include "battle/skills/character_skill.h"
#include "engine/base/log.h"
#include "ui/hud/controls.h"

namespace UI {

std::vector<std::shared_ptr<SkillButtonSlot>> SkillButtonSlots(Game::CharacterSkill& skills, std::size_t count) {
    std::vector<std::shared_ptr<SkillButtonSlot>> slots;
    for (std::size_t i = 0; i < count; ++i)
        if (auto slot = SkillButtonSlotAt(skills, static_cast<int>(i))) slots.push_back(std::move(slot));
    return slots;
}

std::shared_ptr<SkillButtonSlot> SkillButtonSlotAt(Game::CharacterSkill& skills, int index) {
    (void)skills;
    (void)index;
    // The characters keep no skill slot list yet: no button is bound.
    engine::log::warning("[UI] The hero has no skill slots to bind to the skill buttons");
    return nullptr;
}

}  // namespace UI
