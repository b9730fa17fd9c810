#include "battle/combat/skill_template_values.h"

#include "battle/skills/pool.h"
#include "battle/skills/skill_base.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace Game {

SkillTemplateValues SkillTemplateValues::Of(const engine::Template& source) {
    SkillTemplateValues values;
    engine::Transform& probe = Pool::SpawnSkill(source);
    if (const SkillBase* skill = probe.get_component<SkillBase>()) {
        values.Mp = skill->Mp;
        values.UseGatherEffect = skill->UseGatherEffect;
        values.GatherEffect = skill->GatherEffect;
        values.GatherEffectDestroyTime = skill->GatherEffectDestroyTime;
    }
    Pool::DespawnSkill(probe);
    return values;
}

}  // namespace Game
