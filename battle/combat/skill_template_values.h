#pragma once
// The values of a skill template that its spawner needs before the spawn
// (its mount-point type and charge effect), read once per template from a
// pooled instance that goes straight back to its pool.
#include <memory>

#include "battle/characters/mount_point.h"

namespace engine {
class Template;
}

namespace Game {

struct SkillTemplateValues {
    MountPointType Mp = MountPointType::Head;
    bool UseGatherEffect = false;
    std::shared_ptr<engine::Template> GatherEffect;
    float GatherEffectDestroyTime = 0;

    // The values of `source` (defaults when it has no SkillBase).
    static SkillTemplateValues Of(const engine::Template& source);
};

}  // namespace Game
