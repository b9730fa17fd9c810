#pragma once
// A character's skill slots and mount points. Skills, attacks and buff
// effects are placed at the mount points, looked up by type.
#include <map>
#include <vector>

#include "battle/characters/character_base.h"
#include "battle/characters/mount_point.h"
#include "engine/animation/animation_event_target.h"

namespace Game {

class CharacterSkill : public CharacterBase, public engine::AnimationEventTarget {
public:
    // Set on the template; ten empty entries by default.
    std::vector<MountPoint> MpList = std::vector<MountPoint>(10);
    // Built from MpList at creation; a later entry of a type replaces an earlier one.
    std::map<MountPointType, engine::Handle<engine::Transform>> MpDict;
    // A skill is running, and whether it is a moving one.
    bool UsingSkill = false;
    bool movingSkill = false;

    // The release frames of skill clips ("OnSkill") seen so far.
    int SkillFrames = 0;

    bool UsingMovingSkill() const { return UsingSkill && movingSkill; }
    // Ends the running skill (the animator left its skill state): back to idle,
    // a moving skill's layer off, the agent's avoidance priority back to 1.
    void OnSkillEnd();
    // The transform of a mount point, or null when the character has none of that type.
    engine::Transform* GetMountPoint(MountPointType type) const;

    static void describe(engine::TypeBuilder<CharacterSkill>& t);

protected:
    void on_create() override;
};

}  // namespace Game
