#pragma once
// The three named pools of a level: "Effect" (hit, dead and gather effects,
// indicators), "Hud" (bars and floating texts) and "Skill" (skill objects).
// An instance always goes back to the pool that spawned it. Characters are
// never pooled. The pools are those of the current World.
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace Game {

class Pool {
public:
    static engine::Transform& SpawnEffect(const engine::Template& source);
    static engine::Transform& SpawnEffect(const engine::Template& source, engine::Vector3 position,
                                          engine::Quaternion rotation);
    static engine::Transform& SpawnHud(const engine::Template& source, engine::Vector3 position,
                                       engine::Quaternion rotation);
    static engine::Transform& SpawnSkill(const engine::Template& source);
    static engine::Transform& SpawnSkill(const engine::Template& source, engine::Vector3 position,
                                         engine::Quaternion rotation);
    static void DespawnEffect(engine::Transform& instance, float delay = 0);
    static void DespawnHud(engine::Transform& instance);
    static void DespawnSkill(engine::Transform& instance, float delay = 0);
};

}  // namespace Game
