#include "battle/skills/character_skill.h"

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

engine::Transform* CharacterSkill::GetMountPoint(MountPointType type) const {
    auto it = MpDict.find(type);
    return it == MpDict.end() ? nullptr : it->second.get();
}

void CharacterSkill::describe(engine::TypeBuilder<CharacterSkill>& t) {
    t.base<CharacterBase>().field("MpList", &CharacterSkill::MpList);
}

}  // namespace Game
