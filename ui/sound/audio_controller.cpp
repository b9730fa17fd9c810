/*
 * Plays sound effects and background music at two stored levels and lets UI controls and scene
 * sources follow them. Requests pass through SetAudio and SetMusic, which do nothing while their
 * level is 0 or less; SetBKMusic picks the track from the menu type. BGMController links a slider
 * and a button to the controller, and AudioFxManager enters a scene's source in its list, so that
 * later volume changes reach it. The levels are read in on_start and written back at each change.
 */
#include "ui/sound/audio_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/settings/settings.h"
#include "services/boot/ui_preload_manager.h"
#include "services/boot/zud_update.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

constexpr std::string_view kAudioKey = "IsAudioOn";
constexpr std::string_view kMusicKey = "IsMusicOn";

// ToString indexes this table by the value of AudioName, so the order must follow the enum. The
// strings are also the keys the clips are loaded by, so a spelling must match its resource.
constexpr std::string_view kAudioNames[] = {"None",
                                            "Aduio_Unlock",
                                            "Audio_Button_Close",
                                            "Audio_Buy",
                                            "Audio_CommonButton",
                                            "Audio_Dead",
                                            "Audio_Error",
                                            "Audio_Game_Pause",
                                            "Audio_Weapon_Equip",
                                            "Audio_Weapon_LevelUp",
                                            "Audio_BossShow",
                                            "Music_Menu",
                                            "Music_Game1",
                                            "Music_Game2",
                                            "Audion_UnEquip",
                                            "Audio_LessBlood",
                                            "Audio_LevelClear"};

// Levels are stored as decimal text. The whole text must be a number: "7" gives 7, while "7x", an
// empty text or a number too large for int gives kMaxLevel.
int ReadLevel(std::string_view key) {
    const std::string text = engine::settings::get_string(key, "10");
    int value = AudioController::kMaxLevel;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return AudioController::kMaxLevel;
    return value;
}

void StoreLevel(std::string_view key, int level) {
    engine::settings::set_string(key, std::to_string(level));
    engine::settings::save();
}

void MissingClip(std::string_view name) { engine::log::error("update/audio/" + std::string(name) + "不存在！"); }

}  // namespace

std::string_view ToString(AudioName name) {
    const auto index = static_cast<std::size_t>(name);
    // A value beyond the table gives an empty name instead of reading past its end.
    return index < std::size(kAudioNames) ? kAudioNames[index] : std::string_view();
}

AudioController* AudioController::Instance() {
    // The handle is empty until on_create has run and after the controller is destroyed; the
    // current world is then searched and the result kept. Callers must expect null when there is
    // no world or no controller in it.
    if (AudioController* recorded = instance.get()) return recorded;
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    AudioController* found = world->find_component<AudioController>();
    instance = found;
    return found;
}

void AudioController::on_create() {
    instance = this;
    // The listener holds a handle, so a scene loaded after the controller has gone is ignored.
    loadedListener_ = world().scenes().add_loaded_listener(
        [h = engine::Handle<AudioController>(this)](engine::Scene& s) {
            if (AudioController* self = h.get()) self->OnSceneLoaded(s);
        });
    listening_ = true;
}

void AudioController::on_start() {
    isAudioOn = ReadLevel(kAudioKey);
    isMusicOn = ReadLevel(kMusicKey);
}

void AudioController::on_destroy() {
    if (instance.get() == this) instance = nullptr;
    // The flag limits the removal to a listener that on_create really added.
    if (listening_) world().scenes().remove_loaded_listener(loadedListener_);
    listening_ = false;
}

void AudioController::SetAudio(AudioName name, AudioState state) {
    if (isAudioOn <= 0) return;
    const std::string key(ToString(name));
    // The clip is loaded before the state is looked at, so a call with Stop or Pause plays nothing
    // but still reports a missing clip.
    auto clip = world().resources().load<engine::AudioClip>(key);
    if (!clip) {
        MissingClip(key);
        return;
    }
    if (state != AudioState::Play) return;
    // Each level is a tenth of full volume: level 7 plays at 0.7.
    if (engine::AudioSource* source = soundAS.get()) source->play_one_shot(clip, float(isAudioOn) * 0.1f);
}

void AudioController::SetMusic(AudioName name, AudioState state) {
    // With music off, Stop and Pause are ignored too; MusicVolume therefore stops the source
    // directly.
    if (isMusicOn <= 0) return;
    const std::string key(ToString(name));
    UIPreLoadManager* cache = Update::ZudUpdate::PreloadManager();
    // The preloader's cache is asked first. A clip that had to be loaded from the resources is
    // saved there, so the next request for it finds it.
    std::shared_ptr<engine::AudioClip> clip = cache ? cache->GetAudioClipByACName(key) : nullptr;
    if (!clip) {
        clip = world().resources().load<engine::AudioClip>(key);
        if (cache && clip) cache->SaveMusic(key, clip);
    }
    if (!clip) {
        MissingClip(key);
        return;
    }
    engine::AudioSource* source = musicBG.get();
    if (!source) return;
    // Asking for the track that is already playing must not start it again, so Play acts only on a
    // new clip or a silent source.
    const bool changed = source->clip() != clip;
    if (changed) source->set_clip(clip);
    source->set_loop(true);
    switch (state) {
        case AudioState::Stop: source->stop(); break;
        case AudioState::Pause: source->pause(); break;
        case AudioState::Play:
            if (changed || !source->is_playing()) source->play();
            break;
    }
}

void AudioController::SetBKMusic(MenuType menu) {
    // A repeat of the last menu is ignored, but None always goes on: it means "look up the current
    // menu and apply its music again".
    if (menu != MenuType::None && menu == lastMenu) return;
    if (menu != MenuType::None) {
        lastMenu = menu;
    } else {
        // Without a main UI controller the type stays None, which selects the menu music below.
        MainUIController* ui = MainUIController::Instance();
        lastMenu = menu = ui ? ui->CurrentMenuType() : MenuType::None;
    }
    if (menu == MenuType::Game) {
        PauseBKMusic();
        SetMusic(AudioName::Music_Game1, AudioState::Play);
    } else {
        SetMusic(AudioName::Music_Menu, AudioState::Play);
    }
}

void AudioController::AudioVolume(int level) {
    StoreLevel(kAudioKey, level);
    // Handlers run before the field is set: they get the new level as argument, while isAudioOn
    // still holds the old one.
    if (level != isAudioOn) _OnChange(level);
    isAudioOn = level;
}

void AudioController::MusicVolume(int level) {
    StoreLevel(kMusicKey, level);
    if (level != isMusicOn) _OnChange(level);
    // This must come before SetBKMusic, because SetMusic returns at once while isMusicOn is 0 or
    // less.
    isMusicOn = level;
    if (level <= 0) {
        if (engine::AudioSource* source = musicBG.get()) source->stop();
    } else {
        // The current menu's music, whichever music played before.
        SetBKMusic(MenuType::None);
    }
}

// Rounding up keeps a low slider position from becoming level 0: with kMaxLevel at 10, 0.31 gives
// 3.1 and so level 4, and 0.01 gives level 1.
void AudioController::ChangeSoundVolume(float v) { AudioVolume(static_cast<int>(std::ceil(v * kMaxLevel))); }

void AudioController::ChangeBGVolumn(float v) {
    MusicVolume(static_cast<int>(std::ceil(v * kMaxLevel)));
    // The music source follows the slider itself, limited to 0 to 1, not the rounded level.
    if (engine::AudioSource* source = musicBG.get()) source->set_volume(std::clamp(v, 0.0f, 1.0f));
    ChangAdInScene();
}

void AudioController::PauseBKMusic() {
    if (engine::AudioSource* source = musicBG.get()) source->pause();
}

void AudioController::ResumeBKMusic() {
    engine::AudioSource* source = musicBG.get();
    if (!source) return;
    // A position above 0 means the track was halted on its way and goes on from there; at 0 it is
    // started. A playing source is left alone.
    if (!source->is_playing() && source->time() > 0) source->unpause();
    else if (!source->is_playing()) source->play();
}

void AudioController::AddInScene(engine::AudioSource& source) { AdInScene.emplace_back(&source); }

void AudioController::ChangAdInScene() {
    // Handles of destroyed sources go first, which is why the loop below can use each one without
    // a null check.
    std::erase_if(AdInScene, [](const engine::Handle<engine::AudioSource>& h) { return h.get() == nullptr; });
    for (const auto& h : AdInScene) h->set_volume(SceneSourceVolume());
}

engine::Subscription AudioController::OnChange(std::function<void(int)> handler) {
    if (!handler) return {};
    // The handler is called once right away, so a new subscriber starts with the present level and
    // need not wait for a change. This has to come before the move, which empties handler.
    handler(isAudioOn);
    return _OnChange.subscribe(std::move(handler));
}

void AudioController::OnSceneLoaded(engine::Scene& scene) {
    const std::string& name = scene.name();
    const bool menus = name == ToString(SceneName::MenuScene) || name == ToString(SceneName::MenuBGScene) ||
                       name == ToString(SceneName::EmptyScene);
    // The listener is on in the three menu scenes and off in any other.
    if (engine::AudioListener* listener = Listener.get()) listener->set_enabled(menus);
    // Loading a menu scene also drops the scene sources collected so far.
    if (menus) AdInScene.clear();
}

void AudioController::on_application_pause(bool paused) {
    engine::AudioSource* source = musicBG.get();
    if (!source) return;
    // Coming back resumes the music only if its level is above 0, so music switched off stays
    // silent.
    if (paused) source->pause();
    else if (isMusicOn > 0 && !source->is_playing()) ResumeBKMusic();
}

void BGMController::on_create() {
    if (engine::ui::Slider* slider = BMGslider.get())
        slider_ = slider->on_value_changed.subscribe([](float v) {
            // The controller is looked up at each change and not captured, so the slider works
            // with whichever one exists then.
            if (AudioController* audio = AudioController::Instance()) audio->ChangeBGVolumn(v);
        });
    if (engine::ui::Button* button = PauseOrPlay.get())
        button_ = button->on_click.subscribe([h = engine::Handle<BGMController>(this)] {
            if (BGMController* self = h.get()) self->PauseAudio();
        });
}

void BGMController::PauseAudio() {
    AudioController* audio = AudioController::Instance();
    // A toggle between Pause and Play; in any other state the button does nothing. The state flips
    // even when there is no controller to act on.
    if (audioState == AudioState::Pause) {
        audioState = AudioState::Play;
        if (audio) audio->PlayBGMusic();
    } else if (audioState == AudioState::Play) {
        audioState = AudioState::Pause;
        if (audio) audio->PauseBKMusic();
    }
}

void AudioFxManager::on_create() {
    ad = get_component<engine::AudioSource>();
    engine::AudioSource* source = ad.get();
    if (!source) return;
    AudioController* audio = AudioController::Instance();
    if (audio) {
        // The volume is set here as well as listed below, because the list is used only when the
        // volume next changes.
        source->set_volume(audio->SceneSourceVolume());
        audio->AddInScene(*source);
    }
}

void AudioFxManager::on_enable() {
    engine::AudioSource* source = ad.get();
    AudioController* audio = AudioController::Instance();
    // Set again at each enabling, since the source may have been dropped from the list by a menu
    // scene and missed a change.
    if (source && audio) source->set_volume(audio->SceneSourceVolume());
}

}  // namespace UI
