#pragma once
// The boss kind: a boss's chase-and-attack decisions every frame with timed
// random skills, its health bar on the HUD, and its hurt and death handlers.
// The factory adds it to every boss it makes; it registers its character in
// the registry on its first frame.
#include "battle/characters/character_base.h"
#include "engine/events/event.h"

namespace Game {

class Boss : public CharacterBase {
public:
    float SkillUseInterval = 5;  // seconds between skill attempts
    float preSkillTime = 0;      // game time of the last attempt

    // Skill attempts made so far (each restarts the interval).
    int SkillTries = 0;

    static void describe(engine::TypeBuilder<Boss>& t);

protected:
    void on_create() override;
    // Registers the boss and shows its health bar, full.
    void on_start() override;
    // While the level runs and the boss is AI-driven and alive: takes the
    // nearest hero in lock range as a candidate target, attacks in reach,
    // tries a random ready skill now and then (at most every
    // SkillUseInterval seconds), and runs to a target out of reach.
    void on_update() override;

private:
    void OnHurt(int hp);
    void OnDead(CharacterBase* murderer);
    engine::Subscription hurt_, dead_;
};

}  // namespace Game
