/*
 * Checks how the audio controller picks music, turns slider positions into levels, passes volumes
 * on to scene sources and reports changes. The fixture hands it two silent sources, one for music
 * and one for effects, and the tests read the result from those sources. Levels are whole numbers
 * kept in the engine settings, which outlive a world, so the fixture wipes them before and after
 * each test.
 */
#include "ui/sound/audio_controller.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/settings.h"
#include "tests/ui/support/ui_fixture.h"

namespace UI {
namespace {

class Sound : public ::testing::Test, public test::UiFixture {
public:
    Sound() {
        engine::settings::delete_all();
        music = &world().create_object("Music", &ui->transform()).add_component<engine::AudioSource>();
        effects = &world().create_object("Sound", &ui->transform()).add_component<engine::AudioSource>();
        // Keeps both sources quiet until the controller starts them, so is_playing() speaks for
        // the controller alone.
        music->set_play_on_awake(false);
        effects->set_play_on_awake(false);
        audio = &ui->add_component<AudioController>();
        // The sources are assigned before the first frame, in which the controller starts.
        audio->musicBG = music;
        audio->soundAS = effects;
        Step();  // started: the stored levels (10 each) are read
    }
    ~Sound() override { engine::settings::delete_all(); }

    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
    AudioController* audio = nullptr;
};

// After 30 frames the clip is about 0.5 s in. A restart would put the time back to about one
// frame, below playedFor.
TEST_F(Sound, MenuMusicTwiceInARowPlaysOnce) {
    audio->SetBKMusic(MenuType::Main);
    ASSERT_TRUE(music->is_playing());
    const auto clip = music->clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->resource_name(), "Music_Menu");
    Step(30);
    const float playedFor = music->time();
    ASSERT_GT(playedFor, 0.3f);
    audio->SetBKMusic(MenuType::Main);
    Step(1);
    EXPECT_GT(music->time(), playedFor);  // not started over
}

// With Game as the last menu, None selects the level music; it neither stops the music nor leaves
// the menu clip on.
TEST_F(Sound, NoneAfterTheLevelSetGameSwitchesToTheLevelMusic) {
    audio->SetBKMusic(MenuType::Main);
    audio->LastMenu(MenuType::Game);
    stack->Show(MenuType::Game);
    audio->SetBKMusic(MenuType::None);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->resource_name(), "Music_Game1");
    EXPECT_TRUE(music->is_playing());
}

TEST_F(Sound, ASliderOfFivePercentGivesLevelOneAndSceneSourcesATenth) {
    engine::AudioSource& emitter = world().create_object("Emitter").add_component<engine::AudioSource>();
    engine::AudioSource& gone = world().create_object("Gone").add_component<engine::AudioSource>();
    engine::AudioSource& other = world().create_object("Other").add_component<engine::AudioSource>();
    // The source to be destroyed is registered first, so the test also shows that dropping it does
    // not make the controller pass over the ones behind it.
    audio->AddInScene(gone);
    audio->AddInScene(emitter);
    audio->AddInScene(other);
    gone.object().destroy();
    Step();
    // 0.05 of ten levels is 0.5, which goes up to level 1. The music source takes the slider's
    // exact 0.05, the scene sources take the level, 1 / 10 = 0.1.
    audio->ChangeBGVolumn(0.05f);
    EXPECT_EQ(audio->MusicVolume(), 1);
    EXPECT_FLOAT_EQ(music->volume(), 0.05f);
    EXPECT_FLOAT_EQ(emitter.volume(), 0.1f);
    EXPECT_FLOAT_EQ(other.volume(), 0.1f);
    EXPECT_EQ(audio->InSceneCount(), 2u);
    EXPECT_EQ(engine::settings::get_string("IsMusicOn"), "1");
}

// Three clips tell the outcomes apart: Music_Game2 would mean the old clip resumed, Music_Menu
// that the ignored request was kept, Music_Game1 that the choice was made anew from the open menu.
TEST_F(Sound, RaisingTheMusicFromZeroInALevelPlaysTheLevelMusic) {
    stack->Show(MenuType::Game);
    audio->SetMusic(AudioName::Music_Game2, AudioState::Play);
    audio->MusicVolume(0);
    EXPECT_FALSE(music->is_playing());
    audio->SetMusic(AudioName::Music_Menu, AudioState::Play);  // ignored at level 0
    EXPECT_EQ(music->clip()->resource_name(), "Music_Game2");
    audio->MusicVolume(6);
    EXPECT_EQ(music->clip()->resource_name(), "Music_Game1");
    EXPECT_TRUE(music->is_playing());
}

TEST_F(Sound, AChangeHandlerHearsTheSoundLevelAtOnceAndEveryChange) {
    audio->AudioVolume(7);
    std::vector<int> heard;
    // The handler writes to heard by reference, so heard is declared first and outlives the
    // subscription.
    engine::Subscription sub = audio->OnChange([&](int level) { heard.push_back(level); });
    EXPECT_EQ(heard, (std::vector<int>{7}));
    audio->MusicVolume(3);
    audio->MusicVolume(3);  // unchanged: no event
    // 0.41 is 4.1 levels and goes up to 5. The 3 before it came from the music level: one handler
    // hears both.
    audio->ChangeSoundVolume(0.41f);
    EXPECT_EQ(heard, (std::vector<int>{7, 3, 5}));
    sub.reset();
    audio->AudioVolume(1);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Sound, SoundsAtLevelZeroAndMissingClipsPlayNothing) {
    audio->AudioVolume(0);
    audio->SetAudio(AudioName::Audio_Buy);
    EXPECT_FALSE(effects->is_playing());
    audio->AudioVolume(5);
    audio->SetAudio(AudioName::Audio_Buy, AudioState::Pause);
    // Also shows that the sound refused at level 0 is not made up for once the level rises.
    EXPECT_FALSE(effects->is_playing());
    audio->SetAudio(AudioName::Audio_Buy);
    EXPECT_TRUE(effects->is_playing());
}

}  // namespace
}  // namespace UI
