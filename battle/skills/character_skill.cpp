#include "battle/skills/character_skill.h"

#include "engine/scene/type_registry.h"

namespace Game {

void CharacterSkill::on_create() {
    CharacterBase::on_create();
    MpDict.clear();
    for (const MountPoint& mp : MpList)
        if (!mp.transform.empty()) MpDict[mp.mp] = mp.transform;
}

engine::Transform* CharacterSkill::GetMountPoint(MountPointType type) const {
    auto it = MpDict.find(type);
    return it == MpDict.end() ? nullptr : it->second.get();
}

void CharacterSkill::describe(engine::TypeBuilder<CharacterSkill>& t) {
    t.base<CharacterBase>().field("MpList", &CharacterSkill::MpList);
}

}  // namespace Game
