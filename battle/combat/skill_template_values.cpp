/*
 * Reads a skill template's settings by spawning a pooled instance, copying its SkillBase fields
 * and despawning it. Nothing is cached here, so each call costs a spawn; BulletWeapon keeps the
 * values it needs.
 */
#include "battle/combat/skill_template_values.h"

#include "battle/skills/pool.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace Game {

SkillTemplateValues SkillTemplateValues::Of(const engine::Template& source) {
    SkillTemplateValues values;
    values.Name = source.object_name();
    engine::Transform& probe = Pool::SpawnSkill(source);
    if (const SkillBase* skill = probe.get_component<SkillBase>()) {
        values.HasSkill = true;
        values.Mp = skill->Mp;
        values.UseGatherEffect = skill->UseGatherEffect;
        values.OverWriteGatherEffectMP = skill->OverWriteGatherEffectMP;
        values.GatherEffectMP = skill->GatherEffectMP;
        values.GatherEffect = skill->GatherEffect;
        values.GatherScale = skill->GatherScale;
        values.GatherEffectDestroyTime = skill->GatherEffectDestroyTime;
        values.LookAtTarget = skill->LookAtTarget;
        values.IndicatorInfo = skill->IndicatorInfo;
        values.AudioClip = skill->AudioClip;
    }
    // Despawned with or without a SkillBase, and after the copying, since skill points into the
    // probe.
    Pool::DespawnSkill(probe);
    return values;
}

}  // namespace Game
