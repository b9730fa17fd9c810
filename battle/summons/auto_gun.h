#pragma once
// The turret: stands where it was placed, turns its gun part toward the
// nearest enemy within its lock range and fires its weapon while that enemy
// is within attack range. The skill's arguments set the weapon: Interval is
// the fire rate in shots per second, Damage the damage of a shot, CritRate
// the critical rate. Pausing the level stops the firing; it goes on when the
// level runs again.
#include "battle/summons/skill_call_character.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {
class ClipPlayer;
}

namespace Game {

class Weapon;

class AutoGun : public SkillCallCharacter {
public:
    engine::Handle<engine::Transform> RotateBody;  // the turning part
    engine::Handle<Weapon> weapon;
    engine::Handle<engine::ClipPlayer> animation;

    void DestroySkill() override;
    void SkillUpdate() override;
    void Stop() override;

    // The gun part's yaw follows the target at this rate (1/s, of normalized interpolation).
    static constexpr float kTurnRate = 8;

    static void describe(engine::TypeBuilder<AutoGun>& t);

protected:
    void on_create() override;
    void on_start() override;
};

}  // namespace Game
