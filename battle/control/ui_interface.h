#pragma once
// The one entry of every control of the player's heroes: touch, gamepad,
// keyboard and the in-level HUD buttons call these operations, which check
// the hero's state and then drive its components. Heroes are addressed by
// control index into Hero's table; -1 is the main hero. An operation whose
// condition fails does nothing.
#include "engine/math/vector.h"

namespace Game {

class CharacterBase;

class UIInterface {
public:
    // Empties the hero table and makes `mainHero` the main hero at index 1.
    static void Init(CharacterBase* mainHero);
    static void AddHero(int index, CharacterBase* hero);

    // Moves along (dir.x, dir.y) taken relative to the camera's yaw.
    static void CharacterRun(engine::Vector3 dir, int heroIndex);
    static void CharacterIdle(int heroIndex);
    static void CharacterStopMove();
    static void CharacterStartAttack(int heroIndex);
    static void CharacterStopAttack(int heroIndex);
    static void CharacterRoll(int heroIndex);
    // Uses the skill slot numbered `skillIndex` (1-based) when the hero is
    // alive, not rolling, not using a skill, has that many slots and the slot
    // is not cooling down.
    static void CharacterSkill(int skillIndex, int heroIndex);
    // The main hero's magic prop: the last slot on HUD button 3, when there is one.
    static void CharacterUseMagicSkill();
    static void ChangeWeapon(int heroIndex);
    static void ReviceHero();

    // The world direction of a 2-component input: (x, 0, y) normalised and
    // turned about the vertical by `yawDegrees` (a zero input stays zero).
    static engine::Vector3 CalcuateMoveDir(float x, float y, float yawDegrees);
};

}  // namespace Game
