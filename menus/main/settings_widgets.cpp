/*
 * Ties the setting panel's buttons, toggles and sliders to the shared AudioController, which holds
 * the levels. A user's change travels from widget to controller through a subscription made at
 * start. The way back differs: AudioSwitch compares its toggle with the level each frame, while
 * ChangeVolumn reads the level when it is enabled. Values written back to a widget must not count
 * as user input, which is why there are a flag for the toggle and silent setters for the sliders.
 */
#include "menus/main/settings_widgets.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "foundation/localization/localized_util.h"
#include "ui/toolkit/event_trigger_listener.h"

namespace UI {

void AudioButton::on_create() {
    // The callback holds a handle, not a bare pointer, and looks at audioEvent at click time, so a
    // later change of that field takes effect without subscribing again.
    if (auto* button = get_component<engine::ui::Button>())
        click_ = button->on_click.subscribe([h = engine::Handle<AudioButton>(this)] {
            AudioButton* self = h.get();
            if (!self || self->audioEvent != AudioEvent::OnClick) return;
            if (AudioController* audio = AudioController::Instance()) audio->SetAudio(self->audioName, AudioState::Play);
        });
}

void AudioSwitch::on_create() { toggle_ = get_component<engine::ui::Toggle>(); }

void AudioSwitch::on_start() {
    engine::ui::Toggle* toggle = toggle_.get();
    if (!toggle) return;
    change_ = toggle->on_value_changed.subscribe([h = engine::Handle<AudioSwitch>(this)](bool on) {
        if (AudioSwitch* self = h.get()) self->Changed(on);
    });
    // The caption of the state the toggle was left in before anyone listened.
    if (engine::ui::Text* label = openLabel.get())
        label->set_text(
            LocalizedUtil::t(toggle->is_on() ? "UI_AUDIOSWITCH_ONVALUECHANGED" : "UI_AUDIOSWITCH_ONVALUECHANGED_1"));
}

void AudioSwitch::on_enable() { Follow(); }

void AudioSwitch::on_update() { Follow(); }

int AudioSwitch::Level() const {
    const AudioController* audio = AudioController::Instance();
    if (!audio) return 0;
    return sType == SoundType::Music ? audio->MusicVolume() : audio->AudioVolume();
}

// Leaves at once when toggle and level agree, the usual case in a per-frame call. Otherwise
// set_is_on runs Changed, where following_ lets the caption change but stops the level from being
// written back.
void AudioSwitch::Follow() {
    engine::ui::Toggle* toggle = toggle_.get();
    if (!switches || !toggle || !AudioController::Instance()) return;
    const bool on = Level() > 0;
    if (toggle->is_on() == on) return;
    following_ = true;
    toggle->set_is_on(on);  // the caption changes with it
    following_ = false;
}

void AudioSwitch::Changed(bool on) {
    if (engine::ui::Text* label = openLabel.get())
        label->set_text(LocalizedUtil::t(on ? "UI_AUDIOSWITCH_ONVALUECHANGED" : "UI_AUDIOSWITCH_ONVALUECHANGED_1"));
    AudioController* audio = AudioController::Instance();
    // The caption above is updated in all cases; only a user's switch on a wired toggle goes on to
    // the level.
    if (!switches || following_ || !audio) return;
    int level = 0;
    if (on) {
        level = restore_ > 0 ? restore_ : AudioController::kMaxLevel;
    } else if (Level() > 0) {
        // Saved before the 0 is written below. Switched off at level 7, restore_ becomes 7 and
        // switching on brings 7 back. At level 0 the older value is kept.
        restore_ = Level();
    }
    if (sType == SoundType::Music) audio->MusicVolume(level);
    else audio->AudioVolume(level);
    // Silent, so the slider's own listener doesn't send the level to the controller a second time.
    // With a full level of 10, level 7 shows as 0.7.
    if (engine::ui::Slider* slider = volume.get())
        slider->set_value_without_notify(float(level) / float(AudioController::kMaxLevel));
}

void ChangeVolumn::on_create() { slider = get_component<engine::ui::Slider>(); }

void ChangeVolumn::on_start() {
    engine::ui::Slider* s = slider.get();
    if (!s) return;
    change_ = s->on_value_changed.subscribe([h = engine::Handle<ChangeVolumn>(this)](float v) {
        ChangeVolumn* self = h.get();
        AudioController* audio = AudioController::Instance();
        if (!self || !audio) return;
        if (self->sType == SoundType::Music) audio->ChangeBGVolumn(v);
        else if (self->sType == SoundType::Sound) audio->ChangeSoundVolume(v);
    });
}

void ChangeVolumn::on_enable() {
    engine::ui::Slider* s = slider.get();
    const AudioController* audio = AudioController::Instance();
    if (!s || !audio) return;
    // A float divisor, and the silent setter below keeps merely opening the panel from changing
    // the volume.
    constexpr float kLevels = AudioController::kMaxLevel;
    if (sType == SoundType::Music) s->set_value_without_notify(float(audio->MusicVolume()) / kLevels);
    else if (sType == SoundType::Sound) s->set_value_without_notify(float(audio->AudioVolume()) / kLevels);
}

void ChangeVolumn::ChangeVolumValue() {
    engine::ui::Slider* s = slider.get();
    AudioController* audio = AudioController::Instance();
    // Goes to the music level whatever sType says, unlike the subscription made in on_start.
    if (s && audio) audio->ChangeBGVolumn(s->value());
}

void BtnSettingSwitch::on_start() { EventTriggerListener::GetListener(object()).onPointerClick = [](engine::Object&) {}; }

void LoginButton::on_create() {
    if (auto* button = get_component<engine::ui::Button>())
        click_ = button->on_click.subscribe([] { engine::log::info("i am come in "); });
}

}  // namespace UI
