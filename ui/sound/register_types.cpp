/*
 * Makes the sound types known to the type registry: first the table of sound names, then the
 * controller and its two companion components. The enum table turns text into AudioName values,
 * while the fields of a component come from its own describe function where it has one.
 */
#include "ui/sound/register_types.h"

#include "ui/sound/audio_controller.h"

namespace UI {

void register_sound_types(engine::TypeRegistry& types) {
    // The strings repeat the enumerators letter for letter, odd spellings such as Aduio_Unlock and
    // Audion_UnEquip included. A new AudioName needs its own row here, since nothing derives the
    // rows from the enum.
    types.add_enum<AudioName>("AudioName", {
                                               {"None", AudioName::None},
                                               {"Aduio_Unlock", AudioName::Aduio_Unlock},
                                               {"Audio_Button_Close", AudioName::Audio_Button_Close},
                                               {"Audio_Buy", AudioName::Audio_Buy},
                                               {"Audio_CommonButton", AudioName::Audio_CommonButton},
                                               {"Audio_Dead", AudioName::Audio_Dead},
                                               {"Audio_Error", AudioName::Audio_Error},
                                               {"Audio_Game_Pause", AudioName::Audio_Game_Pause},
                                               {"Audio_Weapon_Equip", AudioName::Audio_Weapon_Equip},
                                               {"Audio_Weapon_LevelUp", AudioName::Audio_Weapon_LevelUp},
                                               {"Audio_BossShow", AudioName::Audio_BossShow},
                                               {"Music_Menu", AudioName::Music_Menu},
                                               {"Music_Game1", AudioName::Music_Game1},
                                               {"Music_Game2", AudioName::Music_Game2},
                                               {"Audion_UnEquip", AudioName::Audion_UnEquip},
                                               {"Audio_LessBlood", AudioName::Audio_LessBlood},
                                               {"Audio_LevelClear", AudioName::Audio_LevelClear},
                                           });
    types.add_component<AudioController>("AudioController");
    types.add_component<BGMController>("BGMController");
    // AudioFxManager has no describe function, so unlike the two above it offers no fields to be
    // filled in.
    types.add_component<AudioFxManager>("AudioFxManager");
}

}  // namespace UI
