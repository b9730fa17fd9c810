#pragma once
// Base of a character's timed buffs. A buff is started with a duration (0 or
// less: until stopped), ticks while the level runs and ends when its time has
// passed or it is stopped. A start is refused while it runs or when its
// character is dead: no stacking, no refresh.
//
// States: idle, running, running and paused. A stop always leaves the buff
// idle and unpaused, and stopping an idle buff does nothing (its kept values
// belong to a run that has already been undone).
#include "battle/characters/mount_point.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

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
    // Ends a running buff (the kind's steps undo what its start changed).
    void BuffStop();
    virtual bool Start(float duration);
    virtual void BuffUpdate(float /*dt*/) {}
    virtual void BuffResume() { paused = false; }

    float BuffTime = 0;  // seconds; 0 or less is endless
    float timer = 0;     // seconds since the start
    bool started = false;
    CharacterBase* character;  // the owner, never changed
    bool paused = false;

protected:
    // The kind's stop steps; called once per run, after `started` is cleared.
    virtual void OnStop() {}
};

// On an effect template: the mount point of the character it is shown at.
class BuffEffect : public engine::Component {
public:
    MountPointType MpType = MountPointType::Head;
    static void describe(engine::TypeBuilder<BuffEffect>& t);
};

// A buff that may show an effect object for its run: a fresh copy of the
// template under the owner's mount point, faded out (or destroyed) at the stop.
class BuffBaseWithEffect : public BuffBase {
public:
    using BuffBase::BuffBase;
    using BuffBase::Start;
    virtual bool Start(float duration, const engine::Template* effect);

    engine::Handle<engine::Object> effectGo;

protected:
    void OnStop() override;
};

}  // namespace Game
