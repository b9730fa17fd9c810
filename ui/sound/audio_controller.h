#pragma once
// The sound controller: interface sounds (one-shots) and the looping music,
// with two levels from 0 to 10 kept in the stored settings "IsAudioOn" (sounds)
// and "IsMusicOn" (music), saved at once on every change. Sound sources of the
// scenes register so that a change of the music level reaches them; they play
// at the music level x 0.1, as one-shots play at the sound level x 0.1.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/base/ui_types.h"

namespace engine {
class Scene;
}

namespace UI {

// The names of the sounds and music (the names of their clip resources).
enum class AudioName {
    None = 0,
    Aduio_Unlock = 1,
    Audio_Button_Close = 2,
    Audio_Buy = 3,
    Audio_CommonButton = 4,
    Audio_Dead = 5,
    Audio_Error = 6,
    Audio_Game_Pause = 7,
    Audio_Weapon_Equip = 8,
    Audio_Weapon_LevelUp = 9,
    Audio_BossShow = 10,
    Music_Menu = 11,
    Music_Game1 = 12,
    Music_Game2 = 13,
    Audion_UnEquip = 14,
    Audio_LessBlood = 15,
    Audio_LevelClear = 16,
};
std::string_view ToString(AudioName name);

enum class AudioState { Stop = 0, Play = 1, Pause = 2 };

class AudioController : public engine::Component {
public:
    static constexpr int kMaxLevel = 10;

    // The recorded instance; else the first one in the scene (then recorded).
    static AudioController* Instance();

    engine::Handle<engine::AudioSource> musicBG;
    engine::Handle<engine::AudioSource> soundAS;
    engine::Handle<engine::AudioListener> Listener;

    // A sound once on soundAS at the sound level x 0.1 (Play only).
    void SetAudio(AudioName name, AudioState state = AudioState::Play);
    // Switches, plays, pauses or stops the music; the same music already
    // playing goes on undisturbed.
    void SetMusic(AudioName name, AudioState state);
    // The music of a menu; None: the screen stack's current menu. The same menu
    // twice in a row does nothing.
    void SetBKMusic(MenuType menu);
    void LastMenu(MenuType menu) { lastMenu = menu; }
    MenuType LastMenu() const { return lastMenu; }

    int AudioVolume() const { return isAudioOn; }
    void AudioVolume(int level);
    int MusicVolume() const { return isMusicOn; }
    void MusicVolume(int level);
    // The volume of scene sources and emitters: the music level x 0.1.
    float SceneSourceVolume() const { return float(isMusicOn) * 0.1f; }
    // Slider forms (0..1): the level ceil(v x 10).
    void ChangeSoundVolume(float v);
    void ChangeBGVolumn(float v);

    void PauseBKMusic();
    void ResumeBKMusic();
    void PlayBGMusic() { ResumeBKMusic(); }

    // Scene sources that follow the music level.
    void AddInScene(engine::AudioSource& source);
    // Applies the music level to the registered sources; drops destroyed ones.
    void ChangAdInScene();
    std::size_t InSceneCount() const { return AdInScene.size(); }

    // The level-change event: a new handler is called at once with the sound
    // level; handlers hear the new level whenever either level changes.
    [[nodiscard]] engine::Subscription OnChange(std::function<void(int)> handler);

    static void describe(engine::TypeBuilder<AudioController>& t) {
        t.field("musicBG", &AudioController::musicBG)
            .field("soundAS", &AudioController::soundAS)
            .field("Listener", &AudioController::Listener);
    }

protected:
    void on_create() override;
    void on_start() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

private:
    void OnSceneLoaded(engine::Scene& scene);

    engine::Event<void(int)> _OnChange;
    std::vector<engine::Handle<engine::AudioSource>> AdInScene;
    int isAudioOn = 1;
    int isMusicOn = 1;
    MenuType lastMenu = MenuType::None;
    std::uint64_t loadedListener_ = 0;
    bool listening_ = false;
    static inline engine::Handle<AudioController> instance;
};

// The settings widget of the music: a slider for the level and a button that
// pauses or resumes the music.
class BGMController : public engine::Component {
public:
    engine::Handle<engine::ui::Button> PauseOrPlay;
    engine::Handle<engine::ui::Slider> BMGslider;  // 0..1
    AudioState audioState = AudioState::Play;

    void PauseAudio();

    static void describe(engine::TypeBuilder<BGMController>& t) {
        t.field("PauseOrPlay", &BGMController::PauseOrPlay).field("BMGslider", &BGMController::BMGslider);
    }

protected:
    void on_create() override;

private:
    engine::Subscription slider_, button_;
};

// A sound emitter of a scene: plays at the music level and follows it.
class AudioFxManager : public engine::Component {
protected:
    void on_create() override;
    void on_enable() override;

private:
    engine::Handle<engine::AudioSource> ad;
};

}  // namespace UI
