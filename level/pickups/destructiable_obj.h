#pragma once
// A destructible scene object (crate, barrel): a character with health, so
// weapons and skills can hit it, in the role DestructiveObject. Its death
// plays its dead clip, switches its agent and collider off and reports it to
// the level mode as a killed enemy: it yields a drop and counts for the
// multi-kill, but never refills a wave or ends an area. It stays in the scene
// in its dead pose. Its health record (experience and the level's drop rules
// for it) is the level-1 record of the "HeroData" row `HeroID`, set in its
// template; without one its death yields nothing.
#include <string>

#include "battle/characters/character_base.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"

namespace engine {
class CapsuleCollider;
class ClipPlayer;
class NavMeshAgent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Games {

class DestructiableObj : public Game::CharacterBase {
public:
    std::string deadAnimation;
    engine::Handle<engine::ClipPlayer> animation;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::CapsuleCollider> collider;
    // The "HeroData" row of its health record (0: none).
    int HeroID = 0;

    // Whether its death has been reported (only the first one is).
    bool Destroyed() const { return destroyed_; }

    static void describe(engine::TypeBuilder<DestructiableObj>& t);

protected:
    void on_create() override;

private:
    void OnDead(Game::CharacterBase* murderer);
    // The health record from `HeroID`, once the client's tables are read;
    // `report`: a missing one is logged.
    void FindRecord(bool report);

    engine::Subscription death_;
    bool destroyed_ = false;
};

}  // namespace Games
