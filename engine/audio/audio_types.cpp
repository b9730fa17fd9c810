/*
 * Enters AudioGroup and the two audio components into a registry under fixed names;
 * install_audio() runs it on the global one before making the system.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type_registry.h"

namespace engine {

void register_audio_types(TypeRegistry& registry) {
    registry.add_enum<AudioGroup>("AudioGroup", {{"Effects", AudioGroup::Effects}, {"Music", AudioGroup::Music}});
    registry.add_component<AudioSource>("AudioSource");
    registry.add_component<AudioListener>("AudioListener");
}

}  // namespace engine
