// The setting panel's sound switches: switching off silences the music or the
// sounds, switching on brings the earlier level back, and the switch follows a
// level changed by its slider.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/settings/settings.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/localization/localized_util.h"
#include "menus/main/settings_widgets.h"
#include "tests/client/support/client_fixture.h"
#include "ui/sound/audio_controller.h"

namespace {

using UI::AudioController;
using UI::AudioSwitch;
using UI::SoundType;

class SoundSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        client.Load();
        engine::World& w = client.world();
        engine::Object& ui = w.create_object("UI");
        auto& music = w.create_object("Music", &ui.transform()).add_component<engine::AudioSource>();
        music.set_play_on_awake(false);
        audio = &ui.add_component<AudioController>();
        audio->musicBG = &music;
        Step();  // started: the stored levels are read
    }

    // A switch (toggle on, caption, slider) of one sound on a panel that is shown.
    struct Widgets {
        engine::ui::Toggle* toggle;
        engine::ui::Text* label;
        engine::ui::Slider* slider;
        AudioSwitch* audioSwitch;
    };
    Widgets Make(SoundType type, bool switches) {
        engine::World& w = client.world();
        engine::Object& row = w.create_object("Row");
        auto* slider = &w.create_object("Slider", &row.transform()).add_component<engine::ui::Slider>();
        engine::Object& o = w.create_object("Switch", &row.transform());
        auto* label = &w.create_object("Label", &o.transform()).add_component<engine::ui::Text>();
        auto* toggle = &o.add_component<engine::ui::Toggle>();
        toggle->set_is_on_without_notify(true);
        auto* s = &o.add_component<AudioSwitch>();
        s->openLabel = label;
        s->switches = switches;
        s->sType = type;
        s->volume = slider;
        Step();  // started
        return {toggle, label, slider, s};
    }
    int Level(SoundType type) const { return type == SoundType::Music ? audio->MusicVolume() : audio->AudioVolume(); }
    static std::string Key(SoundType type) { return type == SoundType::Music ? "IsMusicOn" : "IsAudioOn"; }
    void Step() { client.world().step(1.0f / 60); }

    test::ClientFixture client;
    AudioController* audio = nullptr;
    // The captions (the string tables are loaded with the client).
    static std::string On() { return LocalizedUtil::t("UI_AUDIOSWITCH_ONVALUECHANGED"); }
    static std::string Off() { return LocalizedUtil::t("UI_AUDIOSWITCH_ONVALUECHANGED_1"); }
};

TEST_F(SoundSwitch, OffSilencesAndOnBringsTheEarlierLevelBack) {
    for (SoundType type : {SoundType::Music, SoundType::Sound}) {
        SCOPED_TRACE(Key(type));
        if (type == SoundType::Music) audio->MusicVolume(4);
        else audio->AudioVolume(4);
        Widgets w = Make(type, true);
        EXPECT_EQ(w.label->text(), On());

        w.toggle->set_is_on(false);
        EXPECT_EQ(Level(type), 0);
        EXPECT_EQ(engine::settings::get_string(Key(type)), "0");
        EXPECT_FLOAT_EQ(w.slider->value(), 0.0f);
        EXPECT_EQ(w.label->text(), Off());
        Step();
        EXPECT_FALSE(w.toggle->is_on());

        w.toggle->set_is_on(true);
        EXPECT_EQ(Level(type), 4);
        EXPECT_EQ(engine::settings::get_string(Key(type)), "4");
        EXPECT_FLOAT_EQ(w.slider->value(), 0.4f);
        EXPECT_EQ(w.label->text(), On());
    }
}

TEST_F(SoundSwitch, TheSwitchFollowsALevelChangedElsewhere) {
    Widgets w = Make(SoundType::Music, true);
    audio->ChangeBGVolumn(0);  // the slider drawn to its left end
    Step();
    EXPECT_FALSE(w.toggle->is_on());
    EXPECT_EQ(w.label->text(), Off());
    EXPECT_EQ(audio->MusicVolume(), 0);  // following switches nothing
    audio->ChangeBGVolumn(0.25f);
    Step();
    EXPECT_TRUE(w.toggle->is_on());
    EXPECT_EQ(audio->MusicVolume(), 3);
    // Switched on from a level that was 0 before the switch knew it: the full level.
    audio->MusicVolume(0);
    Step();
    Widgets fresh = Make(SoundType::Sound, true);
    audio->AudioVolume(0);
    Step();
    ASSERT_FALSE(fresh.toggle->is_on());
    fresh.toggle->set_is_on(true);
    EXPECT_EQ(audio->AudioVolume(), AudioController::kMaxLevel);
}

TEST_F(SoundSwitch, ACaptionOnlySwitchLeavesTheLevelsAlone) {
    const int level = audio->MusicVolume();
    Widgets w = Make(SoundType::Music, false);
    w.toggle->set_is_on(false);
    EXPECT_EQ(w.label->text(), Off());
    EXPECT_EQ(audio->MusicVolume(), level);
    audio->MusicVolume(0);
    Step();
    EXPECT_FALSE(w.toggle->is_on());  // it was switched off by hand above
    w.toggle->set_is_on(true);
    Step();
    EXPECT_TRUE(w.toggle->is_on());  // a level of 0 does not switch it
    EXPECT_EQ(audio->MusicVolume(), 0);
}

}  // namespace
