#pragma once
// Clip-player calls for files that also use the physics types: the
// animation pose and the physics pose cannot meet in one file, so
// destructibles play their clips through these.
#include <string_view>

#include "engine/scene/handle.h"

namespace engine {
class ClipPlayer;
class Component;
}  // namespace engine

namespace Games {

// Sets `player` to the clip player on the component's object when it is not set.
void FindClipPlayer(const engine::Component& owner, engine::Handle<engine::ClipPlayer>& player);
// Plays `clip` from its start; false when there is no player or no such clip (logged by the player).
bool PlayClip(const engine::Handle<engine::ClipPlayer>& player, std::string_view clip);
// Shows the first frame of `clip` without playing it.
bool ShowClipFirstFrame(const engine::Handle<engine::ClipPlayer>& player, std::string_view clip);

}  // namespace Games
