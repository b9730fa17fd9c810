#include "battle/skills/character_skill.h"

#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/type_registry.h"

namespace Game {

void CharacterSkill::on_create() {
    CharacterBase::on_create();
    MpDict.clear();
    for (const MountPoint& mp : MpList)
        if (!mp.transform.empty()) MpDict[mp.mp] = mp.transform;
    // The skill slots release their skill objects at these frames.
    on_animation_event("OnSkill", [this] { ++SkillFrames; });
}

void CharacterSkill::OnSkillEnd() {
    engine::log::info("[Game] Skill end");
    engine::Animator* animator = characterState ? characterState->Anim() : nullptr;
    if (movingSkill) {
        if (animator) {
            animator->set_int("skill", 0);
            animator->set_layer_weight(1, 0);
        }
        if (characterState) characterState->ProcessEvent(FSM::Event::Back_To_Idle);
    } else if (characterState) {
        characterState->ProcessEvent(FSM::Event::Back_To_Idle);
        characterState->ProcessEvent(FSM::Event::Back_To_Idle);
    }
    UsingSkill = false;
    movingSkill = false;
    if (characterMove)
        if (engine::NavMeshAgent* agent = characterMove->Agent()) agent->set_avoidance_priority(1);
}

engine::Transform* CharacterSkill::GetMountPoint(MountPointType type) const {
    auto it = MpDict.find(type);
    return it == MpDict.end() ? nullptr : it->second.get();
}

void CharacterSkill::describe(engine::TypeBuilder<CharacterSkill>& t) {
    t.base<CharacterBase>().field("MpList", &CharacterSkill::MpList);
}

}  // namespace Game
