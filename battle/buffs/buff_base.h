#pragma once
// Base of a character's timed buffs. A buff is started with a duration (0 or
// less: until stopped), ticks while the level runs and ends when its time has
// passed or it is stopped. A start is refused while it runs or when its
// character is dead: no stacking, no refresh.
namespace Game {

class CharacterBase;

class BuffBase {
public:
    explicit BuffBase(CharacterBase& owner) : character(&owner) {}
    virtual ~BuffBase() = default;
    BuffBase(const BuffBase&) = delete;
    BuffBase& operator=(const BuffBase&) = delete;

    virtual void BuffPause() { paused = true; }
    // One tick of `dt` seconds: ends the buff when its time has passed.
    virtual void Update(float dt);
    virtual void BuffStop() { started = false; }
    virtual bool Start(float duration);
    virtual void BuffUpdate(float /*dt*/) {}
    virtual void BuffResume() { paused = false; }

    float BuffTime = 0;  // seconds; 0 or less is endless
    float timer = 0;
    bool started = false;
    CharacterBase* character;  // the owner, never changed
    bool paused = false;
};

}  // namespace Game
