#pragma once
// An entry door of a fight area. An open door lets the hero walk its
// navigation area (WalkAbleMask, one of the door areas 3..5 the hero's agent
// starts without) and switches its collider on; a closed one takes both away.
// The air door shows a barrier while closed, the animation door plays its
// "open" and "close" clips. Contact with a door does nothing.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class BoxCollider;
class ClipPlayer;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Games {

class FadeController;

class Door : public engine::Component {
public:
    // The navigation area number the open door lets the hero walk.
    std::int32_t WalkAbleMask = 3;
    // The door's trigger box; the object's own box when not set.
    engine::Handle<engine::BoxCollider> DoorTrigger;
    bool open = false;

    virtual void ShowOpen();
    virtual void OpenDoor();
    virtual void ShowClose();
    virtual void CloseDoor();

    static void describe(engine::TypeBuilder<Door>& t);

protected:
    void on_create() override;
};

class AirDoor : public Door {
public:
    // The barrier: faded out while open, in while closed.
    engine::Handle<Games::FadeController> FadeController;

    void ShowOpen() override;
    void ShowClose() override;
    static void describe(engine::TypeBuilder<AirDoor>& t);
};

class AnimationDoor : public Door {
public:
    engine::Handle<engine::ClipPlayer> animation;

    void ShowOpen() override;
    void ShowClose() override;
    static void describe(engine::TypeBuilder<AnimationDoor>& t);

protected:
    void on_create() override;
};

}  // namespace Games
