/*
 * Keeps the listener registered while enabled; on_disable() uses find_service() so that leaving
 * never installs audio.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {

void AudioListener::on_enable() { AudioSystem::of(world()).add(*this); }

void AudioListener::on_disable() {
    if (auto* system = world().find_service<AudioSystem>()) system->remove(*this);
}

}  // namespace engine
