#pragma once
// The widgets of the main board's setting panel: the panel itself, the sound
// and music volume sliders, the sound switches' captions, buttons that play a
// sound when clicked, and the panel's placeholder entries (version, login,
// settings switch).
#include <cstdint>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/sound/audio_controller.h"

namespace UI {

// The setting panel (its behaviour is that of the widgets on it).
class Setting : public engine::Component {};

// Plays its sound when its button is clicked (audioEvent OnClick).
class AudioButton : public engine::Component {
public:
    enum class AudioEvent : std::int32_t { None = 0, OnClick = 1 };

    AudioEvent audioEvent = AudioEvent::None;
    AudioName audioName = AudioName::None;

    static void describe(engine::TypeBuilder<AudioButton>& t) {
        t.field("audioEvent", &AudioButton::audioEvent).field("audioName", &AudioButton::audioName);
    }

protected:
    void on_create() override;

private:
    engine::Subscription click_;
};

enum class SoundType : std::int32_t { Music = 0, Sound = 1 };

// The caption of a sound switch: "on" or "off" text as its toggle changes
// (and as the toggle stands when started).
//
// With `switches` set, it also carries the scene's wiring of the toggle to the
// sound of sType: switching off sets that level to 0, switching on brings back
// the level it had before (the full level when there was none), and `volume`
// (the level's slider) shows the new level. While shown, the toggle follows
// the level, so a slider drawn to 0 switches it off and raised again on.
class AudioSwitch : public engine::Component {
public:
    engine::Handle<engine::ui::Text> openLabel;
    bool switches = false;
    SoundType sType = SoundType::Music;
    engine::Handle<engine::ui::Slider> volume;

    static void describe(engine::TypeBuilder<AudioSwitch>& t) {
        t.field("openLabel", &AudioSwitch::openLabel)
            .field("switches", &AudioSwitch::switches)
            .field("sType", &AudioSwitch::sType)
            .field("volume", &AudioSwitch::volume);
    }

protected:
    void on_create() override;
    void on_start() override;
    void on_enable() override;
    void on_update() override;

private:
    void Changed(bool on);
    // The level of sType, 0 without a controller.
    int Level() const;
    // The toggle set to the level (on while above 0) without switching anything.
    void Follow();
    engine::Handle<engine::ui::Toggle> toggle_;
    engine::Subscription change_;
    int restore_ = AudioController::kMaxLevel;
    bool following_ = false;
};

// A volume slider (0..1) of the music or the sounds: it shows the controller's
// level / 10 whenever shown, and hands every change to the controller.
class ChangeVolumn : public engine::Component {
public:
    SoundType sType = SoundType::Music;

    // Hands the slider's value to the music level.
    void ChangeVolumValue();

    static void describe(engine::TypeBuilder<ChangeVolumn>& t) { t.field("sType", &ChangeVolumn::sType); }

protected:
    void on_create() override;
    void on_start() override;
    void on_enable() override;

private:
    engine::Handle<engine::ui::Slider> slider;
    engine::Subscription change_;
};

// A settings entry whose click does nothing yet (registered with the pointer-event listener).
class BtnSettingSwitch : public engine::Component {
public:
    void InitData() {}

protected:
    void on_start() override;
};

// A login entry: its click only logs.
class LoginButton : public engine::Component {
public:
    void testOnClick() {}

protected:
    void on_create() override;

private:
    engine::Subscription click_;
};

// The version line (showing it changes nothing).
class Version : public engine::Component {};

}  // namespace UI
