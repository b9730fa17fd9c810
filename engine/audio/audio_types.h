#pragma once
// Makes the audio components known to templates and scenes: AudioSource and
// AudioListener, with the enumeration AudioGroup. The executable calls this once
// at start-up; calling it again changes nothing.
namespace engine {

class TypeRegistry;

void register_audio_types(TypeRegistry& registry);

}  // namespace engine
