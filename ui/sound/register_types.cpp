#include "ui/sound/register_types.h"

#include "ui/sound/audio_controller.h"

namespace UI {

void register_sound_types(engine::TypeRegistry& types) {
    types.add_component<AudioController>("AudioController");
    types.add_component<BGMController>("BGMController");
    types.add_component<AudioFxManager>("AudioFxManager");
}

}  // namespace UI
