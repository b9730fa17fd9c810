/*
 * Draws skill beams and turns what they hit into skill effects. Both handlers subscribe to the
 * skill's doSkillSpawned event in on_create; the callback takes over the Interval argument and
 * sets started, and from then on on_update casts a ray per frame from the mount point in
 * skillInfo. Living enemies found by the ray go to AffectOn, paced by timer against Interval,
 * while Laser receives the two end points. The first handler follows the user's forward and stops
 * at one hit; the second aims at the target character and handles every character along the ray.
 */
#include "battle/skills/skill_ray_handlers.h"

#include "battle/characters/character_base.h"
#include "battle/characters/level_services.h"
#include "battle/skills/character_skill.h"
#include "battle/skills/pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/effect_renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

namespace {

// Both layers share one mask, so for the single-hit ray a wall can end the beam in front of a
// character. Callers tell the two apart afterwards by the layer of the hit object.
engine::LayerMask BeamLayers() {
    return engine::layer_bit(Services().CharacterLayer()) | engine::layer_bit(Services().HitAbleLayer());
}

}  // namespace

void Laser::SetPosition(int index, engine::Vector3 position) {
    // A negative index would turn into a huge size_t in the casts below, so it is refused first.
    if (index < 0) return;
    for (const auto& h : LineRenderers)
        if (engine::LineRenderer* line = h.get()) {
            // The point list grows on demand: index 1 on an empty list resizes it to 2, and point
            // 0 holds a default value until it is set.
            if (line->positions.size() <= static_cast<std::size_t>(index))
                line->positions.resize(static_cast<std::size_t>(index) + 1);
            line->positions[static_cast<std::size_t>(index)] = position;
        }
}

// Both ends move to one point, which leaves a line without length, so a beam that is enabled again
// does not start with its old end points.
void Laser::on_disable() {
    SetPosition(0, engine::Vector3::zero());
    SetPosition(1, engine::Vector3::zero());
}

void Laser::describe(engine::TypeBuilder<Laser>& t) { t.field("LineRenderers", &Laser::LineRenderers); }

// ---- ray along the user's forward ---------------------------------------------

void SkillAffectRayCastAtSpawn::on_create() {
    SkillEffectBase::on_create();
    if (laser.empty()) laser = get_component<Laser>();
    // The subscription is made once here, while on_disable clears started; another spawn event is
    // needed before on_update works again.
    if (SkillBase* s = Skill()) s->doSkillSpawned.add([this] { HandleSkillAffectAtSpawn(); });
}

void SkillAffectRayCastAtSpawn::HandleSkillAffectAtSpawn() {
    SkillBase* s = Skill();
    if (!s) return;
    if (s->skillInfo.Args && s->skillInfo.Args->Contains(SkillArgsType::Interval))
        Interval = s->skillInfo.Args->GetArgs(SkillArgsType::Interval);
    // The effect is taken from the pool in advance and kept inactive until an enemy is first
    // affected. Its pool life is stored with the handle because a pooled object can be handed out
    // again, and on_disable must recognise that.
    if (s->UseHitEffect && s->HitEffect) {
        engine::Transform& fx = Pool::SpawnEffect(*s->HitEffect);
        fx.object().set_active(false);
        hitEffect = &fx.object();
        hitEffectLife = world().pools().life_of(fx.object());
    }
    started = true;
}

void SkillAffectRayCastAtSpawn::on_update() {
    SkillBase* s = Skill();
    if (!started || !s) return;
    const engine::Transform* m = s->skillInfo.MountPoint.get();
    const CharacterBase* user = s->skillInfo.UserCharacter();
    if (!m || !user) return;
    Laser* beam = laser.get();
    const engine::Vector3 from = m->position(), forward = user->transform().forward();
    if (beam) beam->SetPosition(0, from);
    // The ray ends where the open beam is drawn: the broadphase does not prune
    // by the nearest hit, so an unlimited ray visits every collider of the scene.
    const auto hit = engine::Physics::of(world()).ray_cast(from, forward, kOpenBeam, BeamLayers());
    // Without a hit the beam is drawn at full length: from (0, 1, 0) with forward (0, 0, 1) it
    // ends at (0, 1, 100).
    if (!hit) {
        if (beam) beam->SetPosition(1, from + forward * kOpenBeam);
        return;
    }
    engine::Object& go = hit->collider->object();
    if (go.layer() == Services().CharacterLayer()) {
        currentFrameHitGo = &go;
        // The component lookup is repeated only when the ray meets another object than on the last
        // character hit. The affect step below looks it up again for itself.
        if (currentFrameHitGo.get() != preFrameHitGo.get()) character = go.get_component<CharacterBase>();
        // Time counts only in frames where the ray hits a character. With Interval 0.5 and frames
        // of 0.2 s, timer reads 0.2, 0.4, 0.6, so the third frame triggers; it then restarts from
        // 0 and the extra 0.1 is dropped.
        timer += time().delta_time();
        if (timer > Interval) {
            timer = 0;
            character = go.get_component<CharacterBase>();
            CharacterBase* c = character.get();
            if (c && c->IsAlive() && IsEnemy(*c)) {
                AffectOn(c);
                if (engine::Object* fx = hitEffect.get()) {
                    fx->set_active(true);
                    fx->transform().set_position(hit->point);
                }
            }
        }
        CharacterBase* c = character.get();
        if (beam && c && c->IsAlive() && IsEnemy(*c)) beam->SetPosition(1, hit->point);
        preFrameHitGo = currentFrameHitGo;
    } else if (s->UseHitEffect) {
        if (beam) beam->SetPosition(1, hit->point);
        if (engine::Object* fx = hitEffect.get()) fx->transform().set_position(hit->point);
    }
}

void SkillAffectRayCastAtSpawn::on_disable() {
    // The hit effect goes back with the skill, unless its pool has re-issued it to someone else since.
    if (engine::Object* fx = hitEffect.get();
        fx && world().pools().is_spawned(*fx) && world().pools().life_of(*fx) == hitEffectLife)
        world().pools().despawn(*fx);
    // With the handle emptied, a second disable finds nothing to return to the pool.
    hitEffect.reset();
    started = false;
}

void SkillAffectRayCastAtSpawn::describe(engine::TypeBuilder<SkillAffectRayCastAtSpawn>& t) {
    t.base<SkillAffectHandler>().field("Interval", &SkillAffectRayCastAtSpawn::Interval);
}

// ---- beam to the target ---------------------------------------------------------

void SkillAffectRaycastTarget::on_create() {
    SkillEffectBase::on_create();
    if (Laser* beam = laser.get()) {
        beam->SetPosition(0, engine::Vector3::zero());
        beam->SetPosition(1, engine::Vector3::zero());
    }
    if (SkillBase* s = Skill()) s->doSkillSpawned.add([this] { HandlSkillAffect(); });
}

void SkillAffectRaycastTarget::HandlSkillAffect() {
    started = true;
    // Clearing the flag here makes AffectOnce count per spawn, not once for the life of the
    // component.
    affect = false;
    const SkillBase* s = Skill();
    if (s && s->skillInfo.Args && s->skillInfo.Args->Contains(SkillArgsType::Interval))
        Interval = s->skillInfo.Args->GetArgs(SkillArgsType::Interval);
}

void SkillAffectRaycastTarget::on_update() {
    const SkillBase* s = Skill();
    if (!started || !s) return;
    const engine::Transform* m = s->skillInfo.MountPoint.get();
    CharacterBase* target = s->skillInfo.TargetCharacter();
    if (!m || !target) return;
    if (Laser* beam = laser.get()) {
        beam->SetPosition(0, m->position());
        const engine::Transform* tmp = target->characterSkill ? target->characterSkill->GetMountPoint(TargetMountType)
                                                              : nullptr;
        // The condition groups as (UseTargetCenter || !tmp), so tmp is read only when the target
        // has that mount point; otherwise the beam ends at the target's centre.
        beam->SetPosition(1, UseTargetCenter || !tmp ? target->CenterPosition() : tmp->position());
    }
    const engine::Vector3 to = target->Position() - m->position();
    const float reach = engine::distance(m->position(), target->CenterPosition());
    // A zero vector has no direction to normalize. The beam has already been drawn by this point,
    // so only the ray is skipped.
    if (to.squared_length() <= 0) return;
    const auto hits = engine::Physics::of(world()).ray_cast_all(m->position(), to.normalized(), reach, BeamLayers());
    // Frames without any hit do not advance the timer. A wall hit does count, since it is in the
    // list too.
    if (hits.empty()) return;
    timer += time().delta_time();
    // With the default Interval of 0, any frame with a hit and a positive delta time passes this
    // test.
    if (timer > Interval && !affect) {
        for (const engine::RaycastHit& h : hits) {
            // Walls are skipped, not treated as an end, so characters behind one are still handled
            // as long as they lie within reach.
            if (h.collider->object().layer() != Services().CharacterLayer()) continue;
            CharacterBase* c = h.collider->object().get_component<CharacterBase>();
            if (c && c->IsAlive() && IsEnemy(*c)) AffectOn(c);
            // The flag is tested before the loop, not inside it: the remaining characters of this
            // pass are still affected, and later passes are held off until the next spawn.
            if (AffectOnce) affect = true;
        }
        timer = 0;
    }
}

void SkillAffectRaycastTarget::describe(engine::TypeBuilder<SkillAffectRaycastTarget>& t) {
    t.base<SkillAffectHandler>()
        .field("laser", &SkillAffectRaycastTarget::laser)
        .field("Interval", &SkillAffectRaycastTarget::Interval)
        .field("AffectOnce", &SkillAffectRaycastTarget::AffectOnce)
        .field("UseTargetCenter", &SkillAffectRaycastTarget::UseTargetCenter)
        .field("TargetMountType", &SkillAffectRaycastTarget::TargetMountType);
}

}  // namespace Game
