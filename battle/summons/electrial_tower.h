#pragma once
// The electric tower: at most three stand at once (a fourth ends the oldest).
// A tower links to another tower closer than Raduis metres and keeps a beam
// (its projectile weapon, fired as the summoning character) out to it; the
// beam hurts the enemies it crosses. Two towers never beam at each other.
// The skill gives a rate (Interval, per second) and a damage per second
// (Damage); the beam gets the interval between its ticks and the damage of
// a tick. Pausing the level drops every beam; they link again afterwards.
#include <vector>

#include "battle/summons/skill_call_character.h"
#include "engine/scene/handle.h"

namespace engine {
class NavMeshAgent;
}

namespace Game {

class ProjectileWeapon;

class ElectrialTower : public SkillCallCharacter {
public:
    // The live towers, oldest first (weak: a destroyed tower reads as absent).
    static inline std::vector<engine::Handle<ElectrialTower>> Towers;

    engine::Handle<ProjectileWeapon> weapon;
    float Raduis = 8;
    engine::Handle<ElectrialTower> nextTower;
    bool shooting = false;
    bool shooted = false;
    engine::Handle<engine::NavMeshAgent> agent;

    // At most this many towers stand at once.
    static constexpr std::size_t kMaxTowers = 3;

    void DestroySkill() override;
    void SkillUpdate() override;
    void Stop() override;

    static void describe(engine::TypeBuilder<ElectrialTower>& t);

protected:
    void on_create() override;
    void on_start() override;
    void on_destroy() override;

private:
    void Leave();
};

}  // namespace Game
