#include "battle/summons/electrial_tower.h"

#include <algorithm>
#include <string>

#include "battle/combat/weapon.h"
#include "battle/skills/pool.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/system/clock.h"

namespace Game {

namespace {
// Seconds the end effect stays before it goes back to its pool.
constexpr float kDestroyEffectLife = 1.0f;
}  // namespace

void ElectrialTower::on_create() {
    SkillCallCharacter::on_create();
    if (weapon.empty()) weapon = get_component<ProjectileWeapon>();
}

void ElectrialTower::on_start() {
    SkillCallCharacter::on_start();
    std::erase_if(Towers, [](const engine::Handle<ElectrialTower>& h) { return !h; });
    if (Towers.size() >= kMaxTowers) {
        ElectrialTower* oldest = Towers.front().get();
        Towers.erase(Towers.begin());
        // Its life ends here: it must not link again during its last 0.1 s.
        oldest->Dead = true;
        oldest->DestroySkill();
    }
    // The skill gives a rate and a damage per second; the beam wants the
    // interval between ticks and the damage of one tick. A rate of 0 or less
    // (or none) would divide by zero: the beam then ticks once a second with
    // the damage per second.
    float rate = Args->Contains(SkillArgsType::Interval) ? Args->GetArgs(SkillArgsType::Interval) : 0.0f;
    if (rate <= 0) rate = 1;
    Args->SetArgs(SkillArgsType::Interval, 1.0f / rate);
    if (Args->Contains(SkillArgsType::Damage))
        Args->SetArgs(SkillArgsType::Damage, Args->GetArgs(SkillArgsType::Damage) / rate);
    if (ProjectileWeapon* w = weapon.get()) w->SetWeaponArgs(Args);
    Towers.emplace_back(this);
    agent = get_component<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* a = agent.get()) a->set_avoidance_priority(0);
    object().set_name("Tesla " + std::to_string(engine::wall_clock().local_time().second));
}

void ElectrialTower::SkillUpdate() {
    if (ElectrialTower* next = nextTower.get()) {
        if (!shooting) {
            shooting = true;
            if (ProjectileWeapon* w = weapon.get()) w->Shoot(User.get(), next);
            next->shooted = true;
        }
        return;
    }
    if (shooting) Stop();
    std::erase_if(Towers, [](const engine::Handle<ElectrialTower>& h) { return !h; });
    if (Towers.size() < 2) return;
    for (const auto& h : Towers) {
        ElectrialTower* other = h.get();
        if (!other || other == this) continue;
        if (engine::distance(other->Position(), Position()) >= Raduis) continue;
        ElectrialTower* theirs = other->nextTower.get();
        if (!theirs || (theirs != this && !other->shooted)) nextTower = other;
    }
}

void ElectrialTower::Stop() {
    if (!shooting) return;
    shooting = false;
    if (ProjectileWeapon* w = weapon.get()) w->StopShooting(this);
    if (ElectrialTower* next = nextTower.get()) next->shooted = false;
    nextTower = {};
}

void ElectrialTower::Leave() {
    std::erase_if(Towers, [this](const engine::Handle<ElectrialTower>& h) { return !h || h.get() == this; });
    Stop();
}

void ElectrialTower::DestroySkill() {
    Leave();
    if (DestroyEffect) {
        engine::Transform& fx = Pool::SpawnEffect(*DestroyEffect, Position(), engine::Quaternion::identity());
        Pool::DespawnEffect(fx, kDestroyEffectLife);
    }
    object().destroy(kDestroyDelay);
}

void ElectrialTower::on_destroy() {
    if (!Dead) Leave();
}

void ElectrialTower::describe(engine::TypeBuilder<ElectrialTower>& t) {
    t.base<SkillCallCharacter>()
        .field("weapon", &ElectrialTower::weapon)
        .field("Raduis", &ElectrialTower::Raduis)
        .field("agent", &ElectrialTower::agent);
}

}  // namespace Game
