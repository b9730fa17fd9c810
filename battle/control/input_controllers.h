#pragma once
// The device components of hero control: the gamepad and the keyboard, each
// turning its input into UIInterface calls for the main hero while the level
// runs.
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Game {

// The gamepad: stick moves (the "Horizontal" / "Vertical" axes), buttons
// attack, roll and cast. Active in console mode and whenever a pad is
// connected on desktop; the pad is looked for again every
// JoystickCheckInterval seconds of running play.
class HandleController : public engine::Component {
public:
    engine::Vector3 dir{};  // the last non-zero stick direction (x, y)
    bool hasJoyStick = false;
    float timer = 0;
    float JoystickCheckInterval = 3;  // seconds

    static void describe(engine::TypeBuilder<HandleController>& t);

protected:
    void on_create() override;
    void on_update() override;

private:
    bool FindPad() const;
};

// The keyboard: Space attacks, 1-3 cast, 4 the magic skill, E rolls, C
// changes weapon; arrows move through the input axes. The development keys
// (K: every enemy takes 10 000 000 damage; Q: pause toggle) act only when
// DevKeys is on, as it is in debug builds.
class KeyBoardInputController : public engine::Component {
public:
#ifdef NDEBUG
    bool DevKeys = false;
#else
    bool DevKeys = true;
#endif
    bool isWindowsInput = false;

    static void describe(engine::TypeBuilder<KeyBoardInputController>& t);

protected:
    void on_update() override;
};

}  // namespace Game
