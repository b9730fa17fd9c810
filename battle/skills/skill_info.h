#pragma once
// The context of one spawn of a skill object: where and how it was spawned,
// by whom, at whom, with which arguments, and the characters it has affected.
// References to characters and transforms are weak: a user or target
// destroyed meanwhile reads as none.
#include <memory>
#include <vector>

#include "battle/skills/skill_args.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Game {

class CharacterBase;

class SkillInfo {
public:
    SkillInfo() = default;
    SkillInfo(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* mountPoint, CharacterBase* user,
              CharacterBase* target, bool isNormalAttack, std::shared_ptr<SkillArgs> args, int layer,
              bool isRemoteAttack);

    CharacterBase* UserCharacter() const;
    CharacterBase* TargetCharacter() const;

    engine::Vector3 Position{};
    engine::Quaternion Rotation = engine::Quaternion::identity();
    engine::Handle<CharacterBase> User;
    engine::Handle<CharacterBase> Target;
    // Shared with child skills, not copied; null when the spawn has none.
    std::shared_ptr<SkillArgs> Args;
    std::vector<engine::Handle<CharacterBase>> AffectTargets;
    engine::Handle<engine::Transform> MountPoint;
    int AffectLayer = 0;
    bool IsNormalAttack = false;
    // Travel after which the distance despawner removes the object; 0 or less is unlimited.
    float DestroyDistance = -1;
    bool IsRemoteAttack = false;
};

}  // namespace Game
