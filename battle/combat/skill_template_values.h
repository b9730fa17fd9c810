#pragma once
// The values of a skill template that its spawner needs before the spawn
// (mount-point type, gather effect, range marker, sound, facing), read once
// per template from a pooled instance that goes straight back to its pool.
#include <memory>
#include <string>

#include "battle/characters/mount_point.h"
#include "battle/skills/skill_base.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace Game {

struct SkillTemplateValues {
    // The template's root has a SkillBase.
    bool HasSkill = false;
    std::string Name;  // the template's object name
    MountPointType Mp = MountPointType::Head;
    bool UseGatherEffect = false;
    bool OverWriteGatherEffectMP = false;
    MountPointType GatherEffectMP = MountPointType::Head;
    std::shared_ptr<engine::Template> GatherEffect;
    float GatherScale = 1;
    float GatherEffectDestroyTime = 0;
    bool LookAtTarget = false;
    SkillIndicatorInfo IndicatorInfo;
    std::shared_ptr<engine::AudioClip> AudioClip;

    // The values of `source` (defaults when it has no SkillBase).
    static SkillTemplateValues Of(const engine::Template& source);
};

}  // namespace Game
