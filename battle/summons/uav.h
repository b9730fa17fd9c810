#pragma once
// The drone: flies its body at FlyHeight, picks a random registered enemy,
// flies to it, levels out and fires while the enemy is within attack range.
// It has no life count and no pause handling: it flies and fires whether or
// not the level runs, and leaves the level with whatever its template and its
// skill decide (for instance placed under the skill object). Its weapon keeps
// the template's values. Angles in degrees, heights in metres.
#include "battle/summons/skill_call_character.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace Game {

class Weapon;

class UAV : public SkillCallCharacter {
public:
    float FlyAngle = 30;  // forward tilt while flying
    float FlyHeight = 5;  // local height of the flying body
    engine::Handle<engine::Transform> UVATr;
    engine::Handle<Weapon> weapon;

    // Rates (1/s) of the body's tilt and of the turn toward the target.
    static constexpr float kTiltRate = 10, kAimRate = 30;

    static void describe(engine::TypeBuilder<UAV>& t);

protected:
    void on_create() override;
    void on_update() override;
};

}  // namespace Game
