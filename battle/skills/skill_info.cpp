/*
 * Fills in a spawn's context and resolves its weak user and target handles on each call.
 */
#include "battle/skills/skill_info.h"

#include "battle/characters/character_base.h"

namespace Game {

CharacterBase* SkillInfo::UserCharacter() const { return User.get(); }
CharacterBase* SkillInfo::TargetCharacter() const { return Target.get(); }

// DestroyDistance isn't a parameter: it stays at -1, unlimited, until someone sets it, and
// AffectTargets starts empty.
SkillInfo::SkillInfo(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* mountPoint,
                     CharacterBase* user, CharacterBase* target, bool isNormalAttack, std::shared_ptr<SkillArgs> args,
                     int layer, bool isRemoteAttack)
    : Position(position),
      Rotation(rotation),
      User(user),
      Target(target),
      Args(std::move(args)),
      MountPoint(mountPoint),
      AffectLayer(layer),
      IsNormalAttack(isNormalAttack),
      IsRemoteAttack(isRemoteAttack) {}

}  // namespace Game
