#pragma once
// Base of every component of a fighting unit (hero, monster, boss,
// destructible, summoned unit). Each holds its own copy of the references to
// the unit's eleven sibling components, all on the same object; a reference
// is null where the unit has no such component. References own nothing: the
// components live and die with their object.
//
// The references are filled when the component is created (Init finds the
// siblings on the object), so templates need not list them; the kind
// components call Init again when they are added to a built character.
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Game {

class CharacterMove;
class CharacterAttack;
class CharacterState;
class CharacterSkill;
class CharacterHealth;
class CharacterWeapon;
class CharacterBuff;
class CharacterRenderer;
class CharacterSpawn;
class CharacterDespawn;
class CharacterAudio;

class CharacterBase : public engine::Component {
public:
    CharacterMove* characterMove = nullptr;
    CharacterAttack* characterAttack = nullptr;
    CharacterState* characterState = nullptr;
    CharacterSkill* characterSkill = nullptr;
    CharacterHealth* characterHealth = nullptr;
    CharacterWeapon* characterWeapon = nullptr;
    CharacterBuff* characterBuff = nullptr;
    CharacterRenderer* characterRenderer = nullptr;
    CharacterSpawn* characterSpawn = nullptr;
    CharacterDespawn* characterDespawn = nullptr;
    CharacterAudio* characterAudio = nullptr;

    // Sets each reference to the component of that type on the same object.
    void Init();

    // World position; the same raised to the body's centre; raised by `h` metres.
    engine::Vector3 Position() const;
    engine::Vector3 CenterPosition() const;
    engine::Vector3 HigherPosition(float h) const;

    // Alive: the health component says so (a unit without one counts as alive).
    bool IsAlive() const;

    static void describe(engine::TypeBuilder<CharacterBase>& t);

protected:
    void on_create() override { Init(); }
};

}  // namespace Game
