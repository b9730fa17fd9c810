/*
 * Wraps clip player lookup and playback behind handles, so callers need only a forward
 * declaration; without a player, both playback calls return false.
 */
#include "level/pickups/clip_calls.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Games {

void FindClipPlayer(const engine::Component& owner, engine::Handle<engine::ClipPlayer>& player) {
    // A player that is already set is kept.
    if (!player) player = owner.get_component<engine::ClipPlayer>();
}

bool PlayClip(const engine::Handle<engine::ClipPlayer>& player, std::string_view clip) {
    engine::ClipPlayer* p = player.get();
    return p && p->play(clip);
}

bool ShowClipFirstFrame(const engine::Handle<engine::ClipPlayer>& player, std::string_view clip) {
    engine::ClipPlayer* p = player.get();
    return p && p->sample_first_frame(clip);
}

}  // namespace Games
